#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// The persistent key-value store of integers and texts. Changes are held in memory until Save;
// a key that is absent (or holds the other kind) yields the caller's default.
class PreferenceStore {
public:
    using Value = std::variant<int, std::string>;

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
    std::map<std::string, Value> values_;
};

// Keeps the values in memory only; counts the saves so tests can see a flush.
class MemoryPreferenceStore final : public PreferenceStore {
public:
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
