#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/keys.h"
#include "engine/node.h"
#include "engine/platform_services.h"
#include "engine/task_scheduler.h"

namespace engine {

// Builds the objects of a scene under its root.
using SceneBuilder = std::function<void(Node& root)>;

// The engine's main loop state: the scene tree (current scene and the objects kept across
// scenes), the registered scenes, app time, delayed tasks and pointer routing.
//
// In one frame (Step) time advances first and the queued pointer events are delivered. Then the
// components added since the last frame start, children before their parents, and every active
// component's Update runs, the current scene's before the kept objects'. The delayed tasks that
// are due run next, and the objects and components marked for removal go. Last comes a requested
// scene load: the kept objects move aside, the scene's objects go (and with them every task they
// own), the new scene is built, the listeners hear of it, and then it starts. Backends draw after
// Step.
class App {
  public:
    explicit App(PlatformServices services);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    PlatformServices& Services() { return services_; }
    void LogLine(std::string_view line) { services_.log.Write(line); }

    // --- scenes ---
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    // The names of the registered scenes, in name order.
    std::vector<std::string> SceneNames() const;
    // Loads the scene at the end of the current frame. An unknown name keeps the current scene and
    // writes a log line.
    void LoadScene(const std::string& name);
    // Loads a scene at once; for start-up and tools, not for calls from inside a frame.
    void LoadSceneNow(const std::string& name);
    const std::string& CurrentSceneName() const { return currentScene_; }
    Node& SceneRoot() { return *sceneRoot_; }
    Node& PersistentRoot() { return *persistentRoot_; }
    // An object by path, in the current scene first, then among the kept objects; nullptr if none.
    Node* FindObject(std::string_view path);
    // Calls `listener` after every scene load until `owner` is removed.
    void AddSceneLoadedListener(const Component* owner, std::function<void(const std::string&)> listener);

    // --- time ---
    double AppTime() const { return appTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }

    // --- tasks ---
    TaskScheduler& Tasks() { return tasks_; }

    // --- input ---
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // The node that would take a gesture beginning at `position`, or nullptr.
    Node* HitTest(Vec2 position);
    // Movement beyond this many logical pixels turns a press into a drag.
    static constexpr float kDragThreshold = 12.0f;

    // --- back ---
    // The user asked to go back (a phone's back key, Escape). On the next Step, after the queued
    // pointer events, the topmost shown BackHandler answers it; with none, the app asks to quit.
    void Back() { ++pendingBacks_; }
    // What the last delivered back did.
    enum class BackResult { None, Handled, StayedOpen, Quit };
    BackResult LastBackResult() const { return lastBack_; }
    // Set once back found nothing to close: the backend ends the app (saving first).
    bool QuitRequested() const { return quitRequested_; }

    // --- keyboard ---
    // A key press or typed text, delivered on the next Step after back to the topmost shown
    // KeyHandler (see engine/keys.h), in the order they came.
    void KeyDown(const KeyEvent& key);
    void TextInput(std::string text);

    // --- the loop ---
    void Step(float frameTime);
    // True when a frame now would change nothing but the clock unless a task falls due: no input
    // queued, nothing to start or remove, no scene load requested and no active component
    // animating.
    bool Idle();
    // Counts a frame on which nothing happens, moving the clock exactly as Step would. Only for
    // idle frames before the next due task (see headless::Harness::FastForwardFrame).
    void SkipIdleFrame(float frameTime);
    // Per-frame work that shows nothing yet needs the frames to keep coming (an audio fade) asks
    // for the next one here; the request lasts one Step.
    void RequestNextFrame() { nextFrameRequested_ = true; }
    bool NextFrameRequested() const { return nextFrameRequested_; }
    // A counter that changes whenever something may look different: a frame whose Update, task
    // or input did work bumps it. Backends use it (with the draw list) to sleep while idle.
    std::uint64_t ChangeStamp() const { return changeStamp_; }

  private:
    friend class Component;
    friend class Node;
    struct SceneListener {
        const Component* owner;
        std::function<void(const std::string&)> listener;
    };
    struct QueuedPointer {
        enum Kind { Down, Move, Up } kind;
        Vec2 position;
    };

    void DeliverPointer(const QueuedPointer& event);
    void StartPending();
    void StartSubtree(Node& node);
    void UpdateSubtree(Node& node, float frameTime);
    void SweepRemoved(Node& node);
    void PerformSceneLoad(const std::string& name);
    void CollectKept(Node& node, std::vector<std::unique_ptr<Node>>& out);
    void ForgetComponent(const Component* component);
    Node* HitTestSubtree(Node& node, Vec2 position);
    bool AnimatingSubtree(Node& node);
    void DeliverBack();
    struct QueuedKey {
        std::optional<KeyEvent> key;  // a key press, or else typed text
        std::string text;
    };
    void DeliverKey(const QueuedKey& event);

    PlatformServices services_;
    TaskScheduler tasks_;
    std::map<std::string, SceneBuilder> scenes_;
    std::vector<SceneListener> sceneListeners_;
    std::unique_ptr<Node> sceneRoot_;
    std::unique_ptr<Node> persistentRoot_;
    std::string currentScene_;
    std::optional<std::string> pendingScene_;
    double appTime_ = 0.0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t changeStamp_ = 0;
    bool pendingStarts_ = false;
    // An object was destroyed or a component removed since the last sweep.
    bool sweepPending_ = false;
    int pendingBacks_ = 0;
    std::deque<QueuedKey> keyQueue_;
    BackResult lastBack_ = BackResult::None;
    bool quitRequested_ = false;
    bool nextFrameRequested_ = false;

    PointerState pointer_;
    std::deque<QueuedPointer> pointerQueue_;
    Node* gestureTarget_ = nullptr;
    bool gestureDragging_ = false;
    Vec2 gestureOrigin_;
    Vec2 gestureLast_;
};

}  // namespace engine
