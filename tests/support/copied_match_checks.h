#pragma once

// The copied match against the saved one: Ctrl+Shift+C and the file in the data folder are both
// written from the match's one record, so after any move or undo they hold the same text.

#include <filesystem>
#include <string>

#include "platform/headless/harness.h"
#include "support/file_contents.h"
#include "support/temp_folder.h"

namespace testsupport {

// A harness whose data folder is `folder`, writable, so the match is saved there.
inline headless::HarnessOptions InFolder(const TempFolder& folder) {
    headless::HarnessOptions options;
    options.data = {folder.Path(), true};
    return options;
}

// The whole match as Ctrl+Shift+C puts it on the clipboard.
inline std::string CopiedMatch(headless::Harness& h) {
    h.PressCharacter('c', true, true);
    return h.Clipboard().text;
}

// The saved file of `game` ("chess", "checkers", "reversi", "morris") as it is on disk.
inline std::string SavedMatchFile(const TempFolder& folder, const std::string& game) {
    return FileContents(folder.Path() / ("saved-" + game + ".pgn"));
}

}  // namespace testsupport
