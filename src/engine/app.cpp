/*
 * Runs the frame loop over two object trees: the current scene and the objects that outlive scene
 * changes. Input calls only fill queues; Step empties them, starts new components, updates both
 * trees, runs due tasks, sweeps what was marked for removal and finally swaps the scene if one was
 * requested. Removals and requested scene changes thus wait for a fixed point in the frame, after
 * the walks that call components. Hit tests, back and keys ask the persistent tree before the
 * scene, and a hidden or destroyed node shuts out its whole subtree.
 */
#include "engine/app.h"

#include <algorithm>

#include "engine/back_handler.h"

namespace engine {

App::App(PlatformServices services)
    : services_(services),
      sceneRoot_(std::make_unique<Node>(*this, nullptr, "Scene")),
      persistentRoot_(std::make_unique<Node>(*this, nullptr, "Persistent")) {}

// The roots are reset by hand because members are destroyed in reverse order of declaration, which
// would take the persistent root first. Done in the body, it also leaves the task list and the
// listeners alive while the nodes go.
App::~App() {
    // Scene objects first: their OnDestroy may still reach the kept objects (managers).
    sceneRoot_.reset();
    persistentRoot_.reset();
}

void App::RegisterScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

std::vector<std::string> App::SceneNames() const {
    std::vector<std::string> names;
    names.reserve(scenes_.size());
    for (const auto& [name, builder] : scenes_) names.push_back(name);
    return names;
}

void App::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        LogLine("Scene \"" + name + "\" does not exist; staying in \"" + currentScene_ + "\"");
        return;
    }
    pendingScene_ = name;
}

void App::LoadSceneNow(const std::string& name) {
    if (!HasScene(name)) {
        LogLine("Scene \"" + name + "\" does not exist; staying in \"" + currentScene_ + "\"");
        return;
    }
    // Frees the old scene tree during this call. A component calling it from its own Update would
    // be deleted while UpdateSubtree is still walking its node; LoadScene avoids that by waiting
    // for the end of Step.
    PerformSceneLoad(name);
}

Node* App::FindObject(std::string_view path) {
    if (Node* n = sceneRoot_->Find(path)) return n;
    return persistentRoot_->Find(path);
}

void App::AddSceneLoadedListener(const Component* owner, std::function<void(const std::string&)> listener) {
    sceneListeners_.push_back(SceneListener{owner, std::move(listener)});
}

void App::ForgetComponent(const Component* component) {
    tasks_.CancelOwnedBy(component);
    std::erase_if(sceneListeners_, [component](const SceneListener& l) { return l.owner == component; });
}

// --- input ---

void App::PointerDown(Vec2 position) {
    pointerQueue_.push_back({QueuedPointer::Down, position});
}
void App::PointerMove(Vec2 position) {
    pointerQueue_.push_back({QueuedPointer::Move, position});
}
void App::PointerUp(Vec2 position) {
    pointerQueue_.push_back({QueuedPointer::Up, position});
}

namespace {

bool TakesInput(const Node& node) {
    for (const auto& c : node.Components()) {
        if (dynamic_cast<const PointerTarget*>(c.get())) return true;
    }
    return false;
}

// The nearest object from `node` up whose components handle clicks (or drags).
template <class Pred>
Node* Handler(Node* node, Pred handles) {
    // The search begins at the node itself and climbs, so a drag that starts on a child handling
    // only clicks goes to the nearest ancestor that handles drags. A null node gives null, which
    // ForEachTarget accepts.
    for (Node* n = node; n; n = n->Parent()) {
        for (const auto& c : n->Components()) {
            if (auto* t = dynamic_cast<PointerTarget*>(c.get()); t && handles(*t)) return n;
        }
    }
    return nullptr;
}

template <class Fn>
void ForEachTarget(Node* node, Fn fn) {
    if (!node) return;
    for (auto* t : node->GetComponents<PointerTarget>()) fn(*t);
}

}  // namespace

Node* App::HitTestSubtree(Node& node, Vec2 position) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
    // A turned object is touched where it is drawn: the point is turned back about its centre,
    // for the object and all it holds.
    if (node.rotation.z != 0.0f)
        position = TurnedAbout(position, node.WorldRect().Center(), -node.rotation.z);
    // Later children are drawn on top, so they are asked first.
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Node* hit = HitTestSubtree(**it, position)) return hit;
    }
    // The rectangle is tested for this node alone, after its children, so a child reaching outside
    // its parent can still be hit. Any PointerTarget counts here, even one that handles neither
    // clicks nor drags, and it covers what lies beneath.
    if (TakesInput(node) && node.WorldRect().Contains(position)) return &node;
    return nullptr;
}

