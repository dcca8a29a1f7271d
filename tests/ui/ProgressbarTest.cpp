/*
 * Checks the strip that counts booster uses and pays gems at the fifth. Tests drive it mainly
 * through its static hooks: OpenProgressBar chooses the booster kind and whether steps are
 * animated, SetPoint raises that kind's counter in the game data, and CloseProgressBar hides the
 * strip. Animated steps need engine time before their result can be checked, while unanimated ones
 * settle within the call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/GameData.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "support/HubKit.h"
#include "support/EventQueueKit.h"
#include "ui/Progressbar.h"

using engine::Vec3;

namespace {

constexpr int kReward = 7;

// The hub's scene and its strip with four markers, a reward icon and a pointer.
struct ProgressbarTest : ::testing::Test, hubkit::HubScene {
    Progressbar* bar = nullptr;
    engine::Object* strip = nullptr;
    engine::Object* reward = nullptr;
    engine::Object* arrow = nullptr;
    std::vector<engine::Object*> markers;
    engine::Vec3 arrowAt{};  // the pointer's place on a marker
    int callbacks = 0;

    ProgressbarTest() {
        res->GemReward.GemWatch5TimeAds = kReward;
        // The scene's strip, started with the scene (hooks in, strip hidden).
        bar = hub->Canvas->GetComponentInChildren<Progressbar>(true);
        strip = &bar->GetObject();
        for (auto& m : bar->unlocks) markers.push_back(m.Get());
        reward = bar->gemReward.Get();
        // A place away from the origin, so a payment shown from the icon can be told from one
        // shown from (0, 0).
        reward->SetPosition({30, 40, 0});
        arrow = bar->redArrow.Get();
        // Read before any step, because the arrow is later moved under other parents and must keep
        // this local place on each marker.
        arrowAt = arrow->LocalPosition();
        // The strip takes up its hooks when the scene starts, so a frame has to pass before a test
        // invokes them.
        eng.RunFrames(1);
    }

    GameData& gd() { return dm->GD(); }
    void Open(TypeBooster type, bool anim, bool visible) {
        Progressbar::OpenProgressBar.Invoke({5, 6, 0}, anim, type, [this] { ++callbacks; }, visible);
    }
    // Counts the gem earnings reported so far and checks source and amount of each on the way. A
    // wrong detail fails the test but does not stop the count.
    int GemEvents() const {
        int n = 0;
        for (const auto& e : eventkit::ResourceEvents())
            if (e.flow == "earn" && e.currency == "gem") {
                EXPECT_EQ(e.source, "PlayGame");
                EXPECT_EQ(e.sourceDetail, "UserBooster");
                EXPECT_EQ(e.amount, kReward);
                ++n;
            }
        return n;
    }
};

}  // namespace

TEST(ProgressbarRule, CounterStepsWrapsAndResets) {
    struct Case {
        int stored, raise;
        bool check;
        int expect;
    } cases[] = {
        {0, 1, false, 1}, {4, 1, false, 5}, {5, 1, false, 1},  // a counter left at 5 steps to 1, not 6
        {5, 0, true, 0},  {3, 0, true, 3},  {0, 0, true, 0},   // the reset empties only a full counter
        {2, 0, false, 2},                                       // a read
    };
    for (const auto& c : cases) {
        GameData gd;
        gd.buyAutoMerge = c.stored;
        EXPECT_EQ(Progressbar::GetPoint(gd, TypeBooster::OnAutoMerge, c.raise, c.check), c.expect);
        // The returned value and the stored one must agree: 4 raised by 1 returns 5 and leaves 5
        // in the data.
        EXPECT_EQ(gd.buyAutoMerge, c.expect);
    }
    GameData gd;
    EXPECT_EQ(Progressbar::GetPoint(gd, TypeBooster::unset, 1, false), 0);
    // A value outside the named kinds must be handled like unset, giving 0 instead of reaching
    // into some counter.
    EXPECT_EQ(Progressbar::GetPoint(gd, TypeBooster(42), 1, false), 0);  // unknown kind: no counter
}

TEST_F(ProgressbarTest, FiveAnimatedUsesPayOnceOnRealTimeAndTheStripComesBackEmpty) {
    dm->SetGem(0);
    Open(TypeBooster::OnAngry, true, true);
    EXPECT_TRUE(strip->ActiveSelf());
    EXPECT_EQ(bar->txtGemReward->GetText(), "X7");
    // Opening runs the callback once by itself, before any step.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(bar->imgProgressbar->Position(), (Vec3{5, 6, 0}));
    eng.SetTimeScale(0);  // a popup holds game time; the strip runs on real time
    for (int i = 1; i <= 4; ++i) {
        Progressbar::SetPoint.Invoke();
        eng.RunFor(0.2);
        EXPECT_EQ(gd().buyAngry, i);
        // The slider lags the counter by one: the first use stands at 0, the fourth at 3, and the
        // reward at 4.
        EXPECT_FLOAT_EQ(bar->SlideValue(), float(i - 1));
        EXPECT_EQ(arrow->Parent(), markers[size_t(i - 1)]);
        EXPECT_EQ(arrow->LocalPosition(), arrowAt);
        EXPECT_TRUE(markers[size_t(i - 1)]->ActiveSelf());
    }
    // One call from opening and four from the steps.
    EXPECT_EQ(callbacks, 5);  // each arrival before the reward runs the opener's callback
    EXPECT_EQ(dm->Gem(), 0);

    Progressbar::SetPoint.Invoke();
    // Long enough for the arrow to arrive, too short for the payment that follows 0.1 s later.
    eng.RunFor(0.15);
    EXPECT_EQ(arrow->Parent(), reward);
    EXPECT_EQ(gd().buyAngry, 5);
    eng.RunFor(0.1);  // paid 0.1 s after the arrival, strip closed meanwhile
    EXPECT_EQ(dm->Gem(), kReward);
    EXPECT_EQ(GemEvents(), 1);
    EXPECT_EQ(hub->ShowGemPos, (engine::Vec2{reward->Position().x, reward->Position().y}));  // from the reward icon
    // Payment and reset are separate steps: the gems are in, but the counter stays at 5 until the
    // strip comes back.
    EXPECT_EQ(gd().buyAngry, 5);
    eng.RunFor(0.3);
    EXPECT_EQ(gd().buyAngry, 0);
    EXPECT_TRUE(strip->ActiveSelf());  // reopened empty at the same place
    EXPECT_FALSE(arrow->ActiveSelf());
    for (auto* m : markers) EXPECT_FALSE(m->ActiveSelf());
    // The arrival at the reward makes no call, so the sixth comes from the reopening.
    EXPECT_EQ(callbacks, 6);

    Progressbar::SetPoint.Invoke();
    eng.RunFor(0.2);
    EXPECT_EQ(gd().buyAngry, 1);
    EXPECT_EQ(dm->Gem(), kReward);
    EXPECT_EQ(GemEvents(), 1);
}

TEST_F(ProgressbarTest, KindsCountSeparatelyAndAStepCountsForTheLastOpenedKind) {
    dm->SetGem(0);
    Open(TypeBooster::OnAngry, false, false);
    // Four steps here and one for the other kind make five in all. A shared counter would pay,
    // separate ones must not.
    for (int i = 0; i < 4; ++i) Progressbar::SetPoint.Invoke();
    Open(TypeBooster::OnDouble, false, false);
    Progressbar::SetPoint.Invoke();
    EXPECT_EQ(gd().buyAngry, 4);
    EXPECT_EQ(gd().buyDouble, 1);
    eng.RunFor(1);
    EXPECT_EQ(dm->Gem(), 0);
}

TEST_F(ProgressbarTest, HiddenUnanimatedFifthUsePaysAtOnceFromTheOrigin) {
    dm->SetGem(0);
    // One below full, so the single step that follows is the paying one.
    gd().buyFastGen = 4;
    Open(TypeBooster::OnFastGen, false, false);
    EXPECT_FALSE(strip->ActiveSelf());
    Progressbar::SetPoint.Invoke();
    EXPECT_EQ(dm->Gem(), kReward);
    EXPECT_EQ(hub->ShowGemPos, (engine::Vec2{0, 0}));
    EXPECT_EQ(gd().buyFastGen, 0);
    EXPECT_EQ(GemEvents(), 1);
}

TEST_F(ProgressbarTest, ACounterSavedFullShowsTheRewardAndStepsToOneWithoutPaying) {
    dm->SetGem(0);
    gd().buyGolden = 5;
    Open(TypeBooster::OnGolden, true, true);
    EXPECT_EQ(arrow->Parent(), reward);
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_FLOAT_EQ(bar->SlideValue(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(markers[size_t(i)]->ActiveSelf());
    // The counter goes from 5 to 1. Gems are paid for reaching five, not for leaving it, so a
    // counter loaded as full earns nothing more.
    Progressbar::SetPoint.Invoke();
    eng.RunFor(1);
    EXPECT_EQ(gd().buyGolden, 1);
    EXPECT_EQ(dm->Gem(), 0);
    EXPECT_EQ(arrow->Parent(), markers[0]);
}

TEST_F(ProgressbarTest, BeforeAnyOpenRequestAStepDoesNothing) {
    dm->SetGem(0);
    // A full copy is compared afterwards, so a change to any compared field would show, not just
    // one to a booster counter.
    const GameData before = gd();
    Progressbar::SetPoint.Invoke();
    eng.RunFor(1);
    EXPECT_EQ(gd(), before);
    EXPECT_EQ(dm->Gem(), 0);
    EXPECT_EQ(bar->Type(), TypeBooster::unset);
}

TEST_F(ProgressbarTest, AStripClosedBeforeTheAnimatedPaymentStaysClosedButIsReset) {
    dm->SetGem(0);
    gd().buyAutoMerge = 4;
    Open(TypeBooster::OnAutoMerge, true, true);
    Progressbar::SetPoint.Invoke();
    // Closing comes before any time has run, so the payment is still pending. It must go through
    // without reopening the strip.
    Progressbar::CloseProgressBar.Invoke();  // the popup closed at once
    eng.RunFor(1);
    EXPECT_EQ(dm->Gem(), kReward);
    EXPECT_EQ(gd().buyAutoMerge, 0);
    EXPECT_FALSE(strip->ActiveSelf());
}

TEST_F(ProgressbarTest, AStepCountsForTheKindOfTheLatestOpenRequestWhoeverStepsIt) {
    dm->SetGem(0);
    Open(TypeBooster::OnFairy, true, true);
    Open(TypeBooster::OnAngry, false, false);  // armed only, by a stored booster's use
    // Both counters are set after the requests, since a step works on the value stored at that
    // moment. Angry goes 3, 4, then 5 and is paid and emptied, while Fairy stays at 3.
    gd().buyAngry = 3;
    gd().buyFairy = 3;
    Progressbar::SetPoint.Invoke();
    EXPECT_EQ(gd().buyAngry, 4);
    EXPECT_EQ(gd().buyFairy, 3);
    Progressbar::SetPoint.Invoke();  // fifth: paid at once, counter emptied
    EXPECT_EQ(dm->Gem(), kReward);
    EXPECT_EQ(gd().buyAngry, 0);
    EXPECT_EQ(gd().buyFairy, 3);
}

TEST_F(ProgressbarTest, TheRewardTextIsReadAgainOnEveryEnable) {
    Open(TypeBooster::OnAngry, false, true);
    EXPECT_EQ(bar->txtGemReward->GetText(), "X7");
    // The strip has to be hidden first: the text is read when the object is enabled, and one that
    // is already active is not enabled again.
    Progressbar::CloseProgressBar.Invoke();
    res->GemReward.GemWatch5TimeAds = 9;
    Open(TypeBooster::OnAngry, false, true);
    EXPECT_EQ(bar->txtGemReward->GetText(), "X9");
}

TEST_F(ProgressbarTest, AfterTheStripIsGoneTheHooksReachNothing) {
    dm->SetGem(0);
    // With 4 stored, a step that still got through would both pay and change the counter, so
    // either check would catch it.
    gd().buyAngry = 4;
    Open(TypeBooster::OnAngry, false, false);
    eng.Destroy(strip);
    eng.RunFrames(1);
    Progressbar::SetPoint.Invoke();
    Progressbar::OpenProgressBar.Invoke({}, true, TypeBooster::OnAngry, nullptr, true);
    Progressbar::CloseProgressBar.Invoke();
    EXPECT_EQ(gd().buyAngry, 4);
    EXPECT_EQ(dm->Gem(), 0);
}

TEST_F(ProgressbarTest, TheCounterRuleReadsTheKindOfTheLastOpenRequest) {
    EXPECT_EQ(bar->GetPoint(1, false), 0);  // unset: no counter, nothing stored
    gd().buyDouble = 5;
    Open(TypeBooster::OnDouble, false, false);
    // Raising by 0 without the check is a plain read and leaves the full counter at 5. The same
    // call with the check empties it.
    EXPECT_EQ(bar->GetPoint(0, false), 5);
    EXPECT_EQ(bar->GetPoint(0, true), 0);
    EXPECT_EQ(gd().buyDouble, 0);
    EXPECT_EQ(gd().buyAngry, 0);
}
