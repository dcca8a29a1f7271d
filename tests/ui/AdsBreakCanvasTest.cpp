/*
 * Checks the curtain that covers the game before an interstitial. Init fades the panel in, plays
 * the character's animations, runs the given action after two seconds and accepts a closing tap
 * only a second and a half after that. Everything is timed on real time, since game time stands
 * still throughout. The last two tests go through AdsController, once with a curtain in the scene
 * and once without.
 */
#include "ui/AdsBreakCanvas.h"

#include <gtest/gtest.h>

#include "ads/AdsController.h"
#include "support/AdsKit.h"
#include "support/TempDataFolder.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonDataRegistry.h"
#include "engine/SkeletonGraphic.h"

namespace {

struct AdsBreakCanvasTest : ::testing::Test {
    // Declared before the engine, so the folder exists first and is removed last.
    TempDataFolder folder;  // the ad counter file goes here
    engine::Engine eng;
    AdsBreakCanvas* curtain = nullptr;
    engine::CanvasGroup* panel = nullptr;
    engine::SkeletonGraphic* character = nullptr;
    int actions = 0;

    AdsBreakCanvasTest() {
        engine::Log::Clear();
        // The skeleton is registered before SetSkeletonData asks for it by name. The 0.5 s of
        // "income" explain why "idleL" is expected at 0.52 s.
        engine::SkeletonData data("ads_break");
        data.AddAnimation("income", 0.5f).AddAnimation("idleL", 1.0f);
        engine::SkeletonDataRegistry::Register(std::move(data));

        engine::Object* root = eng.CreateObject("AdsBreakCanvas");
        curtain = root->AddComponent<AdsBreakCanvas>();
        engine::Object* p = eng.CreateObject("AdsBreakPanel", root);
        panel = p->AddComponent<engine::CanvasGroup>();
        engine::Object* c = eng.CreateObject("Character", p);
        character = c->AddComponent<engine::SkeletonGraphic>();
        character->SetSkeletonData("ads_break");
        curtain->AdsBreakPanel = panel;
        curtain->skeletonGraphic = character;
        // Puts the curtain in its closed state, so each test starts from a hidden panel.
        curtain->OnAdsClose();
        eng.SetTimeScale(0);  // the ad facade pauses play when it asks for an interstitial
    }
    ~AdsBreakCanvasTest() override { engine::SkeletonDataRegistry::Clear(); }

    bool PanelShown() const { return panel->GetObject().ActiveSelf(); }
};

TEST_F(AdsBreakCanvasTest, TheSequenceFadesInAnimatesThenShowsTheAdAndOnlyThenTakesTaps) {
    curtain->Init([this] { ++actions; });
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(panel->Alpha(), 0.f);
    EXPECT_TRUE(character->GetObject().ActiveSelf());
    EXPECT_EQ(character->CurrentAnimation(), "income");
    EXPECT_FALSE(character->IsLooping());

    eng.RunFor(0.32);
    EXPECT_FLOAT_EQ(panel->Alpha(), 1.f);
    eng.RunFor(0.2);  // 0.52 s
    EXPECT_EQ(character->CurrentAnimation(), "idleL");
    EXPECT_TRUE(character->IsLooping());

    eng.RunFor(1.45);  // 1.97 s
    EXPECT_EQ(actions, 0);
    curtain->OnCLickClose();  // taps are ignored during the sequence
    EXPECT_TRUE(PanelShown());
    // No action at 1.97 s and one at 2.02 s: the two checks close in on the two-second mark from
    // both sides.
    eng.RunFor(0.05);  // 2.02 s
    EXPECT_EQ(actions, 1);

    eng.RunFor(1.45);  // 3.47 s
    curtain->OnCLickClose();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(curtain->canClickClose);
    // The tap at 3.47 s was still ignored, so taps open up between there and 3.52 s.
    eng.RunFor(0.05);  // 3.52 s
    EXPECT_TRUE(curtain->canClickClose);
    // Game time hasn't moved at all, which shows that the whole sequence ran on real time.
    EXPECT_EQ(eng.GameTime(), 0.0);

    curtain->OnCLickClose();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(panel->Alpha(), 0.f);
    EXPECT_FALSE(character->GetObject().ActiveSelf());
    EXPECT_FALSE(curtain->canClickClose);

    // A second curtain starts over, taps ignored again.
    curtain->Init([this] { ++actions; });
    EXPECT_FALSE(curtain->canClickClose);
    eng.RunFor(1);
    curtain->OnCLickClose();
    EXPECT_TRUE(PanelShown());
    // 2.1 s into the second run, so its own action has come and the count goes from 1 to 2.
    eng.RunFor(1.1);
    EXPECT_EQ(actions, 2);
}

TEST_F(AdsBreakCanvasTest, ClosingEarlyDropsThePendingAdAndAFadeStillRunning) {
    curtain->Init([this] { ++actions; });
    eng.RunFor(0.1);
    curtain->OnAdsClose();
    // Well past the two seconds at which the action would have run. The alpha of 0 shows that the
    // interrupted fade no longer writes to the panel.
    eng.RunFor(5);
    EXPECT_EQ(actions, 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(panel->Alpha(), 0.f);
    EXPECT_FALSE(curtain->InSequence());
}

TEST_F(AdsBreakCanvasTest, AnActionThatClosesTheCurtainAtOnceEndsTheSequence) {
    // The action closes the curtain from inside its own sequence. By 4 s taps would have been
    // enabled, so a false flag means the rest was dropped.
    curtain->Init([this] {
        ++actions;
        curtain->OnAdsClose();
    });
    eng.RunFor(4);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(curtain->canClickClose);
}

TEST_F(AdsBreakCanvasTest, TheInterstitialIsShownThroughTheCurtainAndTheCurtainFallsAfterTheAd) {
    auto* ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
    adskit::SetInterstitialReady(*ads);
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    EXPECT_TRUE(PanelShown());
    // The ad waits for the curtain's action: none at 1.9 s, one at 2.05 s.
    eng.RunFor(1.9);
    EXPECT_EQ(adskit::InterstitialShows(*ads), 0);
    eng.RunFor(0.15);
    EXPECT_EQ(adskit::InterstitialShows(*ads), 1);
    EXPECT_EQ(eng.TimeScale(), 0.f);
    adskit::FinishInterstitial(*ads);  // the ad closed
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(closed, 1);
}

TEST(AdsBreakCanvasAbsentTest, WithoutTheCurtainTheInterstitialIsShownAtOnce) {
    TempDataFolder folder;
    engine::Engine eng;
    auto* ads = eng.CreateObject("AdsController")->AddComponent<AdsController>();
    adskit::SetInterstitialReady(*ads);
    int closed = 0;
    ads->ShowInterstitial([&] { ++closed; });
    // No frame has been run, so the ad was shown within the call itself.
    EXPECT_EQ(adskit::InterstitialShows(*ads), 1);
    EXPECT_EQ(eng.TimeScale(), 0.f);
    adskit::FinishInterstitial(*ads);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(eng.TimeScale(), 1.f);  // no popup open: play resumes
}

}  // namespace
