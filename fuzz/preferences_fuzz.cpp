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

class DiscardLog final : public engine::Log {
  public:
    void Write(std::string_view) override {}
};

// A folder of this process's own, emptied before every input.
const fs::path& Folder() {
    static const fs::path folder = [] {
        std::string pattern = (fs::temp_directory_path() / "preferences_fuzz.XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) std::abort();
        return fs::path(pattern);
    }();
    return folder;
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

    DiscardLog log;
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
