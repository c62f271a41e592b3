#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;
class PreferenceStore;
class RandomSource;
class AdvertisingService;
class AnalyticsService;
class PushMessagingService;
class Clipboard;

// The debug log. Lines carry diagnostics only; nothing in the system reads them back.
class Log {
  public:
    virtual ~Log() = default;
    virtual void Write(std::string_view line) = 0;
};

// A log that keeps nothing: for benchmarks, fuzzers and child processes whose lines nobody reads.
class NullLog final : public Log {
  public:
    void Write(std::string_view) override {}
};

// Text resources shipped with the app ("Texts" is the translation table).
class TextResources {
  public:
    virtual ~TextResources() = default;
    // The resource's whole text, or nothing when there is no such resource.
    virtual std::optional<std::string> Load(std::string_view name) = 0;
    // The address of a document shipped with the app (a file name such as "PRIVACY.md"), for
    // SystemActions::OpenUrl; empty when there is no such document.
    virtual std::string AddressOf(std::string_view fileName) = 0;
};

// What the device says about its user.
class DeviceInfo {
  public:
    virtual ~DeviceInfo() = default;
    // English name of the system language, e.g. "Italian" or "English (United States)".
    virtual std::string SystemLanguageName() = 0;
    // Two-letter country code of the device locale, upper case, or empty when unknown.
    virtual std::string LocaleCountry() = 0;
};

// Things the app asks of the operating system.
class SystemActions {
  public:
    virtual ~SystemActions() = default;
    virtual void KeepScreenOn(bool on) = 0;
    // Opens a web address in the user's browser or store app. Never runs it through a shell.
    // False when nothing was opened (the address was refused, or the system could not open it).
    virtual bool OpenUrl(std::string_view url) = 0;
};

struct AppInfo {
    std::string version;
    std::string packageId;
};

// The folder where the app keeps files of its own beside the preferences (a match left unfinished,
// for one). Empty when there is none; read-only for runs that must leave the user's files alone
// (the screenshot mode reads them but changes nothing).
struct DataFolder {
    std::filesystem::path path;
    bool writable = false;
};

// Every platform service the engine and the system use, owned by the backend that made it.
struct PlatformServices {
    Log& log;
    PreferenceStore& preferences;
    RandomSource& random;
    AudioDevice& audio;
    TextResources& texts;
    DeviceInfo& device;
    SystemActions& system;
    AdvertisingService& ads;
    AnalyticsService& analytics;
    PushMessagingService& push;
    AppInfo appInfo;
    Clipboard& clipboard;
    DataFolder data{};
};

}  // namespace engine
