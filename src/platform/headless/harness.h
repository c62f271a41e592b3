#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/app.h"
#include "engine/asset_text_resources.h"
#include "engine/preference_store.h"
#include "engine/random_source.h"
#include "platform/headless/headless_services.h"

namespace headless {

struct HarnessOptions {
    std::filesystem::path assets = engine::DefaultAssetsFolder();
    std::uint32_t randomSeed = 1;
    // What the preference store holds at start, e.g. another run's saved values.
    std::map<std::string, engine::PreferenceStore::Value> preferences;
    std::string systemLanguage = "English";
    std::string country = "US";
    bool echoLog = false;
    // An analytics service to run on instead of the fake (not owned; it must outlive the harness).
    engine::AnalyticsService* analytics = nullptr;
    // The app's own files (saved matches); none by default.
    engine::DataFolder data;
};

// The engine on a manual clock with fake services, driven the way a person would: load a scene,
// tap what is on screen, drag, let time pass, read what the widgets show.
class Harness {
  public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    explicit Harness(HarnessOptions options = {});
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    engine::App& App() { return *app_; }
    CapturedLog& Log() { return log_; }
    engine::MemoryPreferenceStore& Preferences() { return preferences_; }
    engine::ScriptedRandom& Random() { return random_; }
    HeadlessAudioDevice& Audio() { return audio_; }
    FakeSystem& System() { return system_; }
    FakeAdvertising& Ads() { return ads_; }
    FakeAnalytics& Analytics() { return analytics_; }
    FakePushMessaging& Push() { return push_; }
    FakeClipboard& Clipboard() { return clipboard_; }

    // Loads a scene at once and runs one frame, as the first frame after a load.
    void Load(const std::string& scene);
    void Frame();
    // Runs one frame, first moving the clock over the frames on which nothing would happen: while
    // the app is idle (nothing animates, no input), the frames before the one on which the next
    // task falls due only count time. Matches then play exactly as with Frame, frame for frame
    // and draw for draw, only without the idle frames' work. Self-play drives matches with it.
    void FastForwardFrame();
    // Runs frames of kFrameTime until `seconds` of app time have passed.
    void Advance(double seconds);

    // Taps the centre of `node` on screen. Returns false (and taps nothing) when the node is hidden;
    // when something covers it, the tap goes to the cover, as a finger's would.
    bool Tap(engine::Node& node);
    bool Tap(const std::string& path);
    void TapAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 8);
    // Presses back (a phone's back key, Escape on a desktop) and runs one frame; returns what it did.
    engine::App::BackResult PressBack();
    // Presses a key ("ctrl+shift+c" style modifiers are the event's flags) and runs one frame.
    void PressKey(engine::Key key, bool ctrl = false, bool shift = false);
    void PressCharacter(char character, bool ctrl = false, bool shift = false);
    // Types text as a keyboard would (the text, no key presses) and runs one frame.
    void Type(const std::string& text);

    // Finds an object by path, in the current scene first, then among the kept objects.
    engine::Node* Find(const std::string& path);
    engine::Node& Get(const std::string& path);
    // What the label (plain or rich) on the object at `path` shows.
    std::string TextOf(const std::string& path);
    bool IsShown(const std::string& path);

  private:
    HarnessOptions options_;
    CapturedLog log_;
    engine::MemoryPreferenceStore preferences_;
    engine::ScriptedRandom random_;
    // Before the audio device and the app: voices read it until the app's objects are gone.
    double clock_ = 0.0;
    HeadlessAudioDevice audio_;
    engine::AssetTextResources texts_;
    FakeDevice device_;
    FakeSystem system_;
    FakeAdvertising ads_;
    FakeAnalytics analytics_;
    FakePushMessaging push_;
    FakeClipboard clipboard_;
    std::unique_ptr<engine::App> app_;
};

}  // namespace headless
