/*
 * Checks how skeleton animations play, loop and report events, and how BoneFollower objects stay
 * on a bone. The fixture registers "plant_1" before each test and empties the registry afterwards,
 * because the registry and the log are static and outlive any one Engine. Playback tests mostly
 * take a skeleton from Make, run the engine in fixed steps and compare the recorded list, so both
 * the order and the number of callbacks matter. Follower tests move objects between ticks and
 * compare world positions. Some tests also count updating components, since idle skeletons and
 * settled followers must leave the frame loop.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/BoneFollower.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonGraphic.h"

using namespace engine;

namespace {
// Steps are powers of two so times add up exactly.
constexpr double kStep = 0.125;

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        SkeletonData plant("plant_1");
        plant.AddSkin("default").AddSkin("passed");
        // Arguments are the name, the length in seconds and the events with their times. All times
        // are multiples of kStep, so a tick lands exactly on each event and each end, and the
        // tests can expect a callback on a precise tick.
        plant.AddAnimation("idleL", 1.0f, {{"blink", 0.5f}});
        plant.AddAnimation("atkL", 0.5f, {{"onatk", 0.25f}});
        plant.AddAnimation("edges", 1.0f, {{"begin", 0.f}, {"end", 1.0f}});
        plant.AddBone("bullet", {2, 3, 0});
        plant.AddBone("tip", {4, 1, 0});
        SkeletonDataRegistry::Register(std::move(plant));
    }
    void TearDown() override { SkeletonDataRegistry::Clear(); }

    // Skeleton on a fresh object, recording completions and events as "c:name" / "e:name".
    SkeletonAnimation* Make(Engine& eng, std::vector<std::string>& seen) {
        // The handlers hold seen by reference, so callers declare it before the engine to make it
        // outlive the skeleton. The subscriptions go into a fixture member and last for the whole
        // test body, longer than the skeleton they came from.
        auto* s = eng.CreateObject("plant")->AddComponent<SkeletonAnimation>();
        s->SetSkeletonData("plant_1");
        subs.push_back(s->complete.Subscribe([&seen](const std::string& a) { seen.push_back("c:" + a); }));
        subs.push_back(s->animationEvent.Subscribe(
            [&seen](const std::string&, const std::string& e) { seen.push_back("e:" + e); }));
        return s;
    }
    std::vector<Subscription> subs;
};
}  // namespace

TEST_F(SkeletonTest, LoopingAnimationCompletesAtEveryLoopEnd) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    ASSERT_TRUE(s->SetAnimation(0, "idleL", true));
    // 3.5 s over a 1 s loop: blinks at 0.5, 1.5, 2.5 and 3.5, ends at 1, 2 and 3. The run stops
    // exactly on the fourth blink, which must still fire.
    eng.RunFor(3.5, kStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"e:blink", "c:idleL", "e:blink", "c:idleL", "e:blink", "c:idleL",
                                              "e:blink"}));
    EXPECT_EQ(s->CompletedLoops(), 3);
    EXPECT_EQ(s->CurrentAnimation(), "idleL");
    EXPECT_FALSE(s->IsComplete());
}

TEST_F(SkeletonTest, OneShotFiresItsEventThenCompletesOnceAndHolds) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    s->SetAnimation(0, "atkL", false);
    eng.RunFor(0.25, kStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"e:onatk"}));
    // The clip ends 0.25 s into this run; the rest shows that completion isn't repeated and that
    // track time stays at the clip's length.
    eng.RunFor(2, kStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"e:onatk", "c:atkL"}));
    EXPECT_TRUE(s->IsComplete());
    EXPECT_FLOAT_EQ(s->TrackTime(), 0.5f);
}

// A skeleton with nothing to play leaves the frame loop; the next animation brings it back.
TEST_F(SkeletonTest, IdleSkeletonPlaysAgainOnItsNextAnimation) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    eng.Tick(kStep);
    EXPECT_EQ(eng.UpdatingComponentCount(), 0u);
    // Three ways to run out of things to play. Each is tried on the same skeleton, so every round
    // also shows that the one before left it able to start again.
    const std::vector<std::function<void()>> idles = {
        [&] { eng.RunFor(1, kStep); },  // a one-shot that completed
        [&] { s->ClearTracks(); },
        [&] { s->Initialize(); },
    };
    for (size_t i = 0; i < idles.size(); ++i) {
        SCOPED_TRACE(i);
        seen.clear();
        ASSERT_TRUE(s->SetAnimation(0, "atkL", false));
        // SetAnimation puts the skeleton back in the frame loop at once, before any tick.
        EXPECT_EQ(eng.UpdatingComponentCount(), 1u);
        eng.RunFor(0.25, kStep);
        EXPECT_EQ(seen, std::vector<std::string>{"e:onatk"});
        idles[i]();
        // The count is read only after a further tick, as clearing the tracks isn't required to
        // take the skeleton out of the loop on the spot.
        eng.Tick(kStep);
        EXPECT_EQ(eng.UpdatingComponentCount(), 0u);
    }
    seen.clear();
    ASSERT_TRUE(s->SetAnimation(0, "idleL", true));
    eng.RunFor(2, kStep);
    // The recorders subscribed in Make still hear events here, so ClearTracks and Initialize must
    // leave the handlers in place.
    EXPECT_EQ(seen, (std::vector<std::string>{"e:blink", "c:idleL", "e:blink", "c:idleL"}));
}

// Events at the very start and the very end of a pass, and one big step across several loops.
TEST_F(SkeletonTest, EdgeEventsFireOncePerPassEvenInOneBigStep) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    s->SetAnimation(0, "edges", true);
    // 2.5 s crosses two ends and stops at 0.5 of the third pass. At each boundary the order is
    // fixed: the event at the end, then the completion, then the next pass's event at 0.
    s->Step(2.5f);
    EXPECT_EQ(seen, (std::vector<std::string>{"e:begin", "e:end", "c:edges", "e:begin", "e:end", "c:edges",
                                              "e:begin"}));
    seen.clear();
    s->Step(0.25f);  // nothing lies between 0.5 and 0.75
    EXPECT_TRUE(seen.empty());
}

TEST_F(SkeletonTest, CompleteHandlerCanSwitchToTheIdleLoop) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    // Switches animation from inside the completion callback, so the player must cope with its
    // track being replaced while it is reporting on it. The name check keeps the idle's own
    // completions from restarting it.
    auto sub = s->complete.Subscribe([s](const std::string& a) {
        if (a == "atkL") s->SetAnimation(0, "idleL", true);
    });
    s->SetAnimation(0, "atkL", true);  // played looping, as attacks are
    eng.RunFor(0.5, kStep);
    EXPECT_EQ(s->CurrentAnimation(), "idleL");
    EXPECT_FLOAT_EQ(s->TrackTime(), 0.f);  // the idle starts from its beginning
    eng.RunFor(1.0, kStep);
    // The attack would have looped, yet only one "e:onatk" appears: the switch leaves nothing of
    // the old track running.
    EXPECT_EQ(seen, (std::vector<std::string>{"e:onatk", "c:atkL", "e:blink", "c:idleL"}));
}

TEST_F(SkeletonTest, TimeRunsOnGameTimeTimesOwnScaleOrOnRealTime) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    s->SetTimeScale(2);
    s->SetAnimation(0, "atkL", false);
    // 0.25 s of game time at scale 2 is 0.5 s of track time, the full length of the clip.
    eng.RunFor(0.25, kStep);
    EXPECT_TRUE(s->IsComplete());

    s->SetTimeScale(1);
    s->SetAnimation(0, "idleL", true);
    eng.SetTimeScale(0);  // a popup holds game time
    eng.RunFor(1, kStep);
    EXPECT_FLOAT_EQ(s->TrackTime(), 0.f);
    s->SetUseRealTime(true);
    eng.RunFor(0.75, kStep);
    // Only the 0.75 s after the switch counts; the second spent with game time stopped is not
    // caught up.
    EXPECT_FLOAT_EQ(s->TrackTime(), 0.75f);
}

TEST_F(SkeletonTest, MissedDataLookupLogsAndLeavesNone) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    s->SetAnimation(0, "idleL", true);
    int rebuilds = 0;
    auto sub = s->rebuilt.Subscribe([&] { ++rebuilds; });
    Log::Clear();
    // A failed lookup also drops the data in use and the animation playing on it, and still fires
    // rebuilt once, so listeners learn that the skeleton is now empty.
    EXPECT_FALSE(s->SetSkeletonData("zombie_9_9"));
    EXPECT_EQ(Log::Count("No skeleton data named 'zombie_9_9'"), 1u);
    EXPECT_FALSE(s->IsValid());
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_EQ(rebuilds, 1);
    EXPECT_FALSE(s->SetAnimation(0, "idleL", true));  // logged, nothing plays, no crash
    // BoneWorldPosition gives a result that tests false when there is no such bone or no data;
    // check it before dereferencing.
    EXPECT_FALSE(s->BoneWorldPosition("bullet"));
    eng.RunFor(1, kStep);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SkeletonTest, MissingAnimationIsToleratedAndNothingPlays) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    s->SetAnimation(0, "idleL", true);
    Log::Clear();
    // "end" exists in the data only as an event of "edges", not as an animation. The failed call
    // also stops the loop that was playing, which is why the current name becomes empty.
    EXPECT_FALSE(s->SetAnimation(0, "end", false));
    EXPECT_TRUE(Log::Contains("No animation 'end' in 'plant_1'"));
    EXPECT_EQ(s->CurrentAnimation(), "");
    EXPECT_FALSE(s->SetAnimation(1, "idleL", true));  // only track 0 plays
    eng.RunFor(2, kStep);
    EXPECT_TRUE(seen.empty());
}

TEST_F(SkeletonTest, LookAndCallRecord) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    EXPECT_EQ(s->Skin(), "default");
    EXPECT_TRUE(s->SetSkin("passed"));
    Log::Clear();
    // Unlike a missing animation or missing data, a missing skin leaves the current one in place.
    EXPECT_FALSE(s->SetSkin("gold"));
    EXPECT_EQ(s->Skin(), "passed");
    EXPECT_TRUE(Log::Contains("No skin 'gold'"));

    s->ClearCallLog();
    s->ClearTracks();
    s->SetToSetupPose();
    s->SetAnimation(0, "atkL", false);
    // The log keeps calls in the order made, and the entry for SetAnimation carries the name and
    // whether it plays once, so changing this wording breaks the comparison.
    EXPECT_EQ(s->CallLog(), (std::vector<std::string>{"ClearTracks", "SetToSetupPose", "SetAnimation atkL once"}));

    s->SetTintColor({0.5f, 0.5f, 0.5f, 1});
    s->SetCustomMaterial("freeze");
    // Resetting drops the custom material but must leave the tint as it was.
    s->ResetMaterial();
    EXPECT_EQ(s->TintColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(s->CustomMaterial(), "");

    // Flipping mirrors the bones about the skeleton's origin.
    s->GetObject().SetPosition({10, 0, 0});
    // The bone sits at x 2 from an origin at x 10, giving 12; flipped it is 10 - 2 = 8. The origin
    // is moved off zero so that a mirror about the world's origin would be noticed.
    EXPECT_EQ(*s->BoneWorldPosition("bullet"), Vec3(12, 3, 0));
    s->SetScaleX(-1);
    EXPECT_TRUE(s->FlippedX());
    EXPECT_EQ(*s->BoneWorldPosition("bullet"), Vec3(8, 3, 0));
}

TEST_F(SkeletonTest, InstantiateCopiesDataLookAndTrackButNotHandlers) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    s->SetAnimation(0, "idleL", true);
    s->SetTimeScale(2);
    Object* copy = eng.Instantiate(s->GetObject());
    // Asking for the base type finds the derived component, so callers needn't know which flavour
    // of player an object carries.
    auto* c = copy->GetComponent<SkeletonPlayer>();
    ASSERT_NE(c, nullptr);
    EXPECT_NE(dynamic_cast<SkeletonAnimation*>(c), nullptr);
    EXPECT_EQ(c->CurrentAnimation(), "idleL");
    EXPECT_EQ(c->TimeScale(), 2.f);
    // Make subscribed to the source's signal, so an empty one here means handlers stay with the
    // original and aren't called for copies.
    EXPECT_TRUE(c->complete.Empty());
    // The interface flavour is the same model.
    auto* g = eng.CreateObject("icon")->AddComponent<SkeletonGraphic>();
    EXPECT_TRUE(g->SetSkeletonData("plant_1"));
    EXPECT_TRUE(g->HasAnimation("atkL"));
}

TEST_F(SkeletonTest, RegistryReplacementDoesNotPullDataFromAPlayingSkeleton) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    s->SetAnimation(0, "atkL", false);
    // The skeleton must keep its own hold on the data it plays. Initialize looks the name up
    // again, which is why it fails once the registry is empty.
    SkeletonDataRegistry::Clear();
    eng.RunFor(1, kStep);
    EXPECT_EQ(seen, (std::vector<std::string>{"e:onatk", "c:atkL"}));
    EXPECT_FALSE(s->Initialize());
}

// ---- bone followers

TEST_F(SkeletonTest, BoneFollowerKeepsItsObjectOnTheBone) {
    SkeletonData other("plant_2");
    other.AddBone("bullet", {-1, 5, 0});
    SkeletonDataRegistry::Register(std::move(other));
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    Object* root = &s->GetObject();
    root->SetPosition({10, 0, 0});
    Object* muzzle = eng.CreateObject("muzzle", root);
    muzzle->SetLocalPosition({0, 0, 7});
    auto* f = muzzle->AddComponent<BoneFollower>();
    f->SetSkeleton(s);
    f->SetBoneName("bullet");
    EXPECT_TRUE(f->Initialize());
    // Initialize places the object straight away, with no tick. The bone gives x and y (10 + 2,
    // 3), while 7 is the object's own z.
    EXPECT_EQ(muzzle->Position(), Vec3(12, 3, 7));  // z kept
    root->SetPosition({0, 0, 0});
    eng.Tick(kStep);
    EXPECT_EQ(muzzle->Position(), Vec3(2, 3, 7));
    s->SetSkeletonData("plant_2");
    eng.Tick(kStep);
    EXPECT_EQ(muzzle->Position(), Vec3(-1, 5, 7));

    Log::Clear();
    // An unknown bone makes Initialize fail, and later ticks leave the object where the last good
    // bone put it.
    f->SetBoneName("HP");
    EXPECT_FALSE(f->Initialize());
    EXPECT_TRUE(Log::Contains("No bone 'HP'"));
    eng.Tick(kStep);
    EXPECT_EQ(muzzle->Position(), Vec3(-1, 5, 7));  // stays put
}

// A follower that stood still for a while follows again whatever moves it or its bone, or changes
// which bone it reads: with its skeleton elsewhere, and beside it under one parent (where it sleeps
// while the parent walks).
TEST_F(SkeletonTest, StandingFollowerFollowsAgainAfterAnyMove) {
    // The objects of one layout. In the "beside" layout holder and parent are the same object, so
    // a move of one is a move of both.
    struct Scene {
        Object *parent, *bones, *holder, *muzzle;
        SkeletonPlayer* skeleton;
        BoneFollower* follower;
    };
    struct Case {
        const char* what;
        std::function<void(Scene&)> move;
        // The two differ only where the holder moves by (5, 5): apart, the follower returns to the
        // bone at (12, 3); beside, the skeleton is carried along and both end at (17, 8).
        Vec3 apart, beside;  // where the follower is after the move in each layout
    };
    const std::vector<Case> cases = {
        {"the skeleton moves", [](Scene& sc) { sc.bones->SetLocalPosition({20, 0, 0}); }, {22, 3, 7}, {22, 3, 7}},
        {"the skeleton's parent moves", [](Scene& sc) { sc.parent->SetPosition({0, 10, 0}); }, {12, 13, 7},
         {12, 13, 7}},
        {"the skeleton flips", [](Scene& sc) { sc.skeleton->SetScaleX(-1); }, {8, 3, 7}, {8, 3, 7}},
        {"the skeleton grows", [](Scene& sc) { sc.bones->SetLocalScale({2, 2, 1}); }, {14, 6, 7}, {14, 6, 7}},
        {"the follower's holder moves", [](Scene& sc) { sc.holder->SetPosition({5, 5, 0}); }, {12, 3, 7},
         {17, 8, 7}},
        {"the follower is put elsewhere", [](Scene& sc) { sc.muzzle->SetPosition({0, 0, 7}); }, {12, 3, 7},
         {12, 3, 7}},
        {"the skeleton's data is swapped", [](Scene& sc) { sc.skeleton->SetSkeletonData("plant_2"); }, {9, 5, 7},
         {9, 5, 7}},
        {"the follower takes another bone", [](Scene& sc) { sc.follower->SetBoneName("tip"); }, {14, 1, 7},
         {14, 1, 7}},
        {"the follower takes another skeleton",
         [](Scene& sc) {
             // The cases are built before any engine exists and each run makes its own, so a move
             // has to fetch the current engine when it is called.
             Object* other = Engine::Get().CreateObject("other");
             other->SetPosition({30, 0, 0});
             auto* s = other->AddComponent<SkeletonAnimation>();
             s->SetSkeletonData("plant_1");
             sc.follower->SetSkeleton(s);
         },
         {32, 3, 7}, {32, 3, 7}},
        {"the skeleton is taken out from under its parent and moved",
         [](Scene& sc) {
             sc.bones->SetParent(nullptr);
             sc.bones->SetPosition({40, 0, 0});
         },
         {42, 3, 7}, {42, 3, 7}},
        {"the follower is put under another parent",
         [](Scene& sc) {
             Object* other = Engine::Get().CreateObject("other");
             other->SetPosition({50, 0, 0});
             sc.muzzle->SetParent(other);
         },
         {12, 3, 7}, {12, 3, 7}},
        {"the skeleton moves while the follower is off",
         [](Scene& sc) {
             sc.muzzle->SetActive(false);
             sc.bones->SetLocalPosition({20, 0, 0});
             sc.muzzle->SetActive(true);
         },
         {22, 3, 7}, {22, 3, 7}},
        {"everything is off while the parents move (a pooled enemy)",
         [](Scene& sc) {
             // The follower may come back on before its skeleton does and must still end on the
             // bone. Beside, these calls switch the same object twice.
             sc.parent->SetActive(false);
             sc.holder->SetActive(false);
             sc.parent->SetPosition({0, 10, 0});
             sc.holder->SetActive(true);
             sc.parent->SetActive(true);
         },
         {12, 13, 7}, {12, 13, 7}},
        {"the skeleton goes away", [](Scene& sc) { sc.bones->Destroy(); }, {12, 3, 7}, {12, 3, 7}},
    };
    // Registered once outside the loops, since the registry keeps its data when each run's engine
    // is destroyed.
    SkeletonData other("plant_2");
    other.AddBone("bullet", {-1, 5, 0});
    SkeletonDataRegistry::Register(std::move(other));
    for (bool beside : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (beside ? " (beside)" : " (apart)"));
            Engine eng;
            Scene sc{};
            sc.parent = eng.CreateObject("parent");
            sc.bones = eng.CreateObject("plant", sc.parent);
            sc.bones->SetLocalPosition({10, 0, 0});
            auto* s = sc.bones->AddComponent<SkeletonAnimation>();
            s->SetSkeletonData("plant_1");
            sc.skeleton = s;
            sc.holder = beside ? sc.parent : eng.CreateObject("holder");
            sc.muzzle = eng.CreateObject("muzzle", sc.holder);
            sc.muzzle->SetLocalPosition({0, 0, 7});
            auto* f = sc.muzzle->AddComponent<BoneFollower>();
            f->SetSkeleton(s);
            f->SetBoneName("bullet");
            sc.follower = f;
            // The first four frames settle the follower on the bone; the next four let it stand
            // still, so that the move meets one already at rest.
            eng.RunFrames(4, kStep);
            EXPECT_EQ(sc.muzzle->Position(), Vec3(12, 3, 7));
            eng.RunFrames(4, kStep);
            c.move(sc);
            // A single tick: the new place must be right on the first frame after the move. The
            // two frames after it check that the follower doesn't slip back.
            eng.Tick(kStep);
            EXPECT_EQ(sc.muzzle->Position(), beside ? c.beside : c.apart);
            eng.RunFrames(2, kStep);
            EXPECT_EQ(sc.muzzle->Position(), beside ? c.beside : c.apart);
        }
    }
}

// Followers sleeping beside their skeleton hear of its moves until one of them goes away first.
TEST_F(SkeletonTest, FollowersAndTheirSkeletonMayGoAwayInAnyOrder) {
    Engine eng;
    Object* enemy = eng.CreateObject("enemy");
    Object* bones = eng.CreateObject("ske", enemy);
    auto* s = bones->AddComponent<SkeletonAnimation>();
    s->SetSkeletonData("plant_1");
    Object* aim = eng.CreateObject("aim", enemy);
    Object* hp = eng.CreateObject("hp", enemy);
    for (Object* o : {aim, hp}) {
        auto* f = o->AddComponent<BoneFollower>();
        f->SetSkeleton(s);
        f->SetBoneName("bullet");
    }
    eng.Tick(kStep);
    for (int i = 1; i <= 3; ++i) {  // the enemy walks; the followers go along, asleep
        enemy->SetPosition({float(i), 0, 0});
        eng.Tick(kStep);
        EXPECT_EQ(hp->Position(), Vec3(float(i) + 2, 3, 0));
        // Nothing updates, yet the position is right: the parent carries bone and follower alike,
        // so their offset doesn't change.
        EXPECT_EQ(eng.UpdatingComponentCount(), 0u);
    }
    // Only one of the two followers goes, so the skeleton's next move must wake hp and not reach
    // for aim.
    aim->Destroy();
    eng.Tick(kStep);
    bones->SetLocalPosition({10, 0, 0});
    EXPECT_EQ(eng.UpdatingComponentCount(), 1u);  // woken to follow once
    eng.Tick(kStep);
    // The enemy stands at 3, the skeleton 10 further on and the bone 2 beyond that: 3 + 10 + 2 =
    // 15.
    EXPECT_EQ(hp->Position(), Vec3(15, 3, 0));
    EXPECT_EQ(eng.UpdatingComponentCount(), 0u);
    bones->Destroy();
    eng.Tick(kStep);
    enemy->SetPosition({20, 0, 0});
    eng.RunFrames(2, kStep);
    // hp was left 12 from the enemy (15 - 3), so with the enemy at 20 it stands at 32.
    EXPECT_EQ(hp->Position(), Vec3(32, 3, 0));  // kept its last place under the enemy
}

TEST_F(SkeletonTest, CopiedFollowerFollowsTheCopiedSkeleton) {
    std::vector<std::string> seen;
    Engine eng;
    auto* s = Make(eng, seen);
    Object* muzzle = eng.CreateObject("muzzle", &s->GetObject());
    auto* f = muzzle->AddComponent<BoneFollower>();
    f->SetSkeleton(s);
    f->SetBoneName("bullet");
    Object* copy = eng.Instantiate(s->GetObject());
    auto* cf = copy->FindChild("muzzle")->GetComponent<BoneFollower>();
    // The copy's reference must point to the skeleton copied with it. Still tied to the source,
    // the copied muzzle would be drawn to (2, 3, 0) instead of moving to 102.
    EXPECT_EQ(cf->Skeleton(), copy->GetComponent<SkeletonPlayer>());
    copy->SetPosition({100, 0, 0});
    eng.Tick(kStep);
    EXPECT_EQ(copy->FindChild("muzzle")->Position(), Vec3(102, 3, 0));
}
