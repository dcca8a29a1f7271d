/*
 * Checks the icons that fly from one point to another when the hub's SpawnSomething is called: one
 * leaves per frame, each reports its landing, and a final callback runs once after them all. The
 * fixture records both callbacks against its own frame counter, so tests step the engine through
 * Frames to keep the two in line. Besides normal flights, the tests cover odd speeds, icons
 * removed on the way, a template set to null and an inactive hub, where the callbacks must still
 * come.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/SmartPool.h"
#include "support/HubKit.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {

struct SpawnableItemTest : ::testing::Test, hubkit::HubScene {
    std::vector<int> landings;  // frame of each landing
    int ends = 0;
    int endFrame = -1;
    int frame = 0;

    // The callbacks capture the fixture, so landings, ends and endFrame describe all flights since
    // the test last reset them.
    void Fly(int qty, float speed, Vec2 from, Vec2 to, bool show = true, bool particle = false) {
        hub->SpawnSomething(
            "coin", qty, speed, from, to,
            [this] {
                ++ends;
                endFrame = frame;
            },
            [this] { landings.push_back(frame); }, show, particle);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the engine runs, so a callback records the number of the frame it
            // runs in.
            ++frame;
            eng.RunFrames(1);
        }
    }
};

}  // namespace

TEST(SpawnableItem, QuadraticBezierPoint) {
    const Vec3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 0};
    struct Case {
        float t;
        Vec3 expected;
    };
    // At t = 0.25 the middle point weighs 2 * 0.75 * 0.25 = 0.375 and the end point 0.0625: x is
    // 0.75 + 0.25 = 1 and y is 1.5.
    const Case cases[] = {{0, p0}, {1, p2}, {0.5f, {2, 2, 0}}, {0.25f, {1, 1.5f, 0}}};
    for (const Case& c : cases) {
        const Vec3 p = SpawnableItem::CalculateQuadraticBezierPoint(c.t, p0, p1, p2);
        EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.t;
        EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.t;
    }
}

TEST_F(SpawnableItemTest, NoIconsEndOneFrameLater) {
    Fly(0, 1.5f, {0, 0}, {3, 3});
    // The end callback must not run inside the call itself, even when there is nothing to fly.
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(landings.empty());
}

TEST_F(SpawnableItemTest, IconsLeaveOneAFrameLandInTurnAndGoBackToThePool) {
    Fly(4, 1.5f, {0, -5}, {3, 6});
    // The first icon leaves within the call, so four icons need just three more frames to be in
    // the air.
    EXPECT_EQ(IconsInFlight(), 1);
    Frames(1);
    EXPECT_EQ(IconsInFlight(), 2);
    Frames(2);
    EXPECT_EQ(IconsInFlight(), 4);
    ASSERT_EQ(flyLayer->ChildCount(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        engine::Object* icon = flyLayer->Child(i);
        auto* item = icon->GetComponent<SpawnableItem>();
        EXPECT_EQ(item->Img->Sprite(), "coin");
        EXPECT_EQ(item->Img->GetColor(), engine::Color::White());
        EXPECT_FALSE(item->Particle->ActiveSelf());
        EXPECT_EQ(icon->LocalScale(), (Vec3{1, 1, 1}));
    }

    Frames(120);
    ASSERT_EQ(landings.size(), 4u);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(endFrame, landings.back());  // one frame after the last landing
    for (size_t i = 1; i < landings.size(); ++i) EXPECT_LE(landings[i] - landings[i - 1], 6);
    EXPECT_EQ(IconsInFlight(), 0);

    // The pool hands the same icons out again.
    const size_t made = flyLayer->ChildCount();
    // Landed icons stay in the layer as inactive children; a second flight of two must reuse them
    // and leave the child count as it was.
    Fly(2, 1.5f, {0, 0}, {1, 1});
    Frames(60);
    EXPECT_EQ(flyLayer->ChildCount(), made);
}

TEST_F(SpawnableItemTest, HiddenAndTrailFlightsStillLand) {
    Fly(2, 1.5f, {0, 0}, {2, 5}, false, true);
    engine::Object* icon = flyLayer->Child(0);
    auto* item = icon->GetComponent<SpawnableItem>();
    // Hiding works through a zero scale and the trail through a transparent image, so the object
    // stays active in both cases and its flight goes on.
    EXPECT_EQ(icon->LocalScale(), (Vec3{0, 0, 0}));
    EXPECT_TRUE(item->Particle->ActiveSelf());
    EXPECT_EQ(item->Img->GetColor(), (engine::Color{1, 1, 1, 0}));
    Frames(120);
    EXPECT_EQ(landings.size(), 2u);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpawnableItemTest, FlightsAreCountedInFramesAndGoOnWhileGameTimeStands) {
    eng.SetTimeScale(0);
    Fly(1, 1.5f, {0, 0}, {0, 8});
    Frames(30);
    EXPECT_TRUE(landings.empty());  // the curve alone takes about 34 frames at speed 1.5
    // At speed 0.5 the curve takes 100 steps, so a step is 0.01; at 1.5 it is 0.03, which gives 34
    // steps. With the burst before it, the flight fits into 60 frames.
    Frames(30);
    EXPECT_EQ(landings.size(), 1u);
}

TEST_F(SpawnableItemTest, AnIconLandsAsSoonAsItIsNearTheTargetBeforeTheCurveEnds) {
    // At speed 0.5 the curve would need 100 steps to reach its end; the last stretch of it lies
    // within the landing distance, so the icon lands a few steps early, short of the target.
    const Vec2 to{4, 3};
    // A negative value means not landed yet. The callback writes to this local, so the loop below
    // waits for the landing, with a limit of 400 frames so that a failure ends the test.
    float landedAt = -1;
    int waited = 0;
    hub->SpawnSomething("gem", 1, 0.5f, {0, 0}, to, nullptr, [&] {
        const Vec3 p = flyLayer->Child(0)->Position();
        landedAt = Vec2::Distance({p.x, p.y}, to);
    });
    for (; landedAt < 0 && waited < 400; ++waited) Frames(1);
    ASSERT_GE(landedAt, 0.f);
    EXPECT_LE(landedAt, SpawnableItem::LandReach);
    EXPECT_GT(landedAt, 0.01f);  // not placed on the target itself (t stayed below 1)
    // Burst (at most ~8 frames at 0.1 a step) plus fewer than the 101 curve steps to t = 1.
    EXPECT_LT(waited, 8 + 101);
}

TEST_F(SpawnableItemTest, EveryFlightEndsWhateverItsSpeed) {
    // A step that jumps past the landing distance, no speed at all, and a broken speed.
    const float speeds[] = {60, 1000, 0, -3, std::numeric_limits<float>::quiet_NaN(), 0.01f};
    for (float speed : speeds) {
        landings.clear();
        ends = 0;
        Fly(1, speed, {0, 0}, {6, -7});
        // Icons of earlier rounds are still in the layer but inactive, so the active one belongs
        // to this round. It stays null if the flight is already over.
        engine::Object* icon = nullptr;
        for (size_t i = 0; i < flyLayer->ChildCount(); ++i)
            if (flyLayer->Child(i)->ActiveSelf()) icon = flyLayer->Child(i);
        // Speed 0.01 moves 0.0002 a step and needs about 5000 steps, hence 8000 frames.
        // Comparisons with NaN are false, so that speed gets the short limit, as do 0 and -3.
        const bool slow = speed > 0 && speed < 0.1f;
        Frames(slow ? 8000 : 10);
        EXPECT_EQ(landings.size(), 1u) << speed;
        EXPECT_EQ(ends, 1) << speed;
        if (icon) {
            EXPECT_FALSE(icon->ActiveSelf()) << speed;
        }
    }
}

TEST_F(SpawnableItemTest, AnIconTakenAwayMidFlightStillCountsAsLanded) {
    Fly(2, 1.5f, {0, 0}, {5, 5});
    Frames(3);
    engine::Object* first = flyLayer->Child(0);
    // One icon goes back to the pool and the other is destroyed, so the flight has to cope with
    // both an inactive and a dead object.
    Tallwick::Tools::SmartPool::Instance()->Despawn(first);  // other code hides it
    eng.Destroy(flyLayer->Child(1));
    Frames(3);
    EXPECT_EQ(landings.size(), 2u);
    Frames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(SpawnableItemTest, WithoutATemplateEveryLandingStillRuns) {
    // Without an icon to show, the landings and the end must still run, since callers may hang
    // their own steps on them.
    res->PfSpawnableItem = nullptr;
    Log::Clear();
    Fly(3, 1.5f, {0, 0}, {1, 1});
    Frames(5);
    EXPECT_EQ(landings.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Log::Count("no flying icon template"), 1u);
    Fly(2, 1.5f, {0, 0}, {1, 1});
    Frames(5);
    EXPECT_EQ(Log::Count("no flying icon template"), 1u);  // said once
}

TEST_F(SpawnableItemTest, AnInactiveHubLandsEverythingAtOnce) {
    hub->GetObject().SetActive(false);
    Log::Clear();
    Fly(3, 1.5f, {0, 0}, {1, 1});
    // No frame is run here: all callbacks have to come within the call.
    EXPECT_EQ(landings.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(Log::Contains("inactive hub"));
}

TEST_F(SpawnableItemTest, ACopiedIconKeepsItsOwnParts) {
    engine::Object* copy = eng.Instantiate(*iconTemplate, {0, 0, 0});
    auto* item = copy->GetComponent<SpawnableItem>();
    auto* original = iconTemplate->GetComponent<SpawnableItem>();
    // The copy's references must point at its own image and trail; otherwise a flight would
    // recolour the template's parts.
    EXPECT_NE(item->Img.Get(), original->Img.Get());
    EXPECT_NE(item->Particle.Get(), original->Particle.Get());
    EXPECT_TRUE(item->Particle->IsChildOf(copy));
}
