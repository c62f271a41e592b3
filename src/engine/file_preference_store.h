#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/platform_services.h"
#include "engine/preference_store.h"

namespace engine {

// The preference store kept in one text file. A save writes a new file next to the old one and
// renames it into place (WriteFileAtomically), so a crash during a save leaves either the old or
// the new file; a save when nothing changed since the file was read or written writes nothing.
//
// A file that cannot be read (damaged, or a directory or FIFO in its place) is reported in the log
// and moved aside (to NAME.damaged, or NAME.damaged.N when that exists) so that the next save
// cannot overwrite what the user had; its keys then yield their defaults. Lines may end in LF,
// CR LF or CR. A temporary file left by a save that was cut short is removed at start. A save
// that fails (a full disk, a folder that cannot be written) is logged with its reason and leaves
// the file as it was.
//
// Format: a first line "boardgames-preferences 1", then one line per key:
//   i <TAB> key <TAB> decimal integer
//   s <TAB> key <TAB> text
// with backslash, tab, CR and LF in keys and texts written as \\ \t \r \n.
class FilePreferenceStore final : public PreferenceStore {
  public:
    FilePreferenceStore(std::filesystem::path file, Log& log);
    bool Save() override;
    const std::filesystem::path& File() const { return file_; }
    // Where a damaged file was moved, or empty.
    const std::filesystem::path& DamagedCopy() const { return damagedCopy_; }

    // A larger file is not read (it cannot be one this store wrote) and is set aside.
    static constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

  private:
    void RemoveLeftoverTemp();
    void Load();
    void SetAside(const std::string& reason);

    std::filesystem::path file_;
    Log& log_;
    std::filesystem::path damagedCopy_;
    // What the file holds, as far as this store knows; nothing before the first read or save.
    std::optional<std::map<std::string, Value>> saved_;
};

}  // namespace engine
