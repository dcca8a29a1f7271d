/*
 * Runs the game's real start-up inside a test and then plays a short match on it: two plants are
 * bought through the UI and one is dragged onto the other with pointer events. Local services have
 * to be in place before the boot scenes start, which is why the fixture sets them first. Each
 * result is checked twice, on the board and in the save record, so the two cannot drift apart
 * unnoticed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "boot/BootScenes.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "boot/GameSceneLayout.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "services/LocalDependencyCheck.h"
#include "services/LocalRemoteConfig.h"
#include "services/Services.h"
#include "support/TempDataFolder.h"
#include "ui/UIController.h"

using engine::Input;
using services::Services;

namespace {

struct HeadlessMatch : ::testing::Test {
    // Declared before the engine and so destroyed after it: the folder outlives everything the
    // engine still holds.
    TempDataFolder folder;
    std::shared_ptr<services::LocalRemoteConfig> rc = std::make_shared<services::LocalRemoteConfig>();
    std::shared_ptr<services::LocalDependencyCheck> dc = std::make_shared<services::LocalDependencyCheck>();
    engine::Engine eng;

    void SetUp() override {
        Services::SetRemoteConfig(rc);
        Services::SetDependencyCheck(dc);
    }
    // Runs while the engine still exists, and keeps these services from reaching the next test.
    void TearDown() override { Services::Reset(); }

    static engine::Vec2 SlotPoint(int i) {
        const engine::Vec3 p = GameSceneLayout::SlotPosition(i);
        return {p.x, p.y};
    }
};

}  // namespace

TEST_F(HeadlessMatch, AfterStartUpAScriptedPlayerBuysAndMergesOnTheBoard) {
    BootScenes::Start(eng);
    // The controller may not exist yet in early frames, hence the null check. Start-up gets at
    // most 60 seconds.
    ASSERT_TRUE(eng.RunUntil(
        [] {
            auto* g = GameplayController::Instance();
            return g && g->UILoaded;
        },
        60));
    auto* gpc = GameplayController::Instance();
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    ASSERT_NE(dm, nullptr);
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(gpc->GridPlants.size(), size_t(GameData::GridSize));
    // The two purchases below need two open slots.
    ASSERT_GE(dm->GD().SlotUnlockedCount, 2);

    // The first play is over for this player, and there is gold to spend.
    dm->SetDoneHardTut(true);
    dm->SetGold(1e9);
    eng.RunFrames(2);
    ui->OnAddPlant(-1);
    eng.RunFor(0.2);
    ui->OnAddPlant(-1);
    eng.RunFor(0.2);
    ASSERT_NE(gpc->GridPlants[0]->CurrentPlant(), nullptr);
    ASSERT_NE(gpc->GridPlants[1]->CurrentPlant(), nullptr);
    const int level = gpc->GridPlants[0]->CurrentPlant()->Level;
    // Equal levels are the precondition for the merge that follows.
    ASSERT_EQ(gpc->GridPlants[1]->CurrentPlant()->Level, level);
    EXPECT_EQ(dm->GD().GridPlant[0], level);
    EXPECT_EQ(dm->GD().GridPlant[1], level);

    Input::SetDragThreshold(5);
    Input::PointerDown(SlotPoint(1));
    eng.RunFrames(1);
    // Six steps with a frame after each: k = 3 is halfway, and k = 6 lands exactly on slot 0.
    for (int k = 1; k <= 6; ++k) {
        Input::PointerMove(SlotPoint(1) + (SlotPoint(0) - SlotPoint(1)) * (float(k) / 6));
        eng.RunFrames(1);
    }
    Input::PointerUp(SlotPoint(0));
    eng.RunFor(0.2);
    ASSERT_NE(gpc->GridPlants[0]->CurrentPlant(), nullptr);
    EXPECT_EQ(gpc->GridPlants[0]->CurrentPlant()->Level, level + 1);
    EXPECT_EQ(gpc->GridPlants[1]->CurrentPlant(), nullptr);
    EXPECT_EQ(dm->GD().GridPlant[0], level + 1);
    // -1 marks an empty slot in the record.
    EXPECT_EQ(dm->GD().GridPlant[1], -1);
}
