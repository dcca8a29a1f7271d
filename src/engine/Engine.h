#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/CallHandle.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/RoutineScheduler.h"
#include "engine/Scene.h"

namespace engine {

class SceneManager;

// The frame loop and object world. One engine is current at a time (tests make one each);
// everything runs on the thread that calls Tick.
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get() {
        if (!current_) NoEngine();
        return *current_;
    }
    static Engine* TryGet() { return current_; }

    // ---- objects
    // A new active object at the root of the active scene, or under `parent`.
    Object* CreateObject(std::string name, Object* parent = nullptr);
    // A deep copy of `original` (its components, children and flags) at a world position and rotation.
    Object* Instantiate(const Object& original, Vec3 position, float rotation = 0, Object* parent = nullptr);
    // A deep copy that keeps the original's local transform, under `parent`.
    Object* Instantiate(const Object& original, Object* parent = nullptr);
    // Moves a root object into the scene that survives scene loads.
    void DontDestroyOnLoad(Object* obj);
    void Destroy(Object* obj);
    void Destroy(Component* c);

    // While building (nesting allowed), new components wait for Awake until the build ends,
    // so a builder can wire references first, as a scene file would.
    void BeginBuild() { ++building_; }
    void EndBuild();

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    Object* FindObject(std::string_view name) const;  // first active object of that name

    // ---- frame loop
    void Tick(double realSeconds);
    void RunFrames(int frames, double dt = 1.0 / 60.0);
    // Frames of `dt` until `seconds` of real time have gone by.
    void RunFor(double seconds, double dt = 1.0 / 60.0);
    // Frames until `done` holds or `maxSeconds` of real time have gone by; returns whether it held.
    bool RunUntil(const std::function<bool()>& done, double maxSeconds, double dt = 1.0 / 60.0);

    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float FixedDeltaTime() const { return fixedDeltaTime_; }
    uint64_t FrameCount() const { return frame_; }
    uint64_t FixedStepCount() const { return fixedCount_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }  // stored only

