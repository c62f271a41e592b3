#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace localization {

// A byte sequence of a text that a screen cannot show as meant: anything that is not well-formed
// UTF-8 (a byte that never appears in it, a continuation byte without a leading byte, an
// overlong form, an encoded UTF-16 surrogate, a code point above U+10FFFF, a sequence cut off),
// and the NUL character, which ends a text for most of what draws it.
struct EncodingFault {
    std::size_t offset = 0;  // the first byte of the sequence
    std::string message;
};

// Every fault of `text`, in order. After a broken sequence the scan goes on after its leading byte
// and the continuation bytes that follow it (up to the length the leading byte announces), so one
// broken character is one fault.
std::vector<EncodingFault> FindEncodingFaults(std::string_view text);

}  // namespace localization
