/*
 * Drives the mission panel in a test hub scene: a test writes mission or achievement records into
 * the player data, opens the panel, then reads the rows' labels, buttons and order and presses
 * them through OnClaim. Gems, gold and achievement progress start at zero in every test, so a
 * balance read later is exactly what was paid out. Records are written before OnOpen. Where a test
 * reopens the panel, it closes it first and lets a second pass.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DailyMissionPlayerData.h"
#include "data/DataManager.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/ToolHelper.h"
#include "support/HubKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/AchievementItem.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/MissionPanel.h"

namespace {

// Mission records of the built-in table: 0 "login" (gems 5, need 1), 1 "free gem" (gems 10,
// need 1), 6 "merge" (gold, need 30), 7 "win" (gems 15, need 3).
DailyMissionPlayerData Mission(int id, int quantity, bool done, bool claim) {
    // Done and Claim are set as given and not derived from the quantity, so a record can have its
    // need reached and still count as not done.
    DailyMissionPlayerData m(id);
    m.quantity_ = quantity;
    m.Done = done;
    m.Claim = claim;
    return m;
}

struct MissionTest : ::testing::Test, hubkit::HubScene {
    MissionPanel* panel = nullptr;
    void SetUp() override {
        panel = eng.FindObjectOfType<MissionPanel>(true);
        gd().Gem = 0;
        gd().Gold = 0;
        gd().Achievement = {};
    }
    GameData& gd() { return dm->GD(); }
    // Texts come in the order of panel->DailyMissions, so comparing the whole list checks the
    // sorting as well as the numbers.
    std::vector<std::string> ProgressTexts() const {
        std::vector<std::string> out;
        for (auto& row : panel->DailyMissions) out.push_back(row->TxtProcess->GetText());
        return out;
    }
    // An empty handle counts as not shown, and only the object's own flag is read, so a hidden
    // parent makes no difference here.
    static bool Shown(const engine::Handle<ScaleButton>& b) { return b && b->GetObject().ActiveSelf(); }
    static bool Shown(const engine::Handle<engine::Object>& o) { return o && o->ActiveSelf(); }
    // Finds a row by request and, for plant rows, by the plant id it stands at. Returns null when
    // nothing matches.
    AchievementItem* Row(AchievementRequest r, int line = 0) const {
        for (auto& row : panel->Achievements)
            if (row->Request == r && row->AchieGetPlantID == line) return row.Get();
        return nullptr;
    }
};

}  // namespace

TEST_F(MissionTest, ClaimableMissionsComeFirstAndClaimedOnesLast) {
    // The records go in unsorted. The one done but unclaimed comes first (1/1), then the open ones
    // as 20/30, 10/30, 1/3, then the claimed one. 10/30 and 1/3 are the same share and come out in
    // the order given.
    gd().DailyMission = {Mission(6, 10, false, false), Mission(7, 1, false, false), Mission(0, 1, true, false),
                         Mission(1, 1, true, true), Mission(6, 20, false, false)};
    panel->OnOpen();
    EXPECT_EQ(ProgressTexts(), (std::vector<std::string>{"1/1", "20/30", "10/30", "1/3", "1/1"}));
    const auto& first = panel->DailyMissions.front();
    const auto& last = panel->DailyMissions.back();
    EXPECT_TRUE(Shown(first->BtnClaim));
    EXPECT_FALSE(Shown(first->BtnGo));
    EXPECT_TRUE(Shown(panel->DailyMissions[1]->BtnGo));
    EXPECT_TRUE(Shown(last->GOClear));  // claimed: the mark, neither button
    EXPECT_FALSE(Shown(last->BtnClaim));
    EXPECT_FALSE(Shown(last->BtnGo));
    EXPECT_TRUE(panel->BtnTabMission->Noti->ActiveSelf());
    EXPECT_FALSE(Shown(panel->GOAllQuestFinished));
}

TEST_F(MissionTest, AMissionPaysOnceWhenDoneAndTheDotGoesOnTheNextOpening) {
    // Four untouched "win" missions fill the list to five, so the login mission is the one row
    // that can pay.
    gd().DailyMission = {Mission(0, 1, true, false), Mission(7, 0, false, false), Mission(7, 0, false, false),
                         Mission(7, 0, false, false), Mission(7, 0, false, false)};
    panel->OnOpen();
    DailyMissionItem* done = panel->DailyMissions[0].Get();
    DailyMissionItem* open = panel->DailyMissions[1].Get();
    EXPECT_EQ(done->TxtRewardQty->GetText(), "+5");
    open->OnClaim();  // not done: nothing
    EXPECT_EQ(gd().Gem, 0);
    done->OnClaim();
    EXPECT_EQ(gd().Gem, 5);
    // The claim is written to the player's record, not just to the row, so it still holds after
    // reopening.
    EXPECT_TRUE(gd().DailyMission[0].Claim);
    EXPECT_TRUE(Shown(done->GOClear));
    done->OnClaim();  // claimed already: nothing more
    EXPECT_EQ(gd().Gem, 5);
    EXPECT_TRUE(panel->BtnTabMission->Noti->ActiveSelf());  // the dot waits for the next opening
    panel->OnClose();
    eng.RunFor(1);
    panel->OnOpen();
    EXPECT_FALSE(panel->BtnTabMission->Noti->ActiveSelf());
}

TEST_F(MissionTest, TheAllDoneMarkNeedsEveryMission) {
    for (int done : {4, 5}) {
        gd().DailyMission.clear();
        // Every record has quantity 1 of 1 and is unclaimed, so the Done flag alone decides. With
        // done = 4 the record at i = 4 stays open and the mark must be missing.
        for (int i = 0; i < 5; ++i) gd().DailyMission.push_back(Mission(0, 1, i < done, false));
        panel->OnOpen();
        EXPECT_EQ(Shown(panel->GOAllQuestFinished), done == 5) << done;
        panel->OnClose();
        eng.RunFor(1);
    }
}

TEST_F(MissionTest, AGoldMissionPaysHalfTheShopPlantsCurrentPrice) {
    gd().DailyMission = {Mission(6, 30, true, false), Mission(7, 0, false, false), Mission(7, 0, false, false),
                         Mission(7, 0, false, false), Mission(7, 0, false, false)};
    panel->OnOpen();
    DailyMissionItem* row = panel->DailyMissions[0].Get();
    const double before = row->reward;
    EXPECT_GT(before, 0);
    // The amount depends on the plant tables, so the label is checked against the row's own reward
    // put through the formatter, not against a fixed number.
    EXPECT_EQ(row->TxtRewardQty->GetText(), "+" + Tallwick::Tools::ToolHelper::FormatDouble(before));
    panel->OnClose();
    eng.RunFor(1);
    gd().PlantBuyCount[size_t(dm->ShopLevelPlant())] += 3;  // the shop plant got dearer
    panel->OnOpen();
    // The row is fetched again because opening sets up the list anew, and an older pointer need
    // not be the first row any more.
    row = panel->DailyMissions[0].Get();
    EXPECT_GT(row->reward, before);
    // Taken before the claim, so the payout is compared with what the player was shown. Gold
    // starts at 0.
    const double shown = row->reward;
    row->OnClaim();
    EXPECT_DOUBLE_EQ(gd().Gold, shown);
}

TEST_F(MissionTest, ReopeningAfterTheAchievementTabShowsTheMissions) {
    gd().DailyMission = std::vector<DailyMissionPlayerData>(5, Mission(7, 0, false, false));
    panel->OnOpen();
    panel->OnTabAchievement();
    EXPECT_TRUE(Shown(panel->GOTabAchievement));
    EXPECT_FALSE(Shown(panel->GOTabDailyMission));
    panel->OnClose();
    eng.RunFor(1);
    panel->OnOpen();
    EXPECT_TRUE(Shown(panel->GOTabDailyMission));
    EXPECT_FALSE(Shown(panel->GOTabAchievement));
}

TEST_F(MissionTest, AnAchievementStepPaysOnceAndTheLineMovesOn) {
    gd().DailyMission = std::vector<DailyMissionPlayerData>(5, Mission(7, 0, false, false));
    // Two steps: reach 5 for 20 gems, then 10 for 30 gems. The table has to be in place before the
    // panel opens.
    res->AchievementDatabase.AchieKillMiniBoss = {3, {5, 10}, {20, 30}};
    // 6 passes the first target but not the second, so exactly one claim is due.
    gd().Achievement.ProgressKillMiniBoss.Quantity = 6;
    panel->OnOpen();
    AchievementItem* row = Row(AchievementRequest::KillMiniBoss);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TxtProgress->GetText(), "6/5");
    EXPECT_EQ(row->TxtRewardQty->GetText(), "+20");
    EXPECT_TRUE(Shown(row->BtnClaim));
    EXPECT_EQ(row->GetObject().SiblingIndex(), 0);  // claimable rows first
    EXPECT_TRUE(panel->BtnTabAchie->Noti->ActiveSelf());

    row->OnClaim();
    EXPECT_EQ(gd().Gem, 20);
    EXPECT_EQ(gd().Achievement.AchieKillMiniBossID, 1);
    EXPECT_EQ(gd().Achievement.ProgressKillMiniBoss.Quantity, 6);  // the count stays
    EXPECT_EQ(row->TxtProgress->GetText(), "6/10");
    EXPECT_EQ(row->TxtRewardQty->GetText(), "+30");
    EXPECT_FALSE(Shown(row->BtnClaim));
    // The row now stands at 6 of 10, so this press must pay nothing.
    row->OnClaim();
    EXPECT_EQ(gd().Gem, 20);

    // The line's last step claimed: nothing left to reach, nothing to claim again.
    gd().Achievement.ProgressKillMiniBoss.Quantity = 10;
    // The count was changed directly in the data, so the row has to be set up again to see it.
    // Passing None leaves the row on its mini boss line, as the next claim shows by paying that
    // line's second reward: 20 + 30 = 50.
    row->SetupData(AchievementRequest::None, false);
    row->OnClaim();
    EXPECT_EQ(gd().Gem, 50);
    row->OnClaim();
    EXPECT_EQ(gd().Gem, 50);
    // With both steps claimed there is no further target, so it reads 0 while the count stays at
    // 10.
    EXPECT_EQ(row->TxtProgress->GetText(), "10/0");
    EXPECT_FALSE(Shown(row->BtnClaim));
}

TEST_F(MissionTest, APlantLineMovesToTheNextPlantAfterItsLastStar) {
    gd().DailyMission = std::vector<DailyMissionPlayerData>(5, Mission(7, 0, false, false));
    auto& plants = res->AchievementDatabase.AchieGetPlant;
    // One plant with two stars: count 1 pays 5 gems, count 2 pays 6.
    plants.Quantity = {{1, 2}};
    plants.Reward = {{5, 6}};
    gd().Achievement.AchieGetPlantID1 = 0;
    // A count of 2 covers both stars, so the two claims can follow each other without new
    // progress.
    gd().Achievement.ProgressAchieGetPlant1.Quantity = 2;
    panel->OnOpen();
    AchievementItem* row = Row(AchievementRequest::GetPlant, 0);
    ASSERT_NE(row, nullptr);
    row->OnClaim();  // the first star
    EXPECT_EQ(gd().Gem, 5);
    EXPECT_EQ(gd().Achievement.AchieGetPlantStar1, 1);
    row->OnClaim();  // the second and last: the line moves to the next plant id
    EXPECT_EQ(gd().Gem, 11);
    EXPECT_EQ(gd().Achievement.AchieGetPlantHighestID, 3);
    // The line goes from plant id 0 to 3, the same value as the highest id after the claim, and
    // not to 1. Star and progress start over for the new plant.
    EXPECT_EQ(gd().Achievement.AchieGetPlantID1, 3);
    EXPECT_EQ(gd().Achievement.AchieGetPlantStar1, 0);
    EXPECT_EQ(gd().Achievement.ProgressAchieGetPlant1, AchievementProgressPlayerData{});
}

TEST_F(MissionTest, StageAndSlotRowsReadOneOfOne) {
    gd().DailyMission = std::vector<DailyMissionPlayerData>(5, Mission(7, 0, false, false));
    res->AchievementDatabase.AchieVictoryStage = {1, {10}, {5}};
    gd().Achievement.ProgressVictoryStage.Quantity = 4;
    panel->OnOpen();
    // Neither the stored count 4 nor the table's 10 reaches the label: these rows read out of one.
    EXPECT_EQ(Row(AchievementRequest::VictoryStage)->TxtProgress->GetText(), "1/1");
    EXPECT_EQ(Row(AchievementRequest::UnlockSlot)->TxtProgress->GetText(), "0/1");
    EXPECT_FALSE(panel->BtnTabAchie->Noti->ActiveSelf());
}
