/*
 * Drives the engine's core through its public calls: component hooks, handles, transforms, frame
 * lists, cloning, scenes, start hooks, delayed calls, fixed steps, pausing and subtree versions.
 * Some effects happen inside the call, such as OnEnable from SetActive, while a destroyed object
 * goes only when a frame ends, so the tests tick between Destroy and the check. Several parts keep
 * cached results, and their tests read a value, change something above it and read it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/StartupHooks.h"

using namespace engine;

namespace {
// Writes each hook to a shared log, but only counts Update so that frames do not fill the log. The
// hooks use log without a null check, so it must be set before the first one runs.
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back("awake"); }
    void OnEnable() override { log->push_back("enable"); }
    void Start() override { log->push_back("start"); }
    void Update() override { ++updates; }
    void OnDisable() override { log->push_back("disable"); }
    void OnDestroy() override { log->push_back("destroy"); }
    int updates = 0;
};
}  // namespace

TEST(EngineCore, LifecycleOrderAndSynchronousHooks) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine eng;
    Object* o = eng.CreateObject("a");
    // Without the build bracket Awake and OnEnable would run inside AddComponent, before log is
    // set. They wait for EndBuild instead.
    eng.BeginBuild();
    auto* r = o->AddComponent<Recorder>();
    r->log = &log;
    eng.EndBuild();
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
    eng.Tick(0.016);
    // Start runs in the first tick, before that tick's Update, which is why one update is already
    // counted.
    EXPECT_EQ(log.back(), "start");
    EXPECT_EQ(r->updates, 1);
    o->SetActive(false);
    EXPECT_EQ(log.back(), "disable");  // inside SetActive
    eng.Tick(0.016);
    EXPECT_EQ(r->updates, 1);
    o->SetActive(true);
    EXPECT_EQ(log.back(), "enable");
    o->Destroy();
    EXPECT_NE(eng.FindObject("a"), nullptr);  // still there this frame
    // A handle may still be taken from an object that is waiting to be destroyed; it turns empty
    // when the frame ends.
    Handle<Object> h(o);
    eng.Tick(0.016);
    EXPECT_FALSE(h);
    EXPECT_EQ(log.back(), "destroy");
}

// Handles that were read (and found alive) before their target went read empty after, copies too;
// handles to what stays keep reading it.
TEST(EngineCore, HandlesReadBeforeTheirTargetWentReadEmpty) {
    std::vector<std::string> log;
    Engine eng;
    Object* a = eng.CreateObject("a");
    Object* b = eng.CreateObject("b");
    eng.BeginBuild();  // its hooks log from the start
    auto* r = b->AddComponent<Recorder>();
    r->log = &log;
    eng.EndBuild();
    Handle<Object> ha(a), hb(b);
    Handle<Component> hr(r);
    const Handle<Object> copy = ha;
    // Repeated reads over several frames give a handle the chance to keep a found target, which
    // must not outlive that target.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ha.Get(), a);
        EXPECT_EQ(hr.Get(), r);
        eng.Tick(0.016);
    }
    // Only the component is destroyed, so the handle to its object has to stay full.
    eng.Destroy(r);
    eng.Tick(0.016);
    EXPECT_FALSE(hr);
    EXPECT_EQ(hb.Get(), b);
    EXPECT_EQ(copy.Get(), a);
    a->Destroy();
    eng.Tick(0.016);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(copy);
    EXPECT_EQ(hb.Get(), b);
}

TEST(EngineCore, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log;  // outlives the engine, whose teardown still logs
    Engine eng;
    Object* o = eng.CreateObject("hidden");
    o->SetActive(false);
    eng.BeginBuild();
    // On an inactive object even EndBuild runs no hook; Awake is put off until the object is first
    // active.
    o->AddComponent<Recorder>()->log = &log;
    eng.EndBuild();
    EXPECT_TRUE(log.empty());
    o->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable"}));
}

TEST(EngineCore, TransformsAndReparenting) {
    Engine eng;
    Object* parent = eng.CreateObject("p");
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({2, 2, 1});
    Object* child = eng.CreateObject("c", parent);
    child->SetLocalPosition({1, 1, 5});
    // The parent's scale applies before its position: 10 + 2 * 1 = 12 across, 0 + 2 * 1 = 2 up,
    // and z stays 5.
    EXPECT_EQ(child->Position(), Vec3(12, 2, 5));
    EXPECT_EQ(parent->InverseTransformPoint({12, 2, 5}), Vec3(1, 1, 5));
    // Keeping the world transform moves the parent's scale into the child's local scale, hence (2,
    // 2, 1).
    child->SetParent(nullptr, true);
    EXPECT_EQ(child->Position(), Vec3(12, 2, 5));
    EXPECT_EQ(child->LocalScale(), Vec3(2, 2, 1));
    // Without keeping the world transform the local numbers stay as they are and the world
    // position changes.
    child->SetParent(parent, false);
    EXPECT_EQ(child->LocalPosition(), Vec3(12, 2, 5));
    // A zero z scale keeps the 2D maths finite.
    parent->SetLocalScale({-1, 1, 0});
    Vec3 back = parent->InverseTransformPoint(parent->TransformPoint({3, 4, 0}));
    EXPECT_EQ(back, Vec3(3, 4, 0));
    // Sibling order.
    Object* b = eng.CreateObject("b", parent);
    // The child put back above holds index 0, so b starts at 1 and moves ahead of it next.
    EXPECT_EQ(b->SiblingIndex(), 1);
    b->SetAsFirstSibling();
    EXPECT_EQ(parent->Child(0), b);
    // Parent activity flows down.
    parent->SetActive(false);
    EXPECT_FALSE(b->ActiveInHierarchy());
    // ActiveSelf is the object's own flag and does not change with the parent.
    EXPECT_TRUE(b->ActiveSelf());
}

TEST(EngineCore, CachedWorldTransformFollowsEveryAncestor) {
    Engine eng;
    Object* grand = eng.CreateObject("g");
    grand->SetPosition({10, 0, 0});
    Object* parent = eng.CreateObject("p", grand);
    parent->SetLocalPosition({0, 5, 0});
    Object* child = eng.CreateObject("c", parent);
    child->SetLocalPosition({1, 0, 2});
    EXPECT_EQ(child->Position(), Vec3(11, 5, 2));  // read once, so the next reads come from the cache
    // The object changed is two levels up, so the move has to reach the cached result of a
    // grandchild.
    grand->SetPosition({20, 0, 0});
    EXPECT_EQ(child->Position(), Vec3(21, 5, 2));
    // A quarter turn of the grandparent swings (1, 5) round to (-5, 1).
    grand->SetLocalRotation(90);
    Vec3 p = child->Position();
    EXPECT_NEAR(p.x, 15, 1e-4);
    EXPECT_NEAR(p.y, 1, 1e-4);
    EXPECT_FLOAT_EQ(child->Rotation(), 90);
    grand->SetLocalScale({2, 2, 1});
    p = child->Position();
    // The turned offset (-5, 1) is doubled to (-10, 2) and added to (20, 0).
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_EQ(child->LossyScale(), Vec3(2, 2, 1));
    Vec3 back = child->InverseTransformPoint({10, 2, 2});
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    EXPECT_NEAR(back.z, 0, 1e-4);
    // Moving the middle object moves the child too.
    parent->SetLocalPosition({0, 0, 0});
    p = child->Position();
    // With the middle object at the origin only the child's own (1, 0) is left: doubled and turned
    // it is (0, 2), added to (20, 0).
    EXPECT_NEAR(p.x, 20, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    // Re-parenting keeping the world position, then moving the new parent.
    Object* other = eng.CreateObject("o");
    child->SetParent(other, true);
    p = child->Position();
    EXPECT_NEAR(p.x, 20, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    other->SetPosition({-20, 0, 0});
    p = child->Position();
    EXPECT_NEAR(p.x, 0, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);

    // The way back from the world is cached on its own: a move reaches it whichever of the two
    // was read last.
    Object* root = eng.CreateObject("r");
    root->SetPosition({10, 0, 0});
    Object* leaf = eng.CreateObject("l", root);
    leaf->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(leaf->Position(), Vec3(11, 0, 0));
    root->SetPosition({30, 0, 0});
    // Only Position has been read so far, so this is the first use of the inverse. At 745 the
    // inverse was the last one read, and at 746 the world position is the older of the two.
    EXPECT_EQ(leaf->InverseTransformPoint({31, 0, 0}), Vec3(0, 0, 0));
    root->SetPosition({40, 0, 0});
    EXPECT_EQ(leaf->InverseTransformPoint({41, 0, 0}), Vec3(0, 0, 0));
    EXPECT_EQ(leaf->Position(), Vec3(41, 0, 0));
    // Setting an unchanged rotation must not leave the leaf looking up to date when the root moves
    // next.
    root->SetRotation(0);  // the same turn again
    root->SetPosition({50, 0, 0});
    EXPECT_EQ(leaf->Position(), Vec3(51, 0, 0));
    EXPECT_EQ(leaf->InverseTransformPoint({51, 0, 0}), Vec3(0, 0, 0));
}

namespace {
struct Ticker : Component {
    std::vector<std::string>* log = nullptr;
    std::string tag;
    void Update() override { log->push_back(tag); }
};
// Counts its fixed steps, so a test can compare the number before and after a frame.
struct Stepper : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};
struct Quiet : Component {};  // neither hook of its own
}  // namespace

TEST(EngineCore, FrameListsFollowActivityEnablingAndReparenting) {
    std::vector<std::string> log;
    Engine eng;
    Object* root = eng.CreateObject("root");
    Object* a = eng.CreateObject("a", root);
    // No build bracket is needed here: Ticker has only Update, which does not run before the first
    // frame.
    auto* ta = a->AddComponent<Ticker>();
    ta->log = &log;
    ta->tag = "a";
    auto* stepper = a->AddComponent<Stepper>();
    Object* b = eng.CreateObject("b");
    auto* tb = b->AddComponent<Ticker>();
    tb->log = &log;
    tb->tag = "b";
    b->AddComponent<Quiet>();
    Object* off = eng.CreateObject("off");
    off->SetActive(false);
    eng.RunFrames(2, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a", "b"}));
    // Once each hook ran, only the two tickers are visited for Update and only the stepper for
    // FixedUpdate (whose first step comes the frame after Start).
    EXPECT_EQ(eng.UpdatingComponentCount(), 2u);
    // The stepper is counted for FixedUpdate only, and Quiet in neither list, since it overrides
    // neither hook.
    EXPECT_EQ(eng.FixedUpdatingComponentCount(), 1u);

    // The cases run one after another on the same objects, so each on must fully undo its off.
    struct Case {
        const char* what;
        std::function<void()> off, on;
    };
    const std::vector<Case> cases = {
        {"re-parenting under an inactive object", [&] { a->SetParent(off); }, [&] { a->SetParent(root); }},
        {"deactivating an ancestor", [&] { root->SetActive(false); }, [&] { root->SetActive(true); }},
        {"disabling the components",
         [&] {
             ta->SetEnabled(false);
             stepper->SetEnabled(false);
         },
         [&] {
             ta->SetEnabled(true);
             stepper->SetEnabled(true);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.off();
        // The counts are read before any frame runs: the lists have to follow the change itself.
        // Only b's ticker remains.
        EXPECT_EQ(eng.UpdatingComponentCount(), 1u);
        EXPECT_EQ(eng.FixedUpdatingComponentCount(), 0u);
        log.clear();
        const int steps = stepper->steps;
        eng.RunFrames(1, 0.02);
        EXPECT_EQ(log, std::vector<std::string>{"b"});
        EXPECT_EQ(stepper->steps, steps);
        c.on();
        EXPECT_EQ(eng.UpdatingComponentCount(), 2u);
        EXPECT_EQ(eng.FixedUpdatingComponentCount(), 1u);
        log.clear();
        eng.RunFrames(1, 0.02);
        EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // back in the order they were added
        // One frame of 0.02 s holds exactly one fixed step.
        EXPECT_EQ(stepper->steps, steps + 1);
    }
    b->Destroy();
    eng.RunFrames(1, 0.02);
    EXPECT_EQ(eng.UpdatingComponentCount(), 1u);
}

namespace {
// Holds a plain pointer into its own tree. A copied component would still point into the template,
// so RemapReferences swaps the pointer for the matching object of the copy; value needs no such
// step.
struct Holder : Component {
    Object* inner = nullptr;
    int value = 0;
    void RemapReferences(const CloneMap& m) override { inner = m.Remap(inner); }
};
}  // namespace

TEST(EngineCore, InstantiateCopiesTreeAndRemapsInnerReferences) {
    Engine eng;
    Object* tmpl = eng.CreateObject("Plant");
    Object* inner = eng.CreateObject("Skin", tmpl);
    auto* h = tmpl->AddComponent<Holder>();
    h->inner = inner;
    h->value = 7;
    Object* copy = eng.Instantiate(*tmpl, Vec3{5, 6, 0});
    auto* hc = copy->GetComponent<Holder>();
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->value, 7);
    // The pointer must lead to the copy's own child, the counterpart of Skin.
    EXPECT_EQ(hc->inner, copy->Child(0));
    EXPECT_NE(hc->inner, inner);
    EXPECT_EQ(copy->Position(), Vec3(5, 6, 0));
    EXPECT_EQ(copy->Name(), "Plant(Clone)");
}

TEST(EngineCore, ScenesHeldActivationAndPersistence) {
    Engine eng;
    int built = 0;
    // Registering only stores the builder; it runs when its scene is loaded.
    eng.Scenes().Register("Boot", [&](Scene&) { eng.CreateObject("bootObj"); });
    eng.Scenes().Register("Game", [&](Scene&) { ++built; eng.CreateObject("gameObj"); });
    eng.Scenes().Load("Boot");
    Object* keeper = eng.CreateObject("keeper");
    // The keeper is made while Boot is the active scene and would go with it, so it is taken out
    // before the unload.
    eng.DontDestroyOnLoad(keeper);
    std::vector<std::string> loaded;
    auto sub = eng.Scenes().sceneLoaded.Subscribe([&](Scene& s, LoadMode) { loaded.push_back(s.Name()); });
    auto op = eng.Scenes().LoadAsync("Game", LoadMode::Additive);
    op->allowSceneActivation = false;
    eng.RunFrames(20);
    // A held load stops at 0.9 however many frames pass, and the builder has not run. Building
    // waits for allowSceneActivation and the next tick.
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(built, 0);
    op->allowSceneActivation = true;
    eng.Tick(0.016);
    EXPECT_TRUE(op->IsDone());
    EXPECT_EQ(built, 1);
    EXPECT_EQ(loaded, std::vector<std::string>{"Game"});
    EXPECT_EQ(eng.Scenes().ActiveSceneName(), "Boot");  // additive keeps the active scene
    // The object made by the builder belongs to Game although Boot is still the active scene.
    EXPECT_EQ(eng.Scenes().Find("Game")->RootCount(), 1u);
    // Unloading needs a frame to finish, hence the tick before looking for bootObj.
    eng.Scenes().UnloadAsync("Boot");
    eng.Tick(0.016);
    EXPECT_EQ(eng.FindObject("bootObj"), nullptr);
    EXPECT_NE(eng.FindObject("keeper"), nullptr);
    // This load is not additive, so it replaces the scenes that are loaded; the keeper survives
    // this as well.
    eng.Scenes().Load("Game");
    EXPECT_NE(eng.FindObject("keeper"), nullptr);
}

TEST(EngineCore, StartHooksRunAroundTheFirstSceneOfEachEngine) {
    std::vector<std::string> steps;
    // Hooks are kept for the process and not for one engine, so they are registered before any
    // engine exists. They capture steps by reference and must be unregistered before this test
    // returns.
    StartupHooks::Register(StartupHooks::Phase::BeforeSceneLoad, "test.before", [&] {
        steps.push_back("before");
        Engine::Get().CreateObject("early");
    });
    StartupHooks::Register(StartupHooks::Phase::AfterSceneLoad, "test.after", [&] {
        steps.push_back("after");
        throw std::runtime_error("boom");  // logged; the run goes on
    });
    StartupHooks::Register(StartupHooks::Phase::AfterSceneLoad, "test.after2", [&] { steps.push_back("after2"); });
    // A second engine shows that the hooks run again for each one.
    for (int run = 0; run < 2; ++run) {
        steps.clear();
        Log::Clear();
        Engine eng;
        eng.Scenes().Register("A", [&](Scene&) { steps.push_back("build A"); });
        eng.Scenes().Register("B", [&](Scene&) { steps.push_back("build B"); });
        auto sub = eng.Scenes().sceneLoaded.Subscribe([&](Scene& s, LoadMode) { steps.push_back("loaded " + s.Name()); });
        auto op = eng.Scenes().LoadAsync("A");
        eng.RunFrames(5);
        ASSERT_TRUE(op->IsDone());
        eng.Scenes().Load("B");
        // The hooks surround the first load only: nothing runs around B, and the exception in
        // test.after does not keep test.after2 from running.
        EXPECT_EQ(steps, (std::vector<std::string>{"before", "build A", "loaded A", "after", "after2", "build B", "loaded B"}))
            << "run " << run;
        Object* early = eng.FindObject("early");
        ASSERT_NE(early, nullptr) << "survived the load of B";
        // The object was made before any scene was loaded, so it lives in the persistent scene and
        // is not lost when B replaces A.
        EXPECT_EQ(early->GetScene(), &eng.PersistentScene());
        EXPECT_EQ(eng.Scenes().LoadedCount(), 1u) << "no stray scene for what the hook made";
        EXPECT_EQ(Log::Count("Start hook 'test.after' failed: boom"), 1u);
    }
    // Registering a taken name again replaces that hook, so one Unregister for each name is enough
    // to leave none.
    StartupHooks::Register(StartupHooks::Phase::AfterSceneLoad, "test.after2", [&] { steps.push_back("replaced"); });
    EXPECT_TRUE(StartupHooks::IsRegistered("test.after2"));
    for (const char* name : {"test.before", "test.after", "test.after2"}) StartupHooks::Unregister(name);
    EXPECT_FALSE(StartupHooks::IsRegistered("test.before"));
    steps.clear();
    Engine eng;
    eng.Scenes().Register("A", [](Scene&) {});
    eng.Scenes().Load("A");
    EXPECT_TRUE(steps.empty());
}

TEST(EngineCore, DelayedCallsOnGameAndRealTime) {
    Engine eng;
    int game = 0, real = 0;
    eng.DelayCall(1.0, [&] { ++game; }, TimeKind::Game);
    auto h = eng.DelayCall(1.0, [&] { ++real; }, TimeKind::Real);
    EXPECT_TRUE(h.IsActive());
    // A time scale of 0 stops the game clock while frames go on, so of the two calls only the one
    // on real time comes due.
    eng.SetTimeScale(0);
    eng.RunFor(2.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_FALSE(h.IsActive());
    eng.SetTimeScale(1);
    eng.RunFor(1.0);
    // The two seconds at scale 0 did not count for the game call; it needed this one full second.
    EXPECT_EQ(game, 1);
    // Killed and linked calls never run.
    auto k = eng.DelayCall(0.1, [&] { ++game; });
    k.Kill();
    Object* o = eng.CreateObject("link");
    // The last argument links the call to an object, and the call is dropped when that object is
    // destroyed.
    eng.DelayCall(0.1, [&] { ++game; }, TimeKind::Game, o);
    o->Destroy();
    eng.RunFor(1.0);
    EXPECT_EQ(game, 1);

    // A link that stood for a while stops its call when it goes, with its parent too; other objects
    // going leave the call alone.
    Object* parent = eng.CreateObject("parent");
    Object* child = eng.CreateObject("child", parent);
    Object* stays = eng.CreateObject("stays");
    int lost = 0, kept = 0;
    auto onChild = eng.DelayCall(1.0, [&] { ++lost; }, TimeKind::Game, child);
    eng.DelayCall(1.0, [&] { ++kept; }, TimeKind::Game, stays);
    eng.RunFor(0.5);
    eng.CreateObject("other")->Destroy();
    eng.RunFor(0.1);
    EXPECT_TRUE(onChild.IsActive());
    // Only 0.6 s of the delay have passed, so the child's call is still waiting when its parent
    // goes. The later run takes the kept call past 1.0 s.
    parent->Destroy();
    eng.RunFor(0.1);
    EXPECT_FALSE(onChild.IsActive());
    eng.RunFor(1.0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(kept, 1);

    // A call made by a call runs at its own time, one made for sooner than the others first; a
    // delay that is not a number runs on the next frame.
    std::vector<std::string> order;
    // Counted from here, outer runs at 0.5 and makes inner for 0.75. The call for sooner is then
    // due at 0.625 and late at 2.0, so the order of running differs from the order of making.
    eng.DelayCall(0.5, [&] {
        order.push_back("outer");
        eng.DelayCall(0.25, [&] { order.push_back("inner"); });
    });
    eng.DelayCall(2.0, [&] { order.push_back("late"); });
    eng.RunFor(0.5);
    eng.DelayCall(0.125, [&] { order.push_back("sooner"); });
    eng.DelayCall(std::nan(""), [&] { order.push_back("nan"); });
    // A tick of 0.0625 s ends before sooner is due, so only the call with the NaN delay can join
    // the list.
    eng.Tick(0.0625);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "nan"}));
    eng.RunFor(2.0);
    EXPECT_EQ(order, (std::vector<std::string>{"outer", "nan", "sooner", "inner", "late"}));
}

TEST(EngineCore, FixedStepsFollowGameTime) {
    Engine eng;
    eng.RunFor(1.0);
    // Fifty steps in one second make a fixed step 0.02 s long. With the time scale at 0 no game
    // time builds up and no step is added.
    EXPECT_EQ(eng.FixedStepCount(), 50u);
    eng.SetTimeScale(0);
    eng.RunFor(1.0);
    EXPECT_EQ(eng.FixedStepCount(), 50u);
}

TEST(EngineCore, PauseStopsFramesAndStartupReportsOneResume) {
    Engine eng;
    struct PauseLog : Component {
        std::vector<bool> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p); }
    };
    auto* p = eng.CreateObject("p")->AddComponent<PauseLog>();
    eng.Tick(0.1);
    // The first frame reports one resume although nothing was paused.
    EXPECT_EQ(p->seen, std::vector<bool>{false});
    eng.SetPaused(true);
    eng.RunFrames(10, 0.1);
    // Frames asked for during a pause are not run, so the count stays at the single tick above.
    EXPECT_EQ(eng.FrameCount(), 1u);
    eng.SetPaused(false);
    // The hook is called from within SetPaused: no frame has run between the resume and this
    // check.
    EXPECT_EQ(p->seen, (std::vector<bool>{false, true, false}));
}

namespace {
// Something for a component search to find, with no behaviour of its own.
struct Plain : Component {};
}  // namespace

// A search below an object that found nothing may be kept while its subtree version stays: every
// change that could make a search find something moves it on, and plain moves do not.
TEST(EngineCore, SubtreeVersionMovesOnWhatASearchBelowCouldSee) {
    Engine eng;
    Object* root = eng.CreateObject("root");
    Object* mid = eng.CreateObject("mid", root);
    Object* leaf = eng.CreateObject("leaf", mid);
    Object* outside = eng.CreateObject("outside");
    struct Step {
        const char* what;
        std::function<void()> change;
        bool moves;
    };
    // The steps build on each other: Plain is added before it is taken off, and the leaf is
    // destroyed last because the changes before it use it. Both removals run a frame, since
    // destruction is only carried out then.
    const Step steps[] = {
        {"a move", [&] { leaf->SetPosition({3, 4, 0}); }, false},
        {"an object made below", [&] { eng.CreateObject("child", leaf); }, true},
        {"a component added below", [&] { leaf->AddComponent<Plain>(); }, true},
        {"something below turned off", [&] { leaf->SetActive(false); }, true},
        {"turned off again", [&] { leaf->SetActive(false); }, false},
        {"turned back on", [&] { leaf->SetActive(true); }, true},
        {"the root itself turned off", [&] { root->SetActive(false); }, true},
        {"the root back on", [&] { root->SetActive(true); }, true},
        {"an object brought in", [&] { outside->SetParent(mid); }, true},
        {"an object taken out", [&] { outside->SetParent(nullptr); }, true},
        {"an object made elsewhere", [&] { eng.CreateObject("elsewhere"); }, false},
        {"a component taken off below", [&] { eng.Destroy(leaf->GetComponent<Plain>()); eng.RunFrames(1); }, true},
        {"an object below destroyed", [&] { leaf->Destroy(); eng.RunFrames(1); }, true},
    };
    for (const Step& step : steps) {
        // The version is read afresh before each step and compared only for being different, so
        // its size and direction do not matter.
        const uint32_t before = root->SubtreeVersion();
        step.change();
        EXPECT_EQ(root->SubtreeVersion() != before, step.moves) << step.what;
    }
}
