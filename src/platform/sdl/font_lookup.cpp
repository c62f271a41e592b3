/*
 * Keeps the one result of LocateFonts, whether a worker or the caller ran it.
 */
#include "platform/sdl/font_lookup.h"

namespace sdl {

FontLookup::~FontLookup() {
    if (pending_.valid()) pending_.wait();
}

void FontLookup::Start() {
    if (files_ || pending_.valid()) return;
    pending_ = std::async(std::launch::async, [&log = log_] { return LocateFonts(log); });
}

const FontFiles& FontLookup::Files() {
    // get() leaves the future invalid, so from here on files_ is what stops another lookup.
    if (!files_) files_ = pending_.valid() ? pending_.get() : LocateFonts(log_);
    return *files_;
}

}  // namespace sdl
