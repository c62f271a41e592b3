/*
 * Typed lookups over one map of integers and texts. A getter returns the stored value when its
 * kind matches and the caller's fallback otherwise; a mismatch also passes through ReportWrongKind
 * on the way.
 */
#include "engine/preference_store.h"

#include "engine/platform_services.h"

namespace engine {

void PreferenceStore::ReportWrongKind(const std::string& key, const Value& held, const char* wanted) const {
    // The insert fails for a key already in the set, so a repeated mismatch stays silent, even
    // after the stored value changes. Without a log nothing is recorded.
    if (!log_ || !reported_.insert(key).second) return;
    const std::string shown = std::holds_alternative<int>(held)
                                  ? "the number " + std::to_string(std::get<int>(held))
                                  : "the text \"" + std::get<std::string>(held) + "\"";
    log_->Write("Preferences: \"" + key + "\" holds " + shown + " where " + wanted +
                " belongs; the default is used");
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    ReportWrongKind(key, it->second, "a number");
    return fallback;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    ReportWrongKind(key, it->second, "a text");
    return fallback;
}

}  // namespace engine
