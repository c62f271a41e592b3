#pragma once

#include "platform/headless/harness.h"
#include "support/temp_folder.h"

namespace testsupport {

// Harness options whose app data folder is `folder`, writable: where a match is saved after every
// turn and read back by Continue after a rebuild.
inline headless::HarnessOptions WithFolder(const TempFolder& folder) {
    headless::HarnessOptions options;
    options.data = {folder.Path(), true};
    return options;
}

}  // namespace testsupport
