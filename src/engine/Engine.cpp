/*
 * Runs the object world: it creates and clones objects, brings their components to life, visits
 * them frame by frame and takes them apart. Tick sets the order within a frame: fixed steps, scene
 * manager, Start and Update, the one startup resume, routines, delayed calls, frame hooks, then
 * queued destroys. Destroy only queues, while unloading a scene tears its objects down on the
 * spot. Callbacks may add or remove things during nearly every loop here, so removal leaves holes,
 * queues hold handles, and registration order marks where a loop must stop.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <thread>
#include <typeinfo>

#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace engine {

namespace {
// Keeps one failing callback from ending the frame. Only exceptions derived from std::exception
// are caught; anything else passes through. `c` may be null, and the log line then carries an
// empty name.
template <class Fn>
void Guarded(const char* what, Component* c, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& ex) {
        Log::Exception(std::string(what) + " of '" + (c ? c->Name() : std::string()) + "' failed: " + ex.what());
    }
}
}  // namespace

// Handles work through the current engine. With none running, a handle reads as inactive and Kill
// does nothing, so a handle may outlive its engine.
bool CallHandle::IsActive() const {
    auto* e = Engine::TryGet();
    return e && e->IsCallActive(*this);
}
void CallHandle::Kill() const {
    if (auto* e = Engine::TryGet()) e->KillCall(*this);
}

// The newest engine becomes the current one. SceneManager gets its reference while the members
// declared after scenes_ are not yet built, so its constructor must not use them.
Engine::Engine()
    : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")), scenes_(std::make_unique<SceneManager>(*this)) {
    current_ = this;
}

Engine::~Engine() {
    // Makes UnloadSceneNow skip the sceneUnloaded event, so listeners are not called for scenes
    // that go down with the engine.
    tearingDown_ = true;
    while (!scenes.empty()) UnloadSceneNow(scenes.back().get());
    while (persistent_->RootCount() > 0) DestroyNow(persistent_->Root(persistent_->RootCount() - 1));
    // Routines, calls and hooks go after the objects, because OnDisable and OnDestroy run above
    // and may still use them.
    routines_.StopAll();
    calls_.clear();
    callTimes_.clear();
    hooks_.clear();
    scenes_.reset();
    // Cleared last, so teardown callbacks could still reach the engine through Get. If a newer
    // engine has become current, it stays so.
    if (current_ == this) current_ = nullptr;
}

// Get returns a reference and has nothing to return without an engine, so this ends the process.
void Engine::NoEngine() {
    Log::Error("No engine is running");
    std::terminate();
}

// ---------------------------------------------------------------- objects

Scene& Engine::EnsureActiveScene() {
    // A build target overrides the active scene. With neither, a scene named "Main" is made on
    // first need, so a root object always has a home.
    if (buildTarget_) return *buildTarget_;
    if (!activeScene_) {
        scenes.push_back(std::make_unique<Scene>("Main"));
        activeScene_ = scenes.back().get();
    }
    return *activeScene_;
}

// The parent's child list or the scene's root list owns the object; the returned pointer does not.
// A child takes over its parent's scene and activity.
Object* Engine::CreateObject(std::string name, Object* parent) {
    auto o = std::make_unique<Object>(std::move(name));
    Object* raw = o.get();
    if (parent) {
        raw->parent_ = parent;
        raw->scene_ = parent->scene_;
        raw->activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(o));
        parent->TouchSubtree();
    } else {
        Scene& s = EnsureActiveScene();
        raw->scene_ = &s;
        s.roots_.push_back(std::move(o));
    }
    return raw;
}

namespace {
struct CloneJob {
    const Object* src;
    Object* dst;
};
}  // namespace

// Copies in three passes: the object tree, then the components, then the references between them.
// The surrounding build holds back Awake until the last pass is done, so no copy wakes up pointing
// into the original.
Object* Engine::Instantiate(const Object& original, Object* parent) {
    BeginBuild();
    CloneMap map;
    std::vector<CloneJob> jobs;
    std::vector<Component*> made;
    // Copy the tree: transforms and flags first, so activity is right before components arrive.
    std::function<Object*(const Object&, Object*, bool)> copyTree = [&](const Object& src, Object* under, bool root) {
        Object* dst = CreateObject(root ? src.Name() + "(Clone)" : src.Name(), under);
        dst->localPosition_ = src.localPosition_;
        dst->localScale_ = src.localScale_;
        dst->localRotation_ = src.localRotation_;
        dst->activeSelf_ = src.activeSelf_;
        // CreateObject took the parent's activity before the copied flag was known, so it is
        // worked out again: a source with activeSelf_ false gives an inactive copy even under an
        // active parent.
        dst->activeInHierarchy_ = src.activeSelf_ && (under ? under->activeInHierarchy_ : true);
        map.Add(&src, dst);
        jobs.push_back({&src, dst});
        for (size_t i = 0; i < src.children_.size(); ++i) copyTree(*src.children_[i], dst, false);
        return dst;
    };
    Object* root = copyTree(original, parent, true);
    for (auto& job : jobs) {
        for (size_t i = 0; i < job.src->components_.size(); ++i) {
            const Component& c = *job.src->components_[i];
            if (c.destroying_) continue;
            // cloners_ runs parallel to components_. A null entry marks a component that can't be
            // copied; it is left out and the rest of the clone goes on.
            auto cloner = job.src->cloners_[i];
            if (!cloner) {
                Log::Warning(std::string("Instantiate: a component of '") + job.src->Name() + "' (" + typeid(c).name() +
                             ") cannot be copied and was left out");
                continue;
            }
            Component* copy = cloner(c, *job.dst);
            copy->enabled_ = c.enabled_;
            map.Add(&c, copy);
            made.push_back(copy);
        }
    }
    // Needs the complete map: a component may refer to one that was copied after it.
    for (auto* c : made) c->RemapReferences(map);
    EndBuild();
    return root;
}

Object* Engine::Instantiate(const Object& original, Vec3 position, float rotation, Object* parent) {
    // This outer build keeps the count above zero when the inner Instantiate ends its own: 1, 2,
    // back to 1, then 0 below. Awake therefore sees the final position and rotation.
    BeginBuild();
    Object* o = Instantiate(original, parent);
    o->SetPosition(position);
    o->SetRotation(rotation);
    EndBuild();
    return o;
}

// Given a child, it climbs to the root and moves the whole tree. Roots already in the persistent
// scene are left alone.
void Engine::DontDestroyOnLoad(Object* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;
    if (obj->scene_ == persistent_.get()) return;
    auto& roots = obj->scene_->roots_;
    auto it = std::find_if(roots.begin(), roots.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == roots.end()) return;
    // Ownership is lifted out first; erasing the entry while it still owned the object would
    // delete it.
    auto self = std::move(*it);
    roots.erase(it);
    persistent_->roots_.push_back(std::move(self));
    obj->ForEach([this](Object& o) { o.scene_ = persistent_.get(); });
}

// Only queues a handle; ProcessDestroys does the work at the end of the frame. Null is ignored,
// and an entry whose object has gone by then is skipped.
void Engine::Destroy(Object* obj) {
    if (obj) pendingObjectDestroys_.emplace_back(obj);
}
void Engine::Destroy(Component* c) {
    if (c) pendingComponentDestroys_.emplace_back(c);
}

void Engine::EndBuild() {
    if (building_ > 0) --building_;
    if (building_ > 0) return;
    while (!pendingLifecycle_.empty()) {
        // Moved out because an Awake may run a build of its own, whose EndBuild drains the member
        // queue while this batch is still being walked.
        auto batch = std::move(pendingLifecycle_);
        pendingLifecycle_.clear();
        for (auto& h : batch)
            if (auto* c = h.Get()) RunLifecycle(c);
    }
}

// order_ only grows and is not reused, so it gives a stable visiting order; registryIndex_ is the
// component's current slot and changes when Tick closes holes.
void Engine::Register(Component* c) {
    c->registryIndex_ = components_.size();
    c->order_ = nextOrder_++;
    components_.push_back(c);
}

// Leaves a null slot instead of erasing, so other components' indices and a running Broadcast stay
// right. Tick closes the holes at the end of the frame.
void Engine::Unregister(Component* c) {
    if (c->registryIndex_ < components_.size() && components_[c->registryIndex_] == c) {
        components_[c->registryIndex_] = nullptr;
        ++freeComponentSlots_;
    }
    c->registryIndex_ = SIZE_MAX;
    // Called directly, because SyncFrameLists ignores a component whose index is SIZE_MAX.
    SyncOn(updateList_, c, c->onUpdateList_, false);
    SyncOn(fixedList_, c, c->onFixedList_, false);
}

// ---------------------------------------------------------------- frame lists

namespace {
// Binary search for the first entry of at least this order. Holes keep their order value, so the
// list stays sorted with holes in it.
template <class Entries>
auto FindOrder(Entries& entries, uint64_t order) {
    return std::lower_bound(entries.begin(), entries.end(), order,
                            [](const auto& e, uint64_t o) { return e.order < o; });
}
}  // namespace

void Engine::FrameList::Insert(Component* c) {
    auto it = FindOrder(entries_, c->order_);
    if (it != entries_.end() && it->order == c->order_) {  // its own hole
        it->c = c;
        --holes_;
        return;
    }
    // Taken before insert invalidates the iterator. With the cursor at 3, inserting at 3 pushes
    // the visited entry to 4 and the cursor follows; inserting at 4 leaves the cursor alone and
    // the new entry still lies ahead.
    const size_t at = size_t(it - entries_.begin());
    entries_.insert(it, Entry{c->order_, c});
    // A loop running over the list keeps its place: entries before it are not visited this time.
    if (cursor != SIZE_MAX && at <= cursor) ++cursor;
}

// Blanks the entry rather than erasing it, so a running loop's cursor keeps its meaning and Insert
// can refill the same place.
void Engine::FrameList::Remove(Component* c) {
    auto it = FindOrder(entries_, c->order_);
    if (it == entries_.end() || it->c != c) return;
    it->c = nullptr;
    ++holes_;
}

// Does nothing while a loop is running, so a loop must set its cursor back to SIZE_MAX before
// calling this.
void Engine::FrameList::Compact() {
    if (holes_ == 0 || cursor != SIZE_MAX) return;
    std::erase_if(entries_, [](const Entry& e) { return e.c == nullptr; });
    holes_ = 0;
}

// `on` mirrors membership of the list, so repeated calls cost nothing and inserts and removals
// stay paired.
void Engine::SyncOn(FrameList& list, Component* c, bool& on, bool runs) {
    if (runs == on) return;
    on = runs;
    if (runs) list.Insert(c);
    else list.Remove(c);
}

void Engine::SyncFrameLists(Component* c) {
    if (c->registryIndex_ == SIZE_MAX || !c->owner_) return;
    SyncOn(updateList_, c, c->onUpdateList_, RunsUpdate(*c));
    SyncOn(fixedList_, c, c->onFixedList_, RunsFixedUpdate(*c));
}

// May be called repeatedly: awoken_ limits Awake to one run, and OnEnable runs again only once
// enabledCalled_ has been cleared. The lists are synced ahead of the early returns, so a component
// that can't run now still leaves them.
void Engine::RunLifecycle(Component* c) {
    SyncFrameLists(c);
    if (building_ > 0) {
        pendingLifecycle_.emplace_back(c);
        return;
    }
    if (c->destroying_ || !c->owner_ || !c->owner_->ActiveInHierarchy()) return;
    // Awake may lead to the component's deletion; the handle tells whether `c` can still be
    // touched afterwards.
    Handle<Component> alive(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        Guarded("Awake", c, [&] { c->Awake(); });
        if (!alive) return;
        SyncFrameLists(c);
    }
    // Checked anew, since Awake may have disabled the component or deactivated its object.
    if (c->enabled_ && !c->enabledCalled_ && c->owner_->ActiveInHierarchy()) {
        c->enabledCalled_ = true;
        Guarded("OnEnable", c, [&] { c->OnEnable(); });
    }
}

// Runs the farewell callbacks of an object and then of its children, but frees nothing; DestroyNow
// does that. OnDisable goes only to components that had OnEnable, and OnDestroy only to those that
// had Awake.
void Engine::Teardown(Object& obj) {
    obj.destroying_ = true;
    GoneCounter::Bump();
    for (size_t i = 0; i < obj.components_.size(); ++i) {
        Component* c = obj.components_[i].get();
        if (c->destroying_) continue;
        // Set before the callbacks, so the sync takes the component off both lists and a Destroy
        // queued meanwhile is passed over.
        c->destroying_ = true;
        SyncFrameLists(c);
        if (c->enabledCalled_) {
            c->enabledCalled_ = false;
            Guarded("OnDisable", c, [&] { c->OnDisable(); });
        }
        c->StopAllCoroutines();
        if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
    }
    for (size_t i = 0; i < obj.children_.size(); ++i) Teardown(*obj.children_[i]);
}

void Engine::DestroyNow(Object* obj) {
    Teardown(*obj);
    auto& sib = obj->Siblings();
    auto it = std::find_if(sib.begin(), sib.end(), [obj](auto& p) { return p.get() == obj; });
    if (it != sib.end()) {
        // Held locally so that the object is deleted at the end of this block, when the sibling
        // list is already consistent.
        auto doomed = std::move(*it);
        sib.erase(it);
        if (Object* parent = doomed->parent_) parent->TouchSubtree();
    }
}

// Repeats until both queues are empty, so whatever an OnDestroy queues still goes in the same
// frame. Each round takes components before objects.
void Engine::ProcessDestroys() {
    while (!pendingComponentDestroys_.empty() || !pendingObjectDestroys_.empty()) {
        auto comps = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c || c->destroying_) continue;
            c->destroying_ = true;
            SyncFrameLists(c);
            if (c->enabledCalled_) {
                c->enabledCalled_ = false;
                Guarded("OnDisable", c, [&] { c->OnDisable(); });
            }
            c->StopAllCoroutines();
            if (c->awoken_) Guarded("OnDestroy", c, [&] { c->OnDestroy(); });
            Object* o = c->owner_;
            // The position is looked up only after the callbacks, which may have changed the
            // component list.
            for (size_t i = 0; i < o->components_.size(); ++i)
                if (o->components_[i].get() == c) {
                    auto doomed = std::move(o->components_[i]);
                    o->components_.erase(o->components_.begin() + long(i));
                    // Must go at the same index as the component, or Instantiate would pair later
                    // components with the wrong cloner.
                    o->cloners_.erase(o->cloners_.begin() + long(i));
                    ++o->componentsVersion_;
                    o->TouchSubtree();
                    break;
                }
        }
        auto objs = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (auto& h : objs)
            if (Object* o = h.Get()) DestroyNow(o);
    }
}

void Engine::UnloadSceneNow(Scene* s) {
    while (s->RootCount() > 0) DestroyNow(s->Root(s->RootCount() - 1));
    s->loaded_ = false;
    std::string name = s->Name();
    auto it = std::find_if(scenes.begin(), scenes.end(), [s](auto& p) { return p.get() == s; });
    // Keeps the scene alive until the function returns, past the unload event.
    std::unique_ptr<Scene> doomed;
    if (it != scenes.end()) {
        doomed = std::move(*it);
        scenes.erase(it);
    }
    if (activeScene_ == s) activeScene_ = scenes.empty() ? nullptr : scenes.front().get();
    if (!tearingDown_ && scenes_) scenes_->sceneUnloaded.Invoke(name);
}

// Searches depth first, parents before children: loaded scenes in load order, then the persistent
// one. An inactive object hides its whole subtree.
Object* Engine::FindObject(std::string_view name) const {
    std::function<Object*(Object&)> find = [&](Object& o) -> Object* {
        if (!o.ActiveInHierarchy()) return nullptr;
        if (o.Name() == name) return &o;
        for (size_t i = 0; i < o.ChildCount(); ++i)
            if (auto* f = find(*o.Child(i))) return f;
        return nullptr;
    };
    for (auto& s : scenes)
        for (size_t i = 0; i < s->RootCount(); ++i)
            if (auto* f = find(*s->Root(i))) return f;
    for (size_t i = 0; i < persistent_->RootCount(); ++i)
        if (auto* f = find(*persistent_->Root(i))) return f;
    return nullptr;
}

// ---------------------------------------------------------------- frame loop

void Engine::Broadcast(const std::function<void(Component&)>& fn) {
    // The count is fixed up front, so components registered by a callback miss this event.
    // enabled_ is not checked below: disabled components on active objects hear it too.
    const size_t n = components_.size();
    for (size_t i = 0; i < n && i < components_.size(); ++i) {
        Component* c = components_[i];
        if (!c || c->destroying_ || !c->awoken_ || !c->owner_->ActiveInHierarchy()) continue;
        Guarded("Application event", c, [&] { fn(*c); });
    }
}

// While paused, nothing advances, not even real time or the frame count. Negative time counts as
// zero.
void Engine::Tick(double realSeconds) {
    if (paused_) return;
    if (realSeconds < 0) realSeconds = 0;
    ++frame_;
    unscaledDeltaTime_ = float(realSeconds);
    realTime_ += realSeconds;
    deltaTime_ = float(realSeconds * timeScale_);
    gameTime_ += realSeconds * timeScale_;

    // Catches up with scaled game time. At 1/60 s frames and a 0.02 s step, the first frame
    // (0.0167) runs no step and the second (0.0333) runs one. A time scale of 0 runs none.
    while (fixedTime_ + fixedDeltaTime_ <= gameTime_ + 1e-9) {
        fixedTime_ += fixedDeltaTime_;
        ++fixedCount_;
        const uint64_t limit = nextOrder_;
        FrameList& list = fixedList_;
        for (list.cursor = 0; list.cursor < list.size(); ++list.cursor) {
            // The list is sorted by order, so everything from here on was registered during this
            // step and waits.
            if (list[list.cursor].order >= limit) break;
            Component* c = list[list.cursor].c;
            if (!c) continue;
            if (!OwnFlagsRunFixedUpdate(*c)) {
                SyncFrameLists(c);
                continue;
            }
            Guarded("FixedUpdate", c, [&] { c->FixedUpdate(); });
            // Read again through the cursor, as the callback may have removed the component or
            // shifted the list. If its own-hook flag is now off, it leaves the list.
            if ((c = list[list.cursor].c) && !c->ownFixedUpdate_) SyncFrameLists(c);
        }
        list.cursor = SIZE_MAX;
        list.Compact();
    }

    // Runs before the limit below is taken, so components registered here can Start and Update in
    // this same frame.
    scenes_->Step();

    {
        // In registration order; those registered during the loop wait for the next frame.
        const uint64_t limit = nextOrder_;
        FrameList& list = updateList_;
        for (list.cursor = 0; list.cursor < list.size(); ++list.cursor) {
            if (list[list.cursor].order >= limit) break;
            Component* c = list[list.cursor].c;
            if (!c) continue;
            if (!OwnFlagsRunUpdate(*c)) {
                SyncFrameLists(c);
                continue;
            }
            if (!c->started_) {
                // Set before Start, so a Start that throws is not tried again. The sync then puts
                // the component on the fixed list if it qualifies, and takes an idle one off the
                // update list.
                c->started_ = true;
                SyncFrameLists(c);
                Guarded("Start", c, [&] { c->Start(); });
                // Start may have removed or disabled the component, or left it idle; it then gets
                // no Update in this frame.
                c = list[list.cursor].c;
                if (!c || !RunsUpdate(*c)) continue;
            }
            Guarded("Update", c, [&] { c->Update(); });
            if ((c = list[list.cursor].c) && !c->ownUpdate_) SyncFrameLists(c);
        }
        list.cursor = SIZE_MAX;
        list.Compact();
    }
    if (!startupResumeSent_) {
        // The platform reports one resume as the app comes up.
        startupResumeSent_ = true;
        Broadcast([](Component& c) { c.OnApplicationPause(false); });
    }

    routines_.Step(frame_);
    StepCalls();

    // Hooks added by a hook first run in the next frame. Each has its own try, so one failure does
    // not stop the rest.
    const size_t h = hooks_.size();
    for (size_t i = 0; i < h && i < hooks_.size(); ++i)
        if (hooks_[i].second) {
            try {
                hooks_[i].second();
            } catch (const std::exception& ex) {
                Log::Exception(std::string("Frame service failed: ") + ex.what());
            }
        }
    std::erase_if(hooks_, [](auto& p) { return !p.second; });

    ProcessDestroys();
    if (freeComponentSlots_ > 0) {
        std::erase(components_, nullptr);
        // Closing holes moves components, and Unregister relies on the index: from [A, null, C], C
        // goes from slot 2 to 1.
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->registryIndex_ = i;
        freeComponentSlots_ = 0;
    }
}

void Engine::RunFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Tick(dt);
}

// The last frame is shortened to fit: 0.05 s at 0.02 gives frames of 0.02, 0.02 and 0.01. The
// small margin avoids an extra frame for a rounding remainder. Quit ends it early.
void Engine::RunFor(double seconds, double dt) {
    double end = realTime_ + seconds - 1e-9;
    while (realTime_ < end && !quit_) Tick(std::min(dt, end - realTime_ + 1e-9));
}

// Asks before the first frame, so a condition that already holds costs no tick. Frames are not
// shortened, so it may run past maxSeconds by part of one.
bool Engine::RunUntil(const std::function<bool()>& done, double maxSeconds, double dt) {
    double end = realTime_ + maxSeconds;
    while (!done()) {
        if (realTime_ >= end || quit_) return done();
        Tick(dt);
    }
    return true;
}

// ---------------------------------------------------------------- application events

void Engine::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SetFocus(bool focused) {
    if (focus_ == focused) return;
    focus_ = focused;
    Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

// Raises a flag and tells the components once. RunFor and RunUntil stop on it; Tick itself does
// not look at it.
void Engine::Quit() {
    if (quit_) return;
    quit_ = true;
    Broadcast([](Component& c) { c.OnApplicationQuit(); });
}

// ---------------------------------------------------------------- delayed calls

CallHandle Engine::DelayCall(double seconds, std::function<void()> fn, TimeKind kind, Object* link) {
    // Reuses a freed slot if there is one, otherwise grows both parallel arrays together. The
    // handle pairs the slot with its generation, which tells this call from earlier ones in the
    // same slot.
    uint32_t index;
    if (!freeCalls_.empty()) {
        index = freeCalls_.back();
        freeCalls_.pop_back();
    } else {
        index = uint32_t(calls_.size());
        calls_.emplace_back();
        callTimes_.emplace_back();
        // Room to free every call, so ending one never allocates.
        freeCalls_.reserve(calls_.capacity());
    }
    Call& c = calls_[index];
    CallTimes& t = callTimes_[index];
    t.due = (kind == TimeKind::Game ? gameTime_ : realTime_) + seconds;
    c.fn = std::move(fn);
    t.kind = kind;
    // Reads due and kind, so both must be set by now.
    KeepSoonest(t);
    if (link) callsToLook_ = true;
    t.linked = link != nullptr;
    t.linkSeen = UINT64_MAX;  // looked at on the first step
    c.link = link;
    t.active = true;
    // StepCalls skips calls made in the current frame, so even a delay of 0 made during a frame
    // waits for the next one.
    t.createdFrame = frame_;
    return {index, c.generation};
}

bool Engine::IsCallActive(CallHandle h) const {
    return h.generation != 0 && h.slot < calls_.size() && callTimes_[h.slot].active &&
           calls_[h.slot].generation == h.generation;
}

void Engine::KillCall(CallHandle h) {
    if (!IsCallActive(h)) return;
    FreeCall(h.slot);
}

void Engine::FreeCall(uint32_t index) {
    Call& c = calls_[index];
    callTimes_[index].active = false;
    c.fn = nullptr;
    c.link.Reset();
    // Outdates handles already given out: after slot 3 is freed at generation 1, handle {3, 1} is
    // inactive and the next call there gets {3, 2}. Zero is skipped on wrap-around, as it marks a
    // handle that is never active.
    if (++c.generation == 0) c.generation = 1;
    freeCalls_.push_back(index);
}

size_t Engine::PendingCallCount() const {
    size_t n = 0;
    for (auto& t : callTimes_) n += t.active;
    return n;
}

void Engine::StepCalls() {
    // Nothing to do while no call is due and no link can have gone since the last walk (no object
    // went, no linked call came): the walk would only skip every call.
    if (!callsToLook_ && callsWalkedGone_ == Object::GoneCount() && gameTime_ + 1e-6 < soonestGameCall_ &&
        realTime_ + 1e-6 < soonestRealCall_)
        return;
    // Reset before the walk, so whatever a running call adds through DelayCall still counts for
    // the next step. Calls that are kept rebuild the two soonest times.
    callsToLook_ = false;
    callsWalkedGone_ = Object::GoneCount();
    soonestGameCall_ = soonestRealCall_ = std::numeric_limits<double>::infinity();
    const size_t n = calls_.size();
    for (size_t i = 0; i < n; ++i) {
        CallTimes& t = callTimes_[i];  // read again each time: a call may add calls
        if (!t.active) continue;
        if (t.createdFrame >= frame_) {
            KeepSoonest(t);
            continue;
        }
        // A link goes only with some object going (torn down or deleted), so it needs a look only
        // after one has.
        if (t.linked && t.linkSeen != Object::GoneCount()) {
            // A call whose linked object is gone or going is dropped without being run.
            if (!calls_[i].link || calls_[i].link->IsDestroying()) {
                FreeCall(uint32_t(i));
                continue;
            }
            t.linkSeen = Object::GoneCount();
        }
        double now = t.kind == TimeKind::Game ? gameTime_ : realTime_;
        // The tolerance lets a call run on the frame meant for it: three frames of 1/60 s may add
        // up to slightly under a due time of 0.05.
        if (now + 1e-6 < t.due) {
            KeepSoonest(t);
            continue;
        }
        // Moved out and the slot freed before running, because the function may add calls that
        // move the arrays or reuse this slot. Its own handle already reads as inactive while it
        // runs.
        auto fn = std::move(calls_[i].fn);
        FreeCall(uint32_t(i));
        try {
            if (fn) fn();
        } catch (const std::exception& ex) {
            Log::Exception(std::string("Delayed call failed: ") + ex.what());
        }
    }
}

// Only ever lowers the soonest time of the call's own clock; the walk in StepCalls is what raises
// it again.
void Engine::KeepSoonest(const CallTimes& t) {
    double& soonest = t.kind == TimeKind::Game ? soonestGameCall_ : soonestRealCall_;
    if (!(t.due >= soonest)) soonest = t.due;  // a NaN due stays soonest: the walk runs it at once
}

// ---------------------------------------------------------------- hooks

int Engine::AddFrameHook(std::function<void()> fn) {
    // Ids start at 1 and are not reused after removal.
    hooks_.emplace_back(++nextHook_, std::move(fn));
    return nextHook_;
}

// Only blanks the hook, since erasing would shift entries under Tick's loop; Tick erases blank
// ones after that loop. An unknown id does nothing.
void Engine::RemoveFrameHook(int id) {
    for (auto& h : hooks_)
        if (h.first == id) h.second = nullptr;
}

}  // namespace engine
