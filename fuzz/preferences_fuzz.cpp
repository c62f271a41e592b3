// Fuzzes the preference file's reader with arbitrary file contents: the store never crashes or
// hangs; a file it cannot read is kept aside byte for byte; a file it reads saves, reads back
// cleanly and saves to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/file_preference_store.h"
#include "engine/platform_services.h"
#include "fuzz_check.h"

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, emptied before every input and removed when the process ends.
// It is in memory where the system has a memory file system, so that a busy disk cannot stall an
// input past the hang limit.
class TempFolder {
  public:
    TempFolder() {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "preferences_fuzz.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

const fs::path& Folder() {
    static const TempFolder folder;
    return folder.Path();
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const fs::path& folder = Folder();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
    const fs::path file = folder / "preferences.txt";
    WriteAll(file, bytes);

    engine::NullLog log;
    engine::FilePreferenceStore store(file, log);
    if (!store.DamagedCopy().empty()) {
        FUZZ_CHECK(ReadAll(store.DamagedCopy()) == bytes);
        return 0;
    }
    FUZZ_CHECK(store.Save());
    const std::string saved = ReadAll(store.File());
    engine::FilePreferenceStore reread(store.File(), log);
    FUZZ_CHECK(reread.DamagedCopy().empty());
    FUZZ_CHECK(reread.Save());
    FUZZ_CHECK(ReadAll(reread.File()) == saved);
    return 0;
}