    // ---- application events
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Whether the one resume reported as the app comes up has gone out (after the first frame's
    // updates); a component made later did not hear it.
    bool StartupResumeReported() const { return startupResumeSent_; }
    void SetFocus(bool focused);
    bool HasFocus() const { return focus_; }
    void Quit();
    bool QuitRequested() const { return quit_; }

    // ---- delayed calls
    CallHandle DelayCall(double seconds, std::function<void()> fn, TimeKind kind = TimeKind::Game,
                         Object* link = nullptr);
    bool IsCallActive(CallHandle h) const;
    void KillCall(CallHandle h);
    size_t PendingCallCount() const;

    // ---- per-frame services (tweens, animation, network pumps); run after routines
    int AddFrameHook(std::function<void()> fn);
    void RemoveFrameHook(int id);

    RoutineScheduler& Routines() { return routines_; }
    SceneManager& Scenes() { return *scenes_; }
    Scene* ActiveScene() const { return activeScene_; }
    void SetActiveScene(Scene* s) { activeScene_ = s; }
    Scene& PersistentScene() { return *persistent_; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes; }
    size_t ComponentCount() const { return components_.size() - freeComponentSlots_; }
    // Components the frame loop visits for Update (Start included) and for FixedUpdate: the active
    // and enabled ones with hooks of their own.
    size_t UpdatingComponentCount() const { return updateList_.size() - updateList_.Holes(); }
    size_t FixedUpdatingComponentCount() const { return fixedList_.size() - fixedList_.Holes(); }

private:
    friend class Object;
    friend class Component;
    friend class SceneManager;

    // A delayed call: what the frame's scan reads, in a compact array of its own, and the rest.
    struct CallTimes {
        double due = 0;
        uint64_t createdFrame = 0;
        // Object::GoneCount when the link was last seen alive: until another object goes, it still is.
        uint64_t linkSeen = UINT64_MAX;
        bool linked = false;
        bool active = false;
        TimeKind kind = TimeKind::Game;
    };
    struct Call {
        std::function<void()> fn;
        Handle<Object> link;
        uint32_t generation = 1;
    };
    void FreeCall(uint32_t index);
    void KeepSoonest(const CallTimes& t);

    // Components in registration order; a removed one leaves a hole until the list's loop ends,
    // so a loop over it may add and remove as it goes.
    class FrameList {
    public:
        struct Entry {
            uint64_t order;
            Component* c;
        };
        size_t size() const { return entries_.size(); }
        size_t Holes() const { return holes_; }
        Entry& operator[](size_t i) { return entries_[i]; }
        void Insert(Component* c);
        void Remove(Component* c);
        void Compact();
        size_t cursor = SIZE_MAX;  // the entry being visited, while a loop runs

    private:
        std::vector<Entry> entries_;
        size_t holes_ = 0;
    };
    // Whether a component belongs on the lists now (hooks of its own, awake or started, active,
    // enabled and not being destroyed); puts it on or takes it off.
    static bool RunsUpdate(const Component& c) {
        return c.awoken_ && c.enabled_ && !c.destroying_ && c.ownUpdate_ && !(c.updateIdle_ && c.started_) &&
               c.owner_->activeInHierarchy_;
    }
    static bool RunsFixedUpdate(const Component& c) {
        return c.started_ && c.enabled_ && !c.destroying_ && c.ownFixedUpdate_ && c.owner_->activeInHierarchy_;
    }
    // The frame loop's own check: activity changes take components off the lists at once, so the
    // loop reads only the component (next to its vtable pointer), never its object.
    static bool OwnFlagsRunUpdate(const Component& c) {
        return c.awoken_ && c.enabled_ && !c.destroying_ && c.ownUpdate_ && !(c.updateIdle_ && c.started_);
    }
    static bool OwnFlagsRunFixedUpdate(const Component& c) {
        return c.started_ && c.enabled_ && !c.destroying_ && c.ownFixedUpdate_;
    }
    void SyncFrameLists(Component* c);
    static void SyncOn(FrameList& list, Component* c, bool& on, bool runs);

    void Register(Component* c);
    void Unregister(Component* c);
    void RunLifecycle(Component* c);  // Awake (+ OnEnable) once the object is active
    void Teardown(Object& obj);       // OnDisable / OnDestroy of a whole subtree
    void DestroyNow(Object* obj);
    void ProcessDestroys();
    void UnloadSceneNow(Scene* s);
    void StepCalls();
    void Broadcast(const std::function<void(Component&)>& fn);
    Scene& EnsureActiveScene();
    template <class T>
    static void Collect(Object& o, bool includeInactive, std::vector<T*>& out, bool firstOnly);

    [[noreturn]] static void NoEngine();
    static inline Engine* current_ = nullptr;

    std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes, in load order
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    Scene* buildTarget_ = nullptr;  // where a scene builder's root objects go
    std::unique_ptr<SceneManager> scenes_;
    RoutineScheduler routines_;

    std::vector<Component*> components_;
    size_t freeComponentSlots_ = 0;
    uint64_t nextOrder_ = 0;
    FrameList updateList_, fixedList_;
    std::vector<Handle<Component>> pendingLifecycle_;
    std::vector<Handle<Object>> pendingObjectDestroys_;
    std::vector<Handle<Component>> pendingComponentDestroys_;
    std::vector<Call> calls_;
    std::vector<CallTimes> callTimes_;  // parallel to calls_
    // No active call is due before these (a call ended early may leave them sooner than need be).
    double soonestGameCall_ = std::numeric_limits<double>::infinity();
    double soonestRealCall_ = std::numeric_limits<double>::infinity();
    bool callsToLook_ = false;       // a linked call came since the last walk
    uint64_t callsWalkedGone_ = 0;  // Object::GoneCount at the last walk
    std::vector<uint32_t> freeCalls_;
    std::deque<std::pair<int, std::function<void()>>> hooks_;  // deque: a hook may add hooks
    int nextHook_ = 0;

    int building_ = 0;
    double gameTime_ = 0, realTime_ = 0, fixedTime_ = 0;
    float deltaTime_ = 0, unscaledDeltaTime_ = 0, fixedDeltaTime_ = 0.02f, timeScale_ = 1;
    uint64_t frame_ = 0, fixedCount_ = 0;
    int targetFrameRate_ = 60;
    bool paused_ = false, focus_ = true, quit_ = false, startupResumeSent_ = false;
    bool tearingDown_ = false;
};

template <class T>
void Engine::Collect(Object& o, bool includeInactive, std::vector<T*>& out, bool firstOnly) {
    if (!includeInactive && !o.ActiveInHierarchy()) return;
    if (o.IsDestroying()) return;
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* t = ComponentCast::To<T>(o.ComponentAt(i)); t && !t->IsDestroying()) {
            out.push_back(t);
            if (firstOnly) return;
        }
    for (size_t i = 0; i < o.ChildCount(); ++i) {
        Collect(*o.Child(i), includeInactive, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
    std::vector<T*> out;
    auto scan = [&](const Scene& s) {
        for (size_t i = 0; i < s.RootCount() && out.empty(); ++i) Collect(*s.Root(i), includeInactive, out, true);
    };
    for (auto& s : scenes) { scan(*s); if (!out.empty()) return out.front(); }
    scan(*persistent_);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    auto scan = [&](const Scene& s) {
        for (size_t i = 0; i < s.RootCount(); ++i) Collect(*s.Root(i), includeInactive, out, false);
    };
    for (auto& s : scenes) scan(*s);
    scan(*persistent_);
    return out;
}

}  // namespace engine
