#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// One analytics event as a line of the local analytics file: a JSON object with the time (UTC,
// ISO 8601 with milliseconds), the event name, and its parameter and value (null for an event
// without a parameter), ended by a line break.
//   {"time":"2026-12-23T23:01:02.345Z","name":"select_content","parameter":"GDPR","value":"Mostrar"}
std::string AnalyticsRecordLine(std::chrono::system_clock::time_point time, std::string_view name,
                                std::optional<std::string_view> parameter,
                                std::optional<std::string_view> value);

// `text` as a JSON string literal, quotes included; bytes of 0x80 and above pass unchanged (UTF-8).
std::string JsonString(std::string_view text);

}  // namespace services