namespace {

// The topmost shown back handler in `node`'s subtree, in drawing order from the top.
BackHandler* TopBackHandler(Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (BackHandler* found = TopBackHandler(**it)) return found;
    }
    return node.GetComponent<BackHandler>();
}

// The object that hears the keyboard in `node`'s subtree: the topmost shown one with a key
// handler or a back handler, in drawing order from the top.
Node* TopKeyOwner(Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return nullptr;
    const auto& children = node.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Node* found = TopKeyOwner(**it)) return found;
    }
    if (node.GetComponent<KeyHandler>() || node.GetComponent<BackHandler>()) return &node;
    return nullptr;
}

}  // namespace

void App::KeyDown(const KeyEvent& key) {
    keyQueue_.push_back({key, {}});
}

void App::TextInput(std::string text) {
    if (!text.empty()) keyQueue_.push_back({std::nullopt, std::move(text)});
}

void App::DeliverKey(const QueuedKey& event) {
    Node* owner = TopKeyOwner(*persistentRoot_);
    if (!owner) owner = TopKeyOwner(*sceneRoot_);
    // A panel that answers back and not the keyboard keeps the keys from the objects beneath it.
    KeyHandler* handler = owner ? owner->GetComponent<KeyHandler>() : nullptr;
    // Keys are delivered before StartPending in a frame, so a handler just added may not have
    // started yet. Its event is dropped, not kept for later, because Step has already taken it off
    // the queue.
    if (!handler || !handler->IsStarted()) return;
    if (event.key) {
        handler->OnKey(*event.key);
    } else {
        handler->OnText(event.text);
    }
    ++changeStamp_;
}

void App::DeliverBack() {
    BackHandler* handler = TopBackHandler(*persistentRoot_);
    if (!handler) handler = TopBackHandler(*sceneRoot_);
    if (!handler) {
        lastBack_ = BackResult::Quit;
        quitRequested_ = true;
        return;
    }
    // Asked before OnBack, which may close the handler and so change the answer.
    lastBack_ = handler->Closable() ? BackResult::Handled : BackResult::StayedOpen;
    handler->OnBack();
    ++changeStamp_;
}

Node* App::HitTest(Vec2 position) {
    if (Node* hit = HitTestSubtree(*persistentRoot_, position)) return hit;
    return HitTestSubtree(*sceneRoot_, position);
}

void App::DeliverPointer(const QueuedPointer& event) {
    PointerEvent pe{event.position, event.position - gestureLast_, gestureOrigin_};
    switch (event.kind) {
        case QueuedPointer::Down: {
            pointer_.down_ = true;
            gestureOrigin_ = gestureLast_ = event.position;
            gestureDragging_ = false;
            gestureTarget_ = HitTest(event.position);
            // Built anew with no movement, because the one above measured from gestureLast_, which
            // until now still held the end of the previous gesture.
            pe = PointerEvent{event.position, {}, event.position};
            ForEachTarget(gestureTarget_, [&](PointerTarget& t) { t.OnPointerDown(pe); });
            break;
        }
        case QueuedPointer::Move: {
            if (!pointer_.down_) break;
            const Vec2 moved = event.position - gestureOrigin_;
            // Compares squares to avoid a root: the limit is 12 * 12 = 144, so a move of (9, 9),
            // giving 162, starts a drag and one of (12, 0) does not. Distance counts from the
            // press point, and once set the flag stays for the gesture even if the pointer
            // returns. The move that starts a drag also sends OnDrag below, with the same event.
            if (!gestureDragging_ &&
                moved.x * moved.x + moved.y * moved.y > kDragThreshold * kDragThreshold) {
                gestureDragging_ = true;
                ForEachTarget(Handler(gestureTarget_, [](PointerTarget& t) { return t.HandlesDrag(); }),
                              [&](PointerTarget& t) {
                                  if (t.HandlesDrag()) t.OnBeginDrag(pe);
                              });
            }
            if (gestureDragging_) {
                ForEachTarget(Handler(gestureTarget_, [](PointerTarget& t) { return t.HandlesDrag(); }),
                              [&](PointerTarget& t) {
                                  if (t.HandlesDrag()) t.OnDrag(pe);
                              });
            }
            gestureLast_ = event.position;
            break;
        }
        case QueuedPointer::Up: {
            if (!pointer_.down_) break;
            pointer_.down_ = false;
            ForEachTarget(gestureTarget_, [&](PointerTarget& t) { t.OnPointerUp(pe); });
            // A gesture ends as a drag or a click, not both, even when a drag is released over its
            // own target. The hit test for a tap runs after OnPointerUp, so a target hidden by
            // that call gets no click.
            if (gestureDragging_) {
                ForEachTarget(Handler(gestureTarget_, [](PointerTarget& t) { return t.HandlesDrag(); }),
                              [&](PointerTarget& t) {
                                  if (t.HandlesDrag()) t.OnEndDrag(pe);
                              });
            } else if (gestureTarget_ && HitTest(event.position) == gestureTarget_) {
                // A tap: released over the object it began on.
                ForEachTarget(Handler(gestureTarget_, [](PointerTarget& t) { return t.HandlesClick(); }),
                              [&](PointerTarget& t) {
                                  if (t.HandlesClick()) t.OnClick(pe);
                              });
            }
            gestureTarget_ = nullptr;
            gestureDragging_ = false;
            break;
        }
    }
    ++changeStamp_;
}

