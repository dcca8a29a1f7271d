#include <gtest/gtest.h>

#include "support/HubKit.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/UnlockChapterPanel.h"

namespace {

struct UnlockChapterTest : ::testing::Test, hubkit::HubScene {};

}  // namespace

TEST_F(UnlockChapterTest, HidesASecondAfterTheUnlockAndHandsBackToTheStageWonPopup) {
    auto* win = eng.CreateObject("ClaimWinPanel")->AddComponent<ClaimWinPanel>();
    hub->ClaimWinPanel = win;
    auto* panel = eng.CreateObject("UnlockChapterPanel")->AddComponent<UnlockChapterPanel>();
    panel->GetObject().SetActive(false);
    bool closed = false;
    eng.SetTimeScale(0);  // the stage-won popup holds game time: the animation runs on real time
    panel->SetupData([&closed] { closed = true; });
    EXPECT_TRUE(panel->GetObject().ActiveSelf());
    eng.RunFor(UnlockChapterPanel::UnlockAt - 0.05);
    EXPECT_FALSE(closed);
    eng.RunFor(0.1);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(win->ChainRunThisWin());
    eng.RunFor(UnlockChapterPanel::HideAt - UnlockChapterPanel::UnlockAt);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_TRUE(win->ChainRunThisWin());  // the stage-won popup goes on with its chain
    eng.SetTimeScale(1);
}
