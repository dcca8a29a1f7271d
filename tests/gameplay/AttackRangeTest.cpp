/*
 * Covers the attack range of a slot: the angle helper, the ellipse that decides what is in reach,
 * and the ring drawn while the range is shown. The ellipse takes its size from the shared resource
 * when its component starts, so a test sets the configuration first, then creates a slot and lets
 * a frame run. The ring test works on an engine of its own and follows the angle written to the
 * material over game time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "gameplay/Angle.h"
#include "gameplay/AttackRangeAnimation.h"
#include "gameplay/EllipseRange.h"

using engine::Engine;
using engine::Vec3;

// The direction table runs on the studio library's CalculateAngle (tests_foundation); here only
// that Angle reads radians as degrees and hands directions to that one rule.
TEST(AngleTest, ReadsRadiansAsDegreesAndTurnsDirectionsByTheLibraryRule) {
    EXPECT_FLOAT_EQ(Angle(3.14159265f).AngleDegrees(), 180);
    EXPECT_FLOAT_EQ(Angle(0).AngleDegrees(), 0);
    EXPECT_NEAR(Angle::CalculateAngle({1, 1}), -45, 1e-3f);
    EXPECT_NEAR(Angle::CalculateAngle({-1, -1}), 135, 1e-3f);
}

namespace {

struct RangeTest : ::testing::Test {
    Engine eng;
    GamePlayResource* res = nullptr;

    void SetUp() override {
        eng.BeginBuild();
        res = eng.CreateObject("GamePlayResource")->AddComponent<GamePlayResource>();
        // Switched off before the build ends, so here it only holds the configuration the tests
        // fill in.
        res->SetEnabled(false);
        eng.EndBuild();
    }
    // Set attackRangeConfig before calling this: the size is read during the one frame run here,
    // and a later change is not what these tests measure.
    EllipseRange* Slot(Vec3 at = {500, 500, 0}) {
        engine::Object* o = eng.CreateObject("Slot");
        o->SetPosition(at);
        auto* r = o->AddComponent<EllipseRange>();
        eng.RunFrames(1);  // starts: sized by the configuration
        return r;
    }
};

}  // namespace

TEST_F(RangeTest, ConfigurationSizesTheEllipse) {
    // The configuration lists the vertical size first, so {900, 1300} is 1300 wide and 900 high.
    // The multiplier scales both: 1300 * 1.2 = 1560 and 900 * 1.2 = 1080. A size of 0 falls back
    // to 1300 or 900, and a multiplier of 0 counts as 1.
    struct Case {
        AttackRange cfg;
        float width, height;
    };
    for (const Case& k : {Case{{900, 1300, 1}, 1300, 900}, Case{{900, 1300, 1.2f}, 1560, 1080},
                          Case{{900, 0, 1}, 1300, 900}, Case{{0, 1000, 1}, 1000, 900}, Case{{800, 1200, 0}, 1200, 800}}) {
        res->attackRangeConfig = k.cfg;
        EllipseRange* r = Slot();
        EXPECT_FLOAT_EQ(r->width, k.width) << k.cfg.baseHorizontal << " x " << k.cfg.multiflyer;
        EXPECT_FLOAT_EQ(r->height, k.height) << k.cfg.baseVertical << " x " << k.cfg.multiflyer;
    }
}

TEST_F(RangeTest, TheBoundaryCountsAsInside) {
    // The ellipse is 1300 by 900, so the half axes are 650 and 450. A point is inside when
    // (dx/650)^2 + (dy/450)^2 is at most 1.
    EllipseRange* r = Slot({500, 500, 0});
    EXPECT_TRUE(r->Contains({500 + 650, 500, 0}));
    EXPECT_FALSE(r->Contains({500 + 650, 501, 0}));
    EXPECT_TRUE(r->Contains({500, 500 - 450, 0}));
    EXPECT_FALSE(r->Contains({500, 500 + 451, 0}));
    EXPECT_TRUE(r->Contains({500 - 400, 500 + 300, 7}));  // 0.3787 + 0.4444: inside; z plays no part
    EXPECT_FALSE(r->Contains({500 - 500, 500 + 300, 0}));  // 0.5917 + 0.4444
}

TEST_F(RangeTest, WorldSizedEllipseFollowsTheSlotScale) {
    EllipseRange* r = Slot({0, 0, 0});
    // Doubling the scale moves the right edge from 650 to 1300.
    r->GetObject().SetLocalScale({2, 2, 1});
    EXPECT_TRUE(r->Contains({1300, 0, 0}));  // interface units: the ellipse grows with the slot
    r->sizeIsUIUnits = false;
    EXPECT_TRUE(r->Contains({650, 0, 0}));   // world units: the same size whatever the scale
    EXPECT_FALSE(r->Contains({700, 0, 0}));
}

TEST(AttackRangeAnimationTest, RingTurnsEveryFiveSecondsFromZeroEachTimeItShows) {
    Engine eng;
    auto shared = std::make_shared<engine::Material>("Ring");
    engine::Object* ring = eng.CreateObject("Ring");
    // Hidden while it is put together, so the image is already assigned when the ring is first
    // shown.
    ring->SetActive(false);
    auto* img = ring->AddComponent<engine::Image>();
    img->SetMaterial(shared);
    auto* anim = ring->AddComponent<AttackRangeAnimation>();
    anim->img = img;

    ring->SetActive(true);
    ASSERT_TRUE(anim->mat);
    EXPECT_NE(anim->mat, shared);  // a private copy: other rings keep theirs
    EXPECT_EQ(img->GetMaterial(), anim->mat);
    eng.RunFor(2.5);
    // Half of a five-second turn. At 72 degrees a second, the tolerance of 4 allows for about 0.05
    // s of frame timing.
    EXPECT_NEAR(anim->mat->GetFloat("_Angle"), 180, 4);
    eng.RunFor(3);
    EXPECT_NEAR(anim->mat->GetFloat("_Angle"), 36, 4);  // started over at 0 after the turn
    EXPECT_FALSE(shared->HasFloat("_Angle"));

    ring->SetActive(false);
    auto* first = anim->mat.get();
    ring->SetActive(true);
    EXPECT_EQ(anim->mat.get(), first);  // copied once only
    EXPECT_FLOAT_EQ(anim->mat->GetFloat("_Angle"), 0);
    eng.RunFor(1.25);
    EXPECT_NEAR(anim->mat->GetFloat("_Angle"), 90, 4);
}
