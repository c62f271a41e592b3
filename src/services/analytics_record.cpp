/*
 * Formats an analytics event as one line of JSON. AnalyticsRecordLine joins the time from IsoTime
 * with the name, parameter and value, which all go through JsonString, so quotes and line breaks
 * inside them cannot break the record or split its line.
 */
#include "services/analytics_record.h"

#include <cstdio>
#include <ctime>

namespace services {

namespace {

std::string IsoTime(std::chrono::system_clock::time_point time) {
    const auto sinceEpoch = time.time_since_epoch();
    // Floor rounds down even before 1970, which keeps the milliseconds within 0 to 999: half a
    // second before the epoch gives -1 seconds and 500 milliseconds.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceEpoch);
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch - seconds).count();
    const std::time_t whole = static_cast<std::time_t>(seconds.count());
    std::tm utc{};
    gmtime_r(&whole, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// An absent text becomes a bare null, while an empty one becomes a pair of quotes.
std::string JsonOrNull(std::optional<std::string_view> text) {
    return text ? JsonString(*text) : "null";
}

}  // namespace

std::string JsonString(std::string_view text) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (const char ch : text) {
        // Where char is signed, UTF-8 bytes would be negative and pass for control characters
        // below 0x20.
        const auto c = static_cast<unsigned char>(ch);
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    out += "\\u00";
                    out += kHex[c >> 4];
                    out += kHex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
    return out;
}

std::string AnalyticsRecordLine(std::chrono::system_clock::time_point time, std::string_view name,
                                std::optional<std::string_view> parameter,
                                std::optional<std::string_view> value) {
    return "{\"time\":\"" + IsoTime(time) + "\",\"name\":" + JsonString(name) +
           ",\"parameter\":" + JsonOrNull(parameter) + ",\"value\":" + JsonOrNull(value) + "}\n";
}

}  // namespace services
