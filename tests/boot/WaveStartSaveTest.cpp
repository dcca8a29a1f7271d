// A wave start saves the record: a game that ends without another save (killed in the
// background) starts again on the board and the gold of that moment.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "boot/AutoPlay.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "gameplay/EnemyController.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "services/Services.h"
#include "support/BootKit.h"
#include "support/EventQueueKit.h"
#include "support/SaveRecordKit.h"
#include "support/TempDataFolder.h"

namespace {

// The plant level on each slot of the board as the player sees it; -1 for an empty slot.
std::vector<int> BoardShown() {
    std::vector<int> out;
    for (auto& slot : GameplayController::Instance()->GridPlants) {
        PlantController* p = slot ? slot->CurrentPlant() : nullptr;
        out.push_back(p ? p->Level : -1);
    }
    return out;
}

struct WaveStartSave : ::testing::Test {
    eventkit::Scope events;
    TempDataFolder folder;
    std::unique_ptr<engine::Engine> eng = std::make_unique<engine::Engine>();

    void TearDown() override { services::Services::Reset(); }
};

}  // namespace

TEST_F(WaveStartSave, AReloadFindsTheBoardAndTheGoldOfTheLastWaveStart) {
    ASSERT_TRUE(bootkit::BootToGame(*eng));
    auto* gpc = GameplayController::Instance();
    auto* player = gpc->GetObject().AddComponent<AutoPlay>();
    eng->RunFor(120, 1.0 / 60);  // the first play's steps, then buying and merging
    ASSERT_TRUE(DataManager::Instance()->DoneHardTut());
    player->SetEnabled(false);  // from here on the test plays
    const std::string path = DataFactory::Instance()->dataPath;

    // The player shoots down every enemy; the kill that ends a wave (not the stage's last) starts
    // the next one at once.
    int stage = gpc->CurrentStage, wave = gpc->CurrentWave;
    bool started = false;
    for (int frame = 0; frame < 3 * 60 * 60 && !started; ++frame) {
        eng->Tick(1.0 / 60);
        for (auto* e : std::vector<EnemyController*>(gpc->CurrentEnemySpawned)) {
            if (!e || !e->IsAlive()) continue;
            e->DealDamage(1e15, false);
            if (gpc->CurrentStage != stage) {  // a stage won or lost: wait for the next one's waves
                stage = gpc->CurrentStage;
                wave = gpc->CurrentWave;
                break;
            }
            if (gpc->CurrentWave == wave + 1) {
                started = true;
                break;
            }
            wave = gpc->CurrentWave;
        }
    }
    ASSERT_TRUE(started) << "no second wave started within three minutes";
    // What the player sees this moment, before any other frame runs.
    const double gold = DataManager::Instance()->Gold();
    const std::vector<int> board = BoardShown();
    ASSERT_EQ(board.size(), size_t(GameData::GridSize));
    EXPECT_GT(std::count_if(board.begin(), board.end(), [](int l) { return l >= 0; }), 0) << "the board has plants";
    GameData onDisk;
    ASSERT_TRUE(save_kit::ReadSaveFile(path, onDisk));
    EXPECT_DOUBLE_EQ(onDisk.Gold, gold);
    EXPECT_EQ(onDisk.GridPlant, board);
    const std::string saved = engine::FileUtil::ReadAllText(path);

    // The process dies: no quit, no pause. The next start reads that file.
    eng.reset();
    services::Services::Reset();
    ASSERT_TRUE(engine::FileUtil::WriteAllText(path, saved));
    eng = std::make_unique<engine::Engine>();
    ASSERT_TRUE(bootkit::BootToGame(*eng));
    EXPECT_DOUBLE_EQ(DataManager::Instance()->Gold(), gold);
    // The saved plants stand where they stood; the free slots may hold the plants grown while
    // away (the automatic level, 0 here), nothing else.
    const std::vector<int> reloaded = BoardShown();
    ASSERT_EQ(reloaded.size(), board.size());
    for (size_t i = 0; i < board.size(); ++i) {
        if (board[i] >= 0) EXPECT_EQ(reloaded[i], board[i]) << "slot " << i;
        else EXPECT_LE(reloaded[i], 0) << "slot " << i;
    }
}
