#pragma once

#include <map>
#include <set>
#include <string>
#include <variant>

namespace engine {

class Log;

// The persistent key-value store of integers and texts. Changes are held in memory until Save;
// a key that is absent (or holds the other kind) yields the caller's default. A key read as the
// other kind (a text where a number belongs, as a hand-edited file may have it) gets one log line
// showing what it holds.
class PreferenceStore {
  public:
    using Value = std::variant<int, std::string>;

    explicit PreferenceStore(Log* log = nullptr) : log_(log) {}
    virtual ~PreferenceStore() = default;

    int GetInt(const std::string& key, int fallback = 0) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;
    bool HasKey(const std::string& key) const { return values_.count(key) > 0; }
    void SetInt(const std::string& key, int value) { values_[key] = value; }
    void SetString(const std::string& key, std::string value) { values_[key] = std::move(value); }
    void DeleteKey(const std::string& key) { values_.erase(key); }
    // Writes the values to lasting storage; false when that failed (the values stay in memory).
    virtual bool Save() = 0;

  protected:
    std::map<std::string, Value>& Values() { return values_; }
    const std::map<std::string, Value>& Values() const { return values_; }

  private:
    void ReportWrongKind(const std::string& key, const Value& held, const char* wanted) const;

    std::map<std::string, Value> values_;
    Log* log_ = nullptr;
    // Keys already reported, so a value read every match is logged once.
    mutable std::set<std::string> reported_;
};

// Keeps the values in memory only; counts the saves so tests can see a flush.
class MemoryPreferenceStore final : public PreferenceStore {
  public:
    explicit MemoryPreferenceStore(Log* log = nullptr) : PreferenceStore(log) {}
    bool Save() override {
        ++saves_;
        saved_ = Values();
        return true;
    }
    int SaveCount() const { return saves_; }
    // What the last Save wrote: what a restart would find.
    const std::map<std::string, Value>& SavedValues() const { return saved_; }

  private:
    int saves_ = 0;
    std::map<std::string, Value> saved_;
};

}  // namespace engine