// --- the loop ---

void App::StartSubtree(Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    // Children are ready before their parent: a controller may rely on its cells having started.
    for (std::size_t i = 0; i < node.children_.size(); ++i) StartSubtree(*node.children_[i]);
    // Indexed on purpose: a Start that adds a component to this node may reallocate the vector,
    // which would break an iterator. The index stays good, and the size is read again on each
    // turn, so the new component is reached too.
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component* c = node.components_[i].get();
        if (c->started_ || c->removed_) continue;
        // Marked before the call, so a pass entered again from inside Start cannot start it twice.
        c->started_ = true;
        c->Start();
        ++changeStamp_;
    }
}

void App::StartPending() {
    // A Start may add further components or objects; they start in the same pass.
    for (int guard = 0; pendingStarts_ && guard < 16; ++guard) {
        // Lowered before the walk, so a request raised by a Start brings another round instead of
        // being lost. If requests still come in the sixteenth round, the flag stays up and the
        // rest waits for the next frame.
        pendingStarts_ = false;
        StartSubtree(*sceneRoot_);
        StartSubtree(*persistentRoot_);
    }
}

void App::UpdateSubtree(Node& node, float frameTime) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component* c = node.components_[i].get();
        // A component added during this walk has not started, so its first Update comes in a later
        // frame, after its Start.
        if (!c->started_ || c->removed_) continue;
        c->Update(frameTime);
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i) UpdateSubtree(*node.children_[i], frameTime);
}

void App::SweepRemoved(Node& node) {
    auto& comps = node.components_;
    for (auto it = comps.begin(); it != comps.end();) {
        if ((*it)->removed_) {
            (*it)->OnDestroy();
            // After OnDestroy, so that tasks and listeners registered there under this component
            // go too, and before the erase, so that none is left that could call into a freed
            // object.
            ForgetComponent(it->get());
            it = comps.erase(it);
            ++changeStamp_;
        } else {
            ++it;
        }
    }
    auto& children = node.children_;
    const auto before = children.size();
    // Destroying a child may mark others (an OnDestroy calling Destroy), hence the loop.
    std::erase_if(children, [](const std::unique_ptr<Node>& c) { return c->destroyed_; });
    if (children.size() != before) ++changeStamp_;
    for (std::size_t i = 0; i < children.size(); ++i) SweepRemoved(*children[i]);
}

void App::CollectKept(Node& node, std::vector<std::unique_ptr<Node>>& out) {
    auto& children = node.children_;
    for (auto it = children.begin(); it != children.end();) {
        // A kept node leaves with its whole subtree, so the walk does not descend into it. One
        // nested under an ordinary node is lifted out as well and loses that parent.
        if ((*it)->keepAcrossScenes_ && !(*it)->destroyed_) {
            out.push_back(std::move(*it));
            it = children.erase(it);
        } else {
            CollectKept(**it, out);
            ++it;
        }
    }
}

