/*
 * Boots the whole game on a fixed day and follows the daily missions through it: the list is drawn
 * or taken from a save, stepped by the player's actions, shown in the missions popup, paid and
 * written to disk. The list in the game data is the shared state; tests that need known ids
 * overwrite it with Mission() records, act through buttons and popups, then read the data, the
 * popup's rows or the save file. A game has to be booted before GD(), Hub() or the popup helpers
 * are used, and the tests with boosters or videos first call PlayIntoStageSeven().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdsController.h"
#include "boot/SceneWidgets.h"
#include "data/DailyMissionPlayerData.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GamePlayResource.h"
#include "engine/Button.h"
#include "engine/DateTime.h"
#include "engine/FileUtil.h"
#include "engine/Input.h"
#include "engine/JsonUtil.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "foundation/Extensions.h"
#include "support/BootKit.h"
#include "support/SaveRecordKit.h"
#include "support/TutorialKit.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/AchievementItem.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/DailyMissionItem.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/GemShopHandler.h"
#include "ui/popups/MissionPanel.h"
#include "ui/popups/MoneyTreePanel.h"
#include "ui/popups/ShopPanel.h"

using engine::DateTime;

namespace {

// The test day: 2026-03-10 is day 69 of its year.
constexpr int kToday = 69;

// Mission records of the built-in table used here: 0 "log in" (5 gems, need 1), 1 "free gems"
// (10 gems, need 1), 2 angry, 3 fast generation, 5 automatic merging (10 gems, need 1 each),
// 6 "merge" (gold, need 30).
DailyMissionPlayerData Mission(int id, int quantity = 0, bool done = false, bool claim = false) {
    // The flags are set apart from the quantity and nothing is derived: Mission(0, 1, true) is
    // done but not yet claimed, and Mission(6, 12) stands at 12 of 30.
    DailyMissionPlayerData m(id);
    m.quantity_ = quantity;
    m.Done = done;
    m.Claim = claim;
    return m;
}

// A player past the first play, saved a moment ago on day `lastDay`.
GameData SavedPlayer(int lastDay) {
    // The 600 gold doubles as a marker: the test that loads this save checks it to know that the
    // file was really read.
    GameData gd;
    gd.DoneHardTut = true;
    gd.Gold = 600;
    gd.SlotUnlockedCount = 5;
    gd.CurrentStage = 3;
    gd.LastOnlineDay = lastDay;
    gd.TimeOffGame = Constants::NowStamp() - 5;
    return gd;
}

// The same call with the same key also decodes, which is how OnDisk() gets the JSON back.
std::string SaveBytes(const std::string& json) {
    return Extensions::XOROperator(json, DataFactory::DefaultKey);
}

// False covers a null handle, a button that is not active on screen and a press the button itself
// refuses, so one assertion at the caller catches the three. The object must carry an
// engine::Button.
bool Press(const engine::Handle<ScaleButton>& b) {
    return b && b->GetObject().ActiveInHierarchy() && b->GetObject().GetComponent<engine::Button>()->Press();
}

bool Shown(const engine::Handle<ScaleButton>& b) { return b && b->GetObject().ActiveInHierarchy(); }

// The singleton is looked up on each call, so the reference belongs to the game running at that
// moment. Call it after the boot.
GameData& GD() { return DataManager::Instance()->GD(); }
UIController& Hub() { return *UIController::Instance(); }

// The game started on a fixed day, from a fresh data folder or from a save written first.
struct DailyMissionsInGame : ::testing::Test {
    // Members are built from top to bottom and destroyed in reverse: the data folder and the fixed
    // clock are in place before the engine exists and outlive it.
    eventkit::Scope events;
    TempDataFolder folder;
    // This date and kToday have to change together: 31 days of January + 28 of February + 10 = 69.
    save_kit::ScopedClock clock{DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
    engine::Engine eng;

    // gtest calls this before the fixture's members are destroyed, so the services are reset while
    // the engine still exists.
    void TearDown() override { services::Services::Reset(); }

    void WriteSave(const std::string& json) const {
        ASSERT_TRUE(engine::FileUtil::WriteAllText(folder.File("data.dat"), SaveBytes(json)));
    }
    // What the file on disk holds now.
    GameData OnDisk() const {
        // A fresh GameData is filled from the file, so nothing in it comes from the running game.
        // The check is an EXPECT because ASSERT macros need a function returning void; after a
        // failed parse the caller still gets the object.
        GameData gd;
        const std::string raw = engine::FileUtil::ReadAllText(folder.File("data.dat"));
        EXPECT_TRUE(engine::JsonUtil::FromText(Extensions::XOROperator(raw, DataFactory::DefaultKey), gd));
        return gd;
    }
    // Goes through the hub's own button instead of opening the panel directly, so the rows are
    // filled as they are for a player. A failed press is recorded by EXPECT and the panel is
    // returned all the same; tests check IsOpen or the rows.
    MissionPanel* OpenMissions() {
        auto* panel = eng.FindObjectOfType<MissionPanel>(true);
        engine::Object* b = Hub().Canvas->FindChild("BtnMission");
        EXPECT_TRUE(b && b->GetComponent<engine::Button>()->Press());
        eng.RunFrames(2);
        return panel;
    }
    void CloseMissions(MissionPanel* panel) {
        panel->OnClose();
        // One second at 1/60 s a frame gives the closing about 60 frames before the test opens or
        // taps something else.
        eng.RunFor(1, 1.0 / 60);
    }
    // The row showing the mission `id`, or null.
    static DailyMissionItem* Row(MissionPanel* panel, int id) {
        // Rows are matched by mission id because their position changes: a done mission moves to
        // the front and a claimed one to the back. Hidden rows and rows without data are passed
        // over.
        for (auto& row : panel->DailyMissions)
            if (row && row->GetObject().ActiveSelf() && row->Data && row->Data->ID == id) return row.Get();
        return nullptr;
    }
    // A missing mission comes back as a text that matches no expected progress, so the test
    // reports a mismatch instead of following a null row.
    static std::string Progress(MissionPanel* panel, int id) {
        DailyMissionItem* row = Row(panel, id);
        return row ? row->TxtProcess->GetText() : "no row";
    }
    // Past the first play, on a stage where every booster button answers.
    void PlayIntoStageSeven() {
        // An ASSERT in a helper leaves the helper alone, not the test that called it; a failure
        // here is recorded and the test body goes on.
        tutorial_kit::PlayFirstPlay(eng);
        ASSERT_TRUE(DataManager::Instance()->DoneHardTut());
        GD().CurrentStage = 7;
        GD().DoneFastGenTut = true;
        // The stage and the tutorial flag were written straight into the data, so the hub is told
        // afterwards to bring its buttons in line with them.
        Hub().CheckButtons();
    }
};

}  // namespace

TEST_F(DailyMissionsInGame, AFreshGameHasTheFiveMissionsOfToday) {
    ASSERT_TRUE(bootkit::BootToGame(eng));
    const auto& missions = GD().DailyMission;
    ASSERT_EQ(missions.size(), 5u);
    EXPECT_EQ(GD().LastOnlineDay, kToday);
    EXPECT_EQ(missions[0].ID, 0);  // logging in, done by starting the game
    EXPECT_TRUE(missions[0].Done);
    EXPECT_EQ(missions[1].ID, 1);  // free gems
    // The third slot is a random draw from ids 7 to 11, so the test can bound it but not name it.
    EXPECT_GE(missions[2].ID, 7);
    EXPECT_LE(missions[2].ID, 11);
    // A new player has neither double gold nor automatic merging: two of angry, fast generation, merging.
    for (size_t i : {3u, 4u}) EXPECT_TRUE(missions[i].ID == 2 || missions[i].ID == 3 || missions[i].ID == 6) << missions[i].ID;
    // The last two slots draw from the same ids without repeating: 2 with 6 passes, 3 with 3 does
    // not.
    EXPECT_NE(missions[3].ID, missions[4].ID);
    // Starts at 1, since slot 0 was already completed by starting the game.
    for (size_t i = 1; i < 5; ++i) EXPECT_FALSE(missions[i].Done || missions[i].Claim) << i;

    // The missions tab lists them, the done one first with its claim button.
    MissionPanel* panel = OpenMissions();
    ASSERT_TRUE(panel->IsOpen);
    for (auto& row : panel->DailyMissions) EXPECT_TRUE(row->GetObject().ActiveSelf());
    DailyMissionItem* first = panel->DailyMissions[0].Get();
    ASSERT_NE(first->Data, nullptr);
    EXPECT_EQ(first->Data->ID, 0);
    EXPECT_EQ(first->TxtName->GetText(), "Log in to the game");
    EXPECT_EQ(first->TxtProcess->GetText(), "1/1");
    EXPECT_TRUE(Shown(first->BtnClaim));
    EXPECT_EQ(Progress(panel, 1), "0/1");
    // The tab carries its notice while a reward waits, here the one for logging in; the finished
    // mark below stays off because four of the five missions are still open.
    EXPECT_TRUE(panel->BtnTabMission->Noti->ActiveSelf());
    EXPECT_FALSE(panel->GOAllQuestFinished->ActiveSelf());
}

TEST(DailyMissionsFromASave, ASaveFromAnEarlierDayGetsANewListAndTodaysListIsKept) {
    struct Case {
        const char* what;
        int lastDay;
        std::vector<DailyMissionPlayerData> saved;
        bool dropKey;  // a file written before the game kept missions
        bool drawn;
    };
    // A list the draw could not produce: five copies of mission 6 at 12 of 30, with no login
    // mission in front. If it is found again after the boot, it was kept and not drawn anew.
    const std::vector<DailyMissionPlayerData> merges(5, Mission(6, 12, false, false));
    // Everything here is claimed with progress made, so a list wrongly carried over would fail the
    // checks for Claim being false and mission 1 standing at 0.
    const std::vector<DailyMissionPlayerData> claimed = {Mission(0, 1, true, true), Mission(1, 1, true, true),
                                                         Mission(7, 3, true, true), Mission(2, 1, true, true),
                                                         Mission(3, 1, true, true)};
    // The second case has day 70 against today's 69, as a save from an earlier year may have. The
    // list must be replaced when the day differs, not just when it is smaller.
    const Case cases[] = {
        {"yesterday's claimed list", kToday - 1, claimed, false, true},
        {"a list of another day of the year", kToday + 1, merges, false, true},
        {"today's list", kToday, merges, false, false},
        {"an older file without missions", kToday, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built per case and in the fixture's order, so that every case starts with its own
        // folder, clock and engine and takes nothing over from the one before.
        eventkit::Scope scope;
        TempDataFolder dir;
        save_kit::ScopedClock clock{DateTime::FromCivil(2026, 3, 10, 12, 0, 0)};
        engine::Engine game;
        GameData gd = SavedPlayer(c.lastDay);
        gd.DailyMission = c.saved;
        // The save goes through a JSON document so that a key can be removed. Erasing DailyMission
        // gives a file that lacks the field, which is different from one holding an empty list.
        auto json = nlohmann::ordered_json::parse(engine::JsonUtil::ToText(gd));
        if (c.dropKey) json.erase("DailyMission");
        ASSERT_TRUE(engine::FileUtil::WriteAllText(dir.File("data.dat"), SaveBytes(json.dump())));
        ASSERT_TRUE(bootkit::BootToGame(game));
        // A new player also gets a freshly drawn list, so without this check the drawn cases could
        // pass although the save was never read.
        ASSERT_EQ(GD().Gold, 600) << "the saved player was loaded";

        const auto& missions = GD().DailyMission;
        ASSERT_EQ(missions.size(), 5u);
        EXPECT_EQ(GD().LastOnlineDay, kToday);
        if (c.drawn) {
            EXPECT_EQ(missions[0].ID, 0);
            EXPECT_TRUE(missions[0].Done);
            EXPECT_FALSE(missions[0].Claim);
            EXPECT_EQ(missions[1].ID, 1);
            EXPECT_EQ(missions[1].Quantity(), 0);
        } else {
            EXPECT_EQ(missions, merges);
        }
        // The tab shows the list the game holds.
        auto* panel = game.FindObjectOfType<MissionPanel>(true);
        engine::Object* b = UIController::Instance()->Canvas->FindChild("BtnMission");
        ASSERT_TRUE(b && b->GetComponent<engine::Button>()->Press());
        // The first row tells the lists apart: a drawn one starts with the completed login at 1/1,
        // the kept one with a merge mission at 12/30.
        EXPECT_EQ(panel->DailyMissions[0]->TxtProcess->GetText(), c.drawn ? "1/1" : "12/30");
        // This is a plain TEST without the fixture's TearDown, so each case resets the services
        // itself before its engine goes.
        services::Services::Reset();
    }
}

TEST_F(DailyMissionsInGame, PlayingTheAskedActionsStepsWhatTheMissionsTabShows) {
    ASSERT_TRUE(bootkit::BootToGame(eng));
    PlayIntoStageSeven();
    DataManager* dm = DataManager::Instance();
    UIController& u = Hub();
    // The fixed list replaces the random draw and brings in mission 5, which a new player is not
    // given. The login mission is already done, so completing the other four finishes the list.
    GD().DailyMission = {Mission(0, 1, true), Mission(1), Mission(2), Mission(3), Mission(5)};

    MissionPanel* panel = OpenMissions();
    for (int id : {1, 2, 3, 5}) {
        EXPECT_EQ(Progress(panel, id), "0/1") << id;
        EXPECT_TRUE(Shown(Row(panel, id)->BtnGo)) << id;
    }
    CloseMissions(panel);

    // Unlike Press(), a tap goes through the input at a screen position, so the missions popup is
    // closed before the first one.
    auto tap = [](const engine::Object& o) { engine::Input::Tap(SceneWidgets::ScreenCentre(o)); };
    // The angry booster from a held charge, fast generation from a held charge.
    dm->SetBoostAngry(1);
    tap(u.BtnAngry->GetObject());
    // No frame runs between the tap and this check: the booster has to start within the tap
    // itself.
    ASSERT_TRUE(GD().Angrying);
    dm->SetBoostFastGen(1);
    tap(u.BtnFastGen->GetObject());
    // The held charge went from 1 to 0, so the tap used it up.
    ASSERT_EQ(dm->BoostFastGen(), 0);
    eng.RunFor(0.5, 1.0 / 60);
    // Automatic merging bought with gems in its popup.
    dm->SetGem(3);
    tap(u.BtnAutoMerge->GetObject());
    ASSERT_TRUE(u.AutoMergePanel->IsOpen);
    eng.RunFor(0.2, 1.0 / 60);
    tap(u.AutoMergePanel->btnGem->GetObject());
    ASSERT_TRUE(GD().AutoMergeing);
    u.AutoMergePanel->OnClose();
    eng.RunFor(1, 1.0 / 60);
    // The gem tab's free claim, taken in the double-gem popup.
    u.ShopPanel->OnGemShop();
    eng.RunFrames(2);
    // The free button pays nothing by itself; it opens the double-gem popup, and the claim is
    // pressed there.
    ASSERT_TRUE(Press(u.ShopPanel->GemShopHandler->btnFree));
    ASSERT_TRUE(u.DoubleGemPanel->IsOpen);
    ASSERT_TRUE(Press(u.DoubleGemPanel->BtnClaim));
    eng.RunFor(1, 1.0 / 60);
    u.ShopPanel->OnClose();
    eng.RunFor(1, 1.0 / 60);

    panel = OpenMissions();
    // At 1/1 the row swaps its go button for the claim button, so both are checked.
    for (int id : {1, 2, 3, 5}) {
        EXPECT_EQ(Progress(panel, id), "1/1") << id;
        EXPECT_TRUE(Shown(Row(panel, id)->BtnClaim)) << id;
        EXPECT_FALSE(Shown(Row(panel, id)->BtnGo)) << id;
    }
    // No reward has been claimed at this point, so the finished mark follows the missions being
    // done and not their claims.
    EXPECT_TRUE(panel->GOAllQuestFinished->ActiveSelf());

    // A second use of a booster does not count past the mission's need.
    CloseMissions(panel);
    dm->SetBoostAngry(1);
    tap(u.BtnAngry->GetObject());
    // Index 2 holds mission 2, which needs 1: the second boost leaves it at 1 rather than 2.
    EXPECT_EQ(GD().DailyMission[2].Quantity(), 1);
}

TEST_F(DailyMissionsInGame, EveryFreeGemOfferCountsForTheFreeGemMission) {
    ASSERT_TRUE(bootkit::BootToGame(eng));
    PlayIntoStageSeven();
    auto* ads = AdsController::Instance();
    UIController& u = Hub();
    // Reaches buttons by their object name below a root; false when there is no such child or the
    // press is refused.
    auto pressNamed = [](engine::Object& root, const char* name) {
        engine::Object* b = root.FindChild(name);
        return b && b->GetComponent<engine::Button>()->Press();
    };
    struct Offer {
        const char* what;
        // Offers report failure by returning false, because an ASSERT cannot be used in a lambda
        // that returns bool; the loop below does the asserting.
        std::function<bool()> take;  // true once the gems were offered
    };
    const Offer offers[] = {
        {"the gem tab's free claim",
         [&] {
             u.ShopPanel->OnGemShop();
             eng.RunFrames(2);
             // The second press is skipped when the first fails, but the shop is closed either
             // way.
             const bool ok = Press(u.ShopPanel->GemShopHandler->btnFree) && Press(u.DoubleGemPanel->BtnClaim);
             eng.RunFor(1, 1.0 / 60);
             u.ShopPanel->OnClose();
             return ok;
         }},
        {"the heads-up free-gem video",
         [&] {
             if (!Press(u.BtnWatchGem)) return false;
             // The popup opens after the video, so up to ten seconds are run before its claim can
             // be pressed.
             return eng.RunUntil([&] { return u.DoubleGemPanel->IsOpen; }, 10, 1.0 / 60) &&
                    Press(u.DoubleGemPanel->BtnClaim);
         }},
        {"the money tree's gem video",
         [&] {
             u.MoneyTreePanel->OnOpen();
             // Read before the press: this offer is finished when the gem count rises above it,
             // with no claim in the double-gem popup.
             const int gems = GD().Gem;
             return pressNamed(*u.MoneyTreePanel->boxPanel, "BtnWatchGem") &&
                    eng.RunUntil([&] { return GD().Gem > gems; }, 10, 1.0 / 60);
         }},
    };
    for (const Offer& offer : offers) {
        SCOPED_TRACE(offer.what);
        // An earlier offer may have used up the loaded video, so each round waits until one is
        // ready again.
        ASSERT_TRUE(eng.RunUntil([ads] { return ads->IsRewardVideoAdsReady(); }, 5));
        // A new list and a zeroed claim count every round, so that a quantity of 1 can come from
        // this offer alone and earlier free claims do not stand in its way.
        GD().DailyMission = {Mission(0, 1, true), Mission(1), Mission(2), Mission(3), Mission(6)};
        GD().GemFreeCount = 0;
        ASSERT_TRUE(offer.take());
        eng.RunFor(2, 1.0 / 60);
        EXPECT_EQ(GD().DailyMission[1].Quantity(), 1);
        EXPECT_TRUE(GD().DailyMission[1].Done);
        for (size_t i : {2u, 3u, 4u}) EXPECT_EQ(GD().DailyMission[i].Quantity(), 0) << i;  // other kinds untouched
    }
}

TEST_F(DailyMissionsInGame, AClaimPaysOnceAndIsSaved) {
    ASSERT_TRUE(bootkit::BootToGame(eng));
    // Rewards are checked as a difference, so the test does not depend on how many gems a new
    // player starts with.
    const int gems = GD().Gem;
    MissionPanel* panel = OpenMissions();
    DailyMissionItem* login = Row(panel, 0);
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->TxtRewardQty->GetText(), "+5");
    ASSERT_TRUE(Press(login->BtnClaim));
    EXPECT_EQ(GD().Gem, gems + 5);
    EXPECT_FALSE(Shown(login->BtnClaim));
    EXPECT_TRUE(login->GOClear->ActiveSelf());
    // The claim button is hidden by now and Press() would refuse it, so the handler is called
    // directly: the guard against paying twice has to be in OnClaim().
    login->OnClaim();  // a second claim pays nothing
    EXPECT_EQ(GD().Gem, gems + 5);

    // The test asks for no save, so what the file holds was written by the claim itself.
    const GameData disk = OnDisk();
    EXPECT_EQ(disk.Gem, gems + 5);
    ASSERT_EQ(disk.DailyMission.size(), 5u);
    EXPECT_TRUE(disk.DailyMission[0].Claim);
    EXPECT_EQ(disk.DailyMission, GD().DailyMission);

    // Reopened, the claimed mission comes last with its clear mark.
    CloseMissions(panel);
    panel = OpenMissions();
    // The login mission led the list while its reward was waiting; once claimed it moves from the
    // first row to the last.
    DailyMissionItem* last = panel->DailyMissions.back().Get();
    EXPECT_EQ(last->Data->ID, 0);
    EXPECT_TRUE(last->GOClear->ActiveSelf());
}

// The free-gem go buttons of the mission and achievement rows run the gem tab's video: its gem
// range, counted as the tab's claim of the day.
TEST_F(DailyMissionsInGame, TheFreeGemGoButtonsRunTheGemTabsVideo) {
    ASSERT_TRUE(bootkit::BootToGame(eng));
    PlayIntoStageSeven();
    auto* ads = AdsController::Instance();
    ASSERT_TRUE(eng.RunUntil([ads] { return ads->IsRewardVideoAdsReady(); }, 5));
    // Equal bounds leave a single possible amount, so the popup and the payment can be checked for
    // exactly 7.
    GamePlayResource::Instance()->AdsConfig.MinAdsGem = 7;  // outside the hub video's 2 to 4
    GamePlayResource::Instance()->AdsConfig.MaxAdsGem = 7;
    GD().DailyMission = {Mission(0, 1, true), Mission(1), Mission(2), Mission(3), Mission(6)};
    UIController& u = Hub();

    struct Go {
        const char* what;
        // A function rather than a stored handle, because the button is looked up after the panel
        // has been opened in that round.
        std::function<engine::Handle<ScaleButton>(MissionPanel*)> button;
    };
    const Go gos[] = {
        {"the free-gem mission", [](MissionPanel* p) { return Row(p, 1)->BtnGo; }},
        {"the video achievement",
         [](MissionPanel* p) {
             // The achievement rows are on another tab, which has to be selected before their
             // button can be active.
             EXPECT_TRUE(Press(p->BtnTabAchie));
             for (auto& row : p->Achievements)
                 if (row->Request == AchievementRequest::WatchVideoAds) return row->BtnGo;
             // An empty handle makes Press() return false, so a missing achievement fails the test
             // at the assertion.
             return engine::Handle<ScaleButton>();
         }},
    };
    int claims = GD().GemFreeCount;
    for (const Go& go : gos) {
        SCOPED_TRACE(go.what);
        ASSERT_TRUE(eng.RunUntil([ads] { return ads->IsRewardVideoAdsReady(); }, 5));
        const int gems = GD().Gem;
        MissionPanel* panel = OpenMissions();
        ASSERT_TRUE(Press(go.button(panel)));
        ASSERT_TRUE(eng.RunUntil([&] { return u.DoubleGemPanel->IsOpen; }, 10, 1.0 / 60));
        EXPECT_EQ(u.DoubleGemPanel->TxtGem->GetText(), "7");
        // gtest evaluates the argument once, so the expected count goes up by one per round: the
        // starting value + 1, then + 2.
        EXPECT_EQ(GD().GemFreeCount, ++claims);
        ASSERT_TRUE(Press(u.DoubleGemPanel->BtnClaim));
        EXPECT_EQ(GD().Gem, gems + 7);
        eng.RunFor(1, 1.0 / 60);
        // The panel may or may not still be open after the video, so it is closed just when
        // needed.
        if (panel->IsOpen) CloseMissions(panel);
        eng.RunFor(1, 1.0 / 60);
    }
    // The video was a free-gem claim: the mission shows it.
    MissionPanel* panel = OpenMissions();
    // Two claims were made by now, yet the mission needs 1 and stays at 1/1.
    EXPECT_EQ(Progress(panel, 1), "1/1");
}
