/*
 * Drives the skills popup of a running match through draws, upgrades and unlock effects, and
 * checks the saved records, gem balance, reported events and texts that result. The tests prepare
 * state in the save data (m.gd()) and the game tables (m.res), then call the popup or its upgrade
 * window. A skill's position indexes both the saved records and the skill table, while its id
 * names the skill itself; TileOf and Position lead from one to the other. A draw normally takes
 * time, so most draw tests run the engine for two seconds before they read the outcome.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "analytics/RovaTracking.h"
#include "engine/Button.h"
#include "engine/Random.h"
#include "foundation/MessageManager.h"
#include "ui/popups/Skill.h"
#include "ui/SkillElement.h"
#include "ui/popups/SkillUpgrade.h"
#include "localization/Localization.h"
#include "support/MatchKit.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"
#include "support/EventQueueKit.h"
#include "ui/ScaleButton.h"
#include "ui/popups/FastGenPanel.h"

using engine::Engine;
using match_kit::Match;

namespace {

// A match with the bus (the boot scene's), the saved skills as a new player has them and the
// game's skills popup with its tiles, put in the order opposite to the table's so that set-up has
// to sort them.
struct SkillMatch : ::testing::Test {
    // Members are built in this order and destroyed in reverse: the match needs the engine, and
    // the data folder outlasts both.
    TempDataFolder folder;
    save_kit::ScopedClock clock;
    Engine eng;
    Match m{eng};
    MessageManager* bus = nullptr;
    Skill* popup = nullptr;
    engine::Object* upgradeTemplate = nullptr;

    void SetUp() override {
        // A fixed seed makes the random draws repeat from run to run, which the frequency checks
        // below rely on.
        engine::Random::Seed(7);
        eng.BeginBuild();
        bus = eng.CreateObject("Bus")->AddComponent<MessageManager>();
        eng.EndBuild();
        popup = m.ui->SkillPanel.Get();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(popup->skillElements.size(), m.res->SkillGames.size());
        // This happens before SetUpData, which has to bring the tiles back into table order for
        // positions to match the saved records.
        std::reverse(popup->skillElements.begin(), popup->skillElements.end());
        upgradeTemplate = popup->skillElements.front()->skillUpgradePrefab.Get();
        ASSERT_NE(upgradeTemplate, nullptr);
        // The records are pushed in table order, so a record's index equals its skill's position.
        // The weight is copied from the table because an unlock sets the saved one to 0.
        m.gd().skillInfor.clear();
        for (const auto& g : m.res->SkillGames) {
            m.gd().skillInfor.push_back({g.Id, 0, StateSkill::Lock});
            m.gd().skillInfor.back().percentUnlock = g.PercentUnlock;
        }
        ASSERT_TRUE(m.StartMatch());
        popup->SetUpData();
        popup->OnOpen();  // as the heads-up button opens it
    }
    SkillInfor& Saved(int position) { return m.gd().skillInfor[size_t(position)]; }
    // Returns null for an id without a tile; Position uses the result directly, so it must be
    // given an id that has one.
    SkillElement* TileOf(int id) {
        for (auto* e : popup->skillElements)
            if (e->id == id) return e;
        return nullptr;
    }
    int Position(int id) { return TileOf(id)->position; }
};

}  // namespace

TEST(SkillDrawWindows, EachTileIsBoundByItsOwnWeightAndThePreviousTilesNotTheRunningSum) {
    const std::vector<int> weights{0, 15, 10, 10, 12};
    const std::vector<int> list{1, 2, 3, 4};
    struct Case { int r; int pick; };
    // Windows: position 2 is 16..25, position 3 is 11..20, position 4 is 11..22; the first
    // matching entry of the list wins, and the list's first entry is reached only through the
    // weight of position 0.
    for (const Case c : {Case{1, -1}, Case{10, -1}, Case{11, 3}, Case{15, 3}, Case{16, 2}, Case{25, 2},
                         Case{26, -1}, Case{47, -1}}) {
        EXPECT_EQ(Skill::PickByWindow(list, weights, c.r), c.pick) << c.r;
    }
    // Position 0 still locked: rolls up to its weight take it.
    EXPECT_EQ(Skill::PickByWindow({0, 1}, {20, 15}, 20), 0);
    // Position 1's window starts just above the 20 of position 0 and runs from 21 to 35.
    EXPECT_EQ(Skill::PickByWindow({0, 1}, {20, 15}, 21), 1);
    // An empty list gives -1 as well, so callers see the same result as for a roll outside the
    // windows.
    EXPECT_EQ(Skill::PickByWindow({}, {}, 1), -1);
}

TEST_F(SkillMatch, TheFirstDrawIsFreeLandsOnTheFirstSkillAndReportsASpendOfZero) {
    EXPECT_EQ(popup->skillElements.front()->id, m.res->SkillGames.front().Id);  // sorted by IndexUnlock
    EXPECT_EQ(m.gpc->ListPercentUnlock.size(), 100u);
    m.gd().Gem = 5;
    // The event log may already hold entries, so the test counts how many the draw adds.
    const size_t sent = eventkit::ResourceEvents().size();
    popup->UnLockFreeNewSkill();
    EXPECT_TRUE(popup->Drawing());
    // Two seconds are enough for the draw to run to its end; the record is checked only after
    // that.
    eng.RunFor(2);
    EXPECT_FALSE(popup->Drawing());
    EXPECT_EQ(Saved(0).level, 1);
    EXPECT_EQ(Saved(0).stateSkill, StateSkill::Unlock);
    EXPECT_EQ(Saved(0).percentUnlock, 0);
    EXPECT_FLOAT_EQ(Saved(0).value, m.res->SkillGames[0].ValueLevel1);
    for (int i = 1; i < 9; ++i) EXPECT_EQ(Saved(i).stateSkill, StateSkill::Lock) << i;
    EXPECT_EQ(m.gd().indexUnlockSkill, 1);
    EXPECT_EQ(m.gd().Gem, 5);
    // The list's length is the sum of the saved weights: it falls from 100 to 80 when the drawn
    // skill's weight of 20 becomes 0.
    EXPECT_EQ(m.gpc->ListPercentUnlock.size(), 80u);
    // The draw's end is offered to the skill tutorial, which shows nothing.
    EXPECT_FALSE(m.tut->CurrentTut);
    EXPECT_FALSE(m.tut->TutContent->ActiveSelf());
    ASSERT_EQ(eventkit::ResourceEvents().size(), sent + 1);
    const auto e = eventkit::ResourceEvents().back();
    EXPECT_EQ(e.flow, "spend");
    EXPECT_EQ(e.currency, "gem");
    EXPECT_EQ(e.sourceDetail, "Skill");
    EXPECT_EQ(e.targetLevel, 1);  // stage 0, shown as 1
    EXPECT_EQ(e.amount, 0);
    // The price follows indexUnlockSkill, which is now 1, so the next draw costs the table's
    // second entry.
    EXPECT_EQ(popup->gemUnlockNewSkill, m.res->NeedGem.GemUnlockSkill[1]);
}

TEST_F(SkillMatch, APaidDrawTakesThePriceAndReportsIt) {
    // The free draw comes first so that the next one has a price from the table.
    popup->UnLockFreeNewSkill();
    eng.RunFor(2);
    m.gd().Gem = 100;
    // Read before the draw, because finishing a draw moves the price on to the next entry.
    const int price = popup->gemUnlockNewSkill;
    popup->UnlockNewSkill();
    eng.RunFor(2);
    EXPECT_EQ(m.gd().Gem, 100 - price);
    EXPECT_EQ(m.gd().indexUnlockSkill, 2);
    int unlocked = 0;
    for (auto& s : m.gd().skillInfor) unlocked += s.level == 1;
    EXPECT_EQ(unlocked, 2);
    ASSERT_FALSE(eventkit::ResourceEvents().empty());
    const auto e = eventkit::ResourceEvents().back();
    EXPECT_EQ(e.currency, "gem");
    EXPECT_EQ(e.sourceDetail, "Skill");
    EXPECT_EQ(e.amount, price);
}

TEST_F(SkillMatch, TooFewGemsOpenTheShopAndDrawNothing) {
    // With the index at 1 the button takes the second price, which a balance of 0 cannot cover.
    m.gd().indexUnlockSkill = 1;
    popup->CheckAndUpdateButtonUnLock();
    m.gd().Gem = 0;
    popup->UnlockNewSkill();
    EXPECT_FALSE(popup->Drawing());
}

TEST_F(SkillMatch, AWeightedDrawFollowsTheWindowsAndAllZeroWeightsPickEvenly) {
    // After the first skill: the drawn tiles' frequencies follow their windows.
    popup->SetUpSkillWhenUnlockComplete(0);
    m.gd().indexUnlockSkill = 1;
    // The list of positions open to a draw has to be rebuilt after the unlock, or position 0 would
    // still be in it.
    popup->SetListIndexForGatcha();
    const auto weights = Skill::Weights();
    const int s = int(m.gpc->ListPercentUnlock.size());
    std::map<int, int> expected;  // window hits per position, plus uniform leftovers
    int leftovers = 0;
    // Goes through each possible roll once. A roll that hits a window counts for that position;
    // the others are shared evenly over the list.
    for (int r = 1; r <= s; ++r) {
        const int p = Skill::PickByWindow(popup->listIndex, weights, r);
        if (p >= 0) ++expected[p]; else ++leftovers;
    }
    std::map<int, int> got;
    const int n = 20000;
    for (int i = 0; i < n; ++i) ++got[popup->ChoosenIndexSkill(popup->listIndex, true)];
    const double even = double(leftovers) / double(popup->listIndex.size());
    for (int p : popup->listIndex) {
        // With 80 rolls, a position with 10 window hits and an even share of 2 would be expected
        // in (10 + 2) / 80 of the draws, which is 3000 of 20000. The tolerance is 2% of all draws,
        // here 400.
        const double want = (expected[p] + even) / s * n;
        EXPECT_NEAR(got[p], want, n * 0.02) << p;
    }

    for (auto& rec : m.gd().skillInfor) rec.percentUnlock = 0;
    // The roll list is built from the saved weights, so it must be rebuilt after they change; with
    // all weights 0 it is empty and the pick has to work without a roll.
    m.gpc->SetListPercentUnlockSkill();
    EXPECT_TRUE(m.gpc->ListPercentUnlock.empty());
    got.clear();
    for (int i = 0; i < 8000; ++i) ++got[popup->ChoosenIndexSkill(popup->listIndex, true)];
    EXPECT_EQ(got.size(), popup->listIndex.size());
    // 8000 draws over the eight locked positions give 1000 each. The standard deviation is about
    // 30, so 150 leaves wide room for chance.
    for (int p : popup->listIndex) EXPECT_NEAR(got[p], 1000, 150) << p;
}

TEST_F(SkillMatch, APriceIndexPastTheTableUsesTheLastPrice) {
    m.gd().indexUnlockSkill = 50;
    // Cleared so that the count below covers just this one call.
    engine::Log::Clear();
    popup->CheckAndUpdateButtonUnLock();
    EXPECT_EQ(popup->gemUnlockNewSkill, m.res->NeedGem.GemUnlockSkill.back());
    EXPECT_EQ(engine::Log::Count("no draw price"), 1u);
}

TEST_F(SkillMatch, UpgradesChangeGenerationPeriodAndBoosterTimesAndStopAtTheMaximum) {
    engine::Object* fo = eng.CreateObject("FastGenPanel");
    auto* fast = fo->AddComponent<FastGenPanel>();
    m.ui->FastGenPanel = fast;
    m.gd().CurrentStage = 1;
    m.res->BoosterConfig.AutoSpawnPlant = 10;
    m.res->BoosterConfig.FastGenTime = 120;
    const int gen = Position(GameplayController::SpawnPeriodSkillId);
    const int fg = Position(FastGenPanel::SkillId);
    popup->SetUpSkillWhenUnlockComplete(gen);
    popup->SetUpSkillWhenUnlockComplete(fg);
    // Raises the event that hands the skill values to their users: the period drops from 10 to 9.5
    // and the booster time grows from 120 to 130.
    m.ui->CreateValueToSkill.Invoke();
    EXPECT_FLOAT_EQ(m.gpc->SpawnPeriod(), 10 - 0.5f);
    EXPECT_EQ(fast->sec, 130);

    m.gd().Gem = 1000;
    for (int id : {GameplayController::SpawnPeriodSkillId, FastGenPanel::SkillId}) {
        TileOf(id)->OpenUpgradePopup();
        // Several upgrade windows can exist at once, so the one bound to this tile is searched
        // for.
        auto ups = eng.FindObjectsOfType<SkillUpgrade>();
        SkillUpgrade* up = nullptr;
        for (auto* u : ups)
            if (u->skillElement == TileOf(id)) up = u;
        ASSERT_NE(up, nullptr);
        EXPECT_EQ(up->price, m.res->SkillGames[size_t(TileOf(id)->position)].FirstGemUpgrade);
        up->Upgrade();
        EXPECT_EQ(Saved(TileOf(id)->position).level, 2);
    }
    // The second level adds another -0.25 to the first level's -0.5.
    EXPECT_FLOAT_EQ(m.gpc->SpawnPeriod(), 10 - 0.75f);
    EXPECT_EQ(fast->sec, 135);  // the hub's event ran after the upgrade

    // From LevelMax - 1 the next upgrade shows the maximum view.
    SkillInfor& g = Saved(gen);
    const SkillGame& table = m.res->SkillGames[size_t(gen)];
    g.level = table.LevelMax - 1;
    TileOf(GameplayController::SpawnPeriodSkillId)->OpenUpgradePopup();
    SkillUpgrade* last = nullptr;
    // A window opened earlier for the same tile may still exist, so the level it holds is compared
    // too.
    for (auto* u : eng.FindObjectsOfType<SkillUpgrade>())
        if (u->skillElement == TileOf(GameplayController::SpawnPeriodSkillId) && u->level == table.LevelMax - 1) last = u;
    ASSERT_NE(last, nullptr);
    last->Upgrade();
    EXPECT_EQ(g.stateSkill, StateSkill::MaxLevel);
    EXPECT_EQ(last->State(), StateSkill::MaxLevel);
    EXPECT_EQ(last->txtPrice->GetText(), "");
    EXPECT_FALSE(last->btnUpgrade->interactable());
}

TEST_F(SkillMatch, WithOneLockedSkillLeftTheDrawLandsOnItAtOnce) {
    // Unlocks positions 0 to 7 directly, without a draw, which leaves position 8 as the one locked
    // skill.
    for (int i = 0; i < 8; ++i) popup->SetUpSkillWhenUnlockComplete(i);
    m.gd().indexUnlockSkill = 8;
    popup->SetUpData();
    popup->CheckAndUpdateButtonUnLock();
    ASSERT_EQ(popup->listIndex, std::vector<int>{8});
    EXPECT_EQ(popup->ListIndexJump(), std::vector<int>{8});  // a run of one: no highlight
    m.gd().Gem = 100000;
    // Must be read before the draw, since the price becomes 0 once nothing is left.
    const int price = popup->gemUnlockNewSkill;
    popup->UnlockNewSkill();
    EXPECT_EQ(popup->choosenIndexGatcha, 8);
    EXPECT_EQ(Saved(8).level, 1);  // landed before any time passed
    EXPECT_EQ(Saved(8).stateSkill, StateSkill::Unlock);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Saved(i).stateSkill, StateSkill::Unlock) << i;
    eng.RunFrames(3);
    EXPECT_FALSE(popup->Drawing());
    EXPECT_EQ(m.gd().Gem, 100000 - price);
    EXPECT_EQ(popup->gemUnlockNewSkill, 0);  // nothing left to draw
    EXPECT_TRUE(popup->listIndex.empty());
}

TEST_F(SkillMatch, SkillValuesReadAsTheirFloatNotItsDoubleWidening) {
    // Widened to double, 1.2f is about 1.2000000477; the text must be the short decimal that
    // stands for the float.
    for (auto [value, text] : std::vector<std::pair<float, std::string>>{
             {1.2f, "1.2"}, {0.1f, "0.1"}, {-0.3f, "-0.3"}, {5, "5"}, {-30, "-30"}, {0.25f, "0.25"}})
        EXPECT_EQ(Localization::FloatText(value), text) << value;

    const int gen = Position(GameplayController::SpawnPeriodSkillId);
    auto& g = m.res->SkillGames[size_t(gen)];
    // The values must be in the table before the unlock, which copies ValueLevel1 into the saved
    // record.
    g.ValueLevel1 = 0.1f;
    g.Raises = 0.2f;
    g.Unit = "s";
    g.Description = "Plant generation {0}";
    popup->SetUpSkillWhenUnlockComplete(gen);
    auto* up = eng.Instantiate(*upgradeTemplate)->GetComponent<SkillUpgrade>();
    up->SetUp(TileOf(g.Id));
    EXPECT_EQ(up->txtDes->GetText(), "Plant generation 0.1");
    EXPECT_EQ(up->txtNumeral1->GetText(), "+0.1s");
    // The second numeral is the value after the next upgrade: 0.1 + 0.2, shown as 0.3 with its
    // sign and unit.
    EXPECT_EQ(up->txtNumeral2->GetText(), "+0.3s");
}

TEST_F(SkillMatch, ANegativeValueReadsPositiveInTheTextAndSignedInTheNumerals) {
    const int gen = Position(GameplayController::SpawnPeriodSkillId);
    popup->SetUpSkillWhenUnlockComplete(gen);
    auto& g = m.res->SkillGames[size_t(gen)];
    g.Description = "Plant generation {0}";
    TileOf(g.Id)->skillUpgradePrefab = upgradeTemplate;
    auto* up = eng.Instantiate(*upgradeTemplate)->GetComponent<SkillUpgrade>();
    up->SetUp(TileOf(g.Id));
    // The saved value is -0.5: the sentence drops the sign, while the numeral keeps it because it
    // shows the direction of the change.
    EXPECT_EQ(up->txtDes->GetText(), "Plant generation 0.5");
    EXPECT_EQ(up->txtNumeral1->GetText(), "-0.5s");
    EXPECT_EQ(SkillUpgrade::Numeral(2, "%"), "+2%");
}

TEST_F(SkillMatch, UnlockingTheLabSkillShortensRunningResearchNotBelowZero) {
    const int lab = Position(SkillElement::LabSkillId);
    m.res->SkillGames[size_t(lab)].ValueLevel1 = -30;
    auto& research = m.gd().LabResearch;
    research.Auto.State = LabResearchState::Cooldown;
    research.Auto.Time = 4000;
    research.Manual.State = LabResearchState::Cooldown;
    research.Manual.Time = 1000;
    popup->SetUpSkillWhenUnlockComplete(lab);
    // The skill's -30 counts as minutes and the times as seconds, so 1800 is taken off: 4000
    // becomes 2200, and 1000 would go below zero and stops at 0.
    EXPECT_EQ(research.Auto.Time, 2200);
    EXPECT_EQ(research.Manual.Time, 0);
}

TEST_F(SkillMatch, UnlockingTheDroneSkillRestartsTheDronesGemSequence) {
    engine::Prefs::SetInt("RANDOM_DRONE", 4);
    popup->SetUpSkillWhenUnlockComplete(Position(SkillElement::DroneSkillId));
    // The default of -1 tells a stored 0 from a key that was removed.
    EXPECT_EQ(engine::Prefs::GetInt("RANDOM_DRONE", -1), 0);
}
