#include "localization/text_encoding.h"

#include <cstdint>
#include <cstdio>

namespace localization {

namespace {

std::string Hex(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How a leading byte starts a sequence: its length and the first byte after it that would make it
// overlong, a surrogate or too high, read as limits on the second byte.
struct Lead {
    int length = 0;            // 0: the byte cannot lead a sequence
    unsigned char low = 0x80;  // the allowed range of the second byte
    unsigned char high = 0xBF;
};

Lead LeadOf(unsigned char byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// Why a leading byte with a well-formed tail is still refused, from its second byte.
std::string OutOfRangeMessage(unsigned char lead, unsigned char second) {
    if (lead == 0xED) return "an encoded UTF-16 surrogate (" + Hex(lead) + " " + Hex(second) + ")";
    if (lead == 0xF4) return "a code point above U+10FFFF (" + Hex(lead) + " " + Hex(second) + ")";
    return "an overlong form (" + Hex(lead) + " " + Hex(second) + ")";
}

}  // namespace

std::vector<EncodingFault> FindEncodingFaults(std::string_view text) {
    std::vector<EncodingFault> faults;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == 0) {
            faults.push_back({i, "a NUL byte"});
            ++i;
            continue;
        }
        if (byte < 0x80) {
            ++i;
            continue;
        }
        const Lead lead = LeadOf(byte);
        if (lead.length == 0) {
            std::string message;
            if (IsContinuation(byte)) {
                message = "a continuation byte " + Hex(byte) + " without a leading byte";
            } else if (byte == 0xC0 || byte == 0xC1) {
                message = "an overlong form (" + Hex(byte) + ")";
            } else {
                message = "the byte " + Hex(byte) + ", which never appears in UTF-8";
            }
            faults.push_back({i, message});
            ++i;
            continue;
        }
        const std::size_t start = i;
        std::size_t got = 1;
        bool inRange = true;
        while (got < static_cast<std::size_t>(lead.length) && start + got < text.size()) {
            const auto next = static_cast<unsigned char>(text[start + got]);
            if (!IsContinuation(next)) break;
            if (got == 1 && (next < lead.low || next > lead.high)) inRange = false;
            ++got;
        }
        if (got < static_cast<std::size_t>(lead.length)) {
            faults.push_back({start, "a " + std::to_string(lead.length) + "-byte sequence cut off after " +
                                         std::to_string(got) + (got == 1 ? " byte" : " bytes") + " (" +
                                         Hex(byte) + ")"});
        } else if (!inRange) {
            faults.push_back({start, OutOfRangeMessage(byte, static_cast<unsigned char>(text[start + 1]))});
        }
        i = start + got;
    }
    return faults;
}

}  // namespace localization