void App::PerformSceneLoad(const std::string& name) {
    std::vector<std::unique_ptr<Node>> kept;
    CollectKept(*sceneRoot_, kept);
    for (auto& k : kept) {
        k->parent_ = persistentRoot_.get();
        persistentRoot_->children_.push_back(std::move(k));
    }
    // The old tree is freed by this assignment, so whatever must survive has to be moved out
    // beforehand. The name changes only afterwards: old objects being destroyed still see the old
    // scene name, while the builder sees the new one.
    sceneRoot_ = std::make_unique<Node>(*this, nullptr, "Scene");
    currentScene_ = name;
    // The pressed node may just have been freed. With no target, the rest of the gesture reaches
    // nobody.
    gestureTarget_ = nullptr;
    scenes_.at(name)(*sceneRoot_);
    // Listeners hear of the load before the new objects start, so what those starts do (a menu
    // starting its music) already belongs to the new scene.
    const auto listeners = sceneListeners_;
    // Walks a copy because a listener may add or remove others. An added one waits for the next
    // load; one whose owner has been removed meanwhile fails the check and is not called.
    for (const auto& l : listeners) {
        const bool stillThere = std::any_of(sceneListeners_.begin(), sceneListeners_.end(),
                                            [&](const SceneListener& s) { return s.owner == l.owner; });
        if (stillThere) l.listener(name);
    }
    pendingStarts_ = true;
    StartPending();
    // Kept objects made by the new scene's start (a first game manager) move aside at once.
    std::vector<std::unique_ptr<Node>> newlyKept;
    CollectKept(*sceneRoot_, newlyKept);
    for (auto& k : newlyKept) {
        k->parent_ = persistentRoot_.get();
        persistentRoot_->children_.push_back(std::move(k));
    }
    ++changeStamp_;
}

bool App::AnimatingSubtree(Node& node) {
    if (!node.ActiveSelf() || node.IsDestroyed()) return false;
    for (const auto& c : node.components_) {
        if (c->started_ && !c->removed_ && c->Animating()) return true;
    }
    for (const auto& child : node.children_) {
        if (AnimatingSubtree(*child)) return true;
    }
    return false;
}

bool App::Idle() {
    if (!pointerQueue_.empty() || pendingBacks_ > 0 || !keyQueue_.empty() || pendingStarts_ ||
        sweepPending_ || pendingScene_) {
        return false;
    }
    return !AnimatingSubtree(*sceneRoot_) && !AnimatingSubtree(*persistentRoot_);
}

void App::SkipIdleFrame(float frameTime) {
    // Added one frame at a time, as in Step, since a single larger addition could round
    // differently and shift when tasks fall due.
    appTime_ += frameTime;
    ++frameCount_;
}

void App::Step(float frameTime) {
    appTime_ += frameTime;
    ++frameCount_;
    while (!pointerQueue_.empty()) {
        const QueuedPointer event = pointerQueue_.front();
        pointerQueue_.pop_front();
        DeliverPointer(event);
    }
    nextFrameRequested_ = false;
    // Quitting ends the loop and the remaining backs are dropped. With three queued and one
    // handler that hides itself, the first hides it, the second asks to quit and the third is
    // discarded.
    for (; pendingBacks_ > 0 && !quitRequested_; --pendingBacks_) DeliverBack();
    pendingBacks_ = 0;
    while (!keyQueue_.empty() && !quitRequested_) {
        const QueuedKey event = std::move(keyQueue_.front());
        keyQueue_.pop_front();
        DeliverKey(event);
    }
    keyQueue_.clear();
    StartPending();
    UpdateSubtree(*sceneRoot_, frameTime);
    UpdateSubtree(*persistentRoot_, frameTime);
    const std::size_t tasksBefore = tasks_.PendingCount();
    const double due = tasks_.NextDueTime();
    // Checked before the tasks run because the count alone can miss work: a task that runs and
    // schedules another leaves one pending before and after. A negative due time is taken as no
    // task waiting.
    if (due >= 0.0 && due <= appTime_ + TaskScheduler::kDueTolerance) ++changeStamp_;
    tasks_.RunDue(appTime_);
    if (tasks_.PendingCount() != tasksBefore) ++changeStamp_;
    // Most frames remove nothing; walking the whole tree for them is wasted. What an OnDestroy
    // marks during this sweep goes on the next frame.
    if (sweepPending_) {
        sweepPending_ = false;
        SweepRemoved(*sceneRoot_);
        SweepRemoved(*persistentRoot_);
    }
    if (pendingScene_) {
        // Copied and cleared before the load, because a Start in the new scene may call LoadScene
        // itself. Clearing afterwards would wipe that request; this way it is carried out at the
        // end of the next frame.
        const std::string name = *pendingScene_;
        pendingScene_.reset();
        PerformSceneLoad(name);
    }
}

}  // namespace engine
