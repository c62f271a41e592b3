/*
 * Drives the engine one fixed frame at a time against fake services, so the caller decides when
 * time passes and what input arrives. Input calls hand their events to the app and then run Frame,
 * which Load, Advance and FastForwardFrame also use. Frame keeps clock_ level with the app's time
 * around each step, because the audio device holds a reference to it.
 */
#include "platform/headless/harness.h"

#include <stdexcept>

#include "engine/label.h"
#include "engine/rich_label.h"

namespace headless {

// The argument is moved into options_, the first member, so the later initialisers read options_
// and not the moved-from parameter.
Harness::Harness(HarnessOptions options)
    : options_(std::move(options)),
      preferences_(&log_),
      random_(options_.randomSeed),
      audio_(options_.assets / "audio", clock_),
      texts_(options_.assets, &log_) {
    log_.echo = options_.echoLog;
    for (const auto& [key, value] : options_.preferences) {
        if (const int* i = std::get_if<int>(&value)) {
            preferences_.SetInt(key, *i);
        } else {
            preferences_.SetString(key, std::get<std::string>(value));
        }
    }
    device_.languageName = options_.systemLanguage;
    device_.country = options_.country;
    // A given analytics service replaces the fake, and the one Analytics() returns is then not
    // handed to the app.
    app_ = std::make_unique<engine::App>(engine::PlatformServices{
        log_, preferences_, random_, audio_, texts_, device_, system_, ads_,
        options_.analytics ? *options_.analytics : analytics_, push_,
        engine::AppInfo{BOARDGAMES_APP_VERSION, BOARDGAMES_PACKAGE_ID}, clipboard_, options_.data});
}

// app_ is declared last and so destroyed first, while the services it was handed still exist.
Harness::~Harness() = default;

void Harness::Load(const std::string& scene) {
    clock_ = app_->AppTime();
    app_->LoadSceneNow(scene);
    Frame();
}

void Harness::Frame() {
    // Voices see the time of the frame being run.
    clock_ = app_->AppTime() + kFrameTime;
    app_->Step(kFrameTime);
    clock_ = app_->AppTime();
}

void Harness::FastForwardFrame() {
    // The frame whose clock reaches the due time runs the task; every frame before it is idle.
    const double due = app_->Tasks().NextDueTime();
    const double frame = static_cast<double>(kFrameTime);
    const auto beforeDue = [&] {
        return due > app_->AppTime() + frame + engine::TaskScheduler::kDueTolerance;
    };
    // A negative due time skips nothing. With a task due at 0.99 and the app at 0.95, the frames
    // ending near 0.967 and 0.983 are skipped and the one ending near 1.0 runs.
    if (due >= 0.0 && beforeDue() && app_->Idle()) {
        while (beforeDue()) app_->SkipIdleFrame(kFrameTime);
    }
    Frame();
}

void Harness::Advance(double seconds) {
    // The slack keeps a rounding error from adding a frame. A part frame rounds up, so 0.02
    // seconds runs two.
    const double end = app_->AppTime() + seconds - 1e-9;
    while (app_->AppTime() < end) Frame();
}

bool Harness::Tap(engine::Node& node) {
    if (!node.ActiveInHierarchy()) return false;
    // Where a person sees it: inside a turned object, its place turns with it.
    TapAt(node.DrawnCentre());
    return true;
}

bool Harness::Tap(const std::string& path) {
    return Tap(Get(path));
}

void Harness::TapAt(engine::Vec2 point) {
    app_->PointerDown(point);
    app_->PointerUp(point);
    Frame();
}

engine::App::BackResult Harness::PressBack() {
    app_->Back();
    Frame();
    return app_->LastBackResult();
}

void Harness::PressKey(engine::Key key, bool ctrl, bool shift) {
    app_->KeyDown({key, 0, ctrl, shift});
    Frame();
}

void Harness::PressCharacter(char character, bool ctrl, bool shift) {
    app_->KeyDown({engine::Key::Character, character, ctrl, shift});
    Frame();
}

void Harness::Type(const std::string& text) {
    app_->TextInput(text);
    Frame();
}

// Runs steps + 2 frames, 10 by default: the press, the moves and the release.
void Harness::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    app_->PointerDown(from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(steps);
        app_->PointerMove(from * (1.0f - a) + to * a);
        Frame();
    }
    app_->PointerUp(to);
    Frame();
}

engine::Node* Harness::Find(const std::string& path) {
    return app_->FindObject(path);
}

engine::Node& Harness::Get(const std::string& path) {
    engine::Node* n = Find(path);
    if (!n)
        throw std::runtime_error("no object at \"" + path + "\" in scene \"" + app_->CurrentSceneName() +
                                 "\"");
    return *n;
}

std::string Harness::TextOf(const std::string& path) {
    engine::Node& n = Get(path);
    if (auto* label = n.GetComponent<engine::Label>()) return label->text;
    if (auto* rich = n.GetComponent<engine::RichLabel>()) return rich->text;
    throw std::runtime_error("no label at \"" + path + "\"");
}

// A missing object throws, so false means only that it is hidden.
bool Harness::IsShown(const std::string& path) {
    return Get(path).ActiveInHierarchy();
}

}  // namespace headless
