/*
 * Plays the game unattended through a coroutine that takes one decision per step of game time.
 * Each step reads the live controllers afresh and does nothing until all of them exist and the
 * interface has loaded; the first useful step ends the tutorial, later ones buy and merge.
 */
#include "gameplay/AutoPlay.h"

#include "data/DataManager.h"
#include "engine/Log.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "ui/UIController.h"

void AutoPlay::Start() {
    engine::Log::Info("[AutoPlay] a scripted player buys and merges");
    RestartCoroutine(play_, IPlay());
}

engine::Routine AutoPlay::IPlay() {
    for (;;) {
        co_await engine::WaitGameSeconds(StepSeconds);
        Step();
    }
}

void AutoPlay::Step() {
    auto* gpc = GameplayController::Instance();
    auto* ui = UIController::Instance();
    auto* dm = DataManager::Instance();
    if (!gpc || !ui || !dm || !gpc->UILoaded) return;
    // The first-play tutorial waits for a finger; an unattended run skips it.
    if (!dm->DoneHardTut()) {
        dm->SetDoneHardTut(true);
        gpc->FirstStart();
        return;
    }
    const double price = ui->HighestPlantCost();
    if (gpc->GetFreeGridPlant() && dm->Gold() >= price) {
        const double before = dm->Gold();
        ui->OnAddPlant(-1);
        // The purchase is judged by its effect: only a drop in gold counts as bought.
        if (dm->Gold() < before) ++bought_;
    }
    for (auto* slot : gpc->GridPlants) {
        PlantController* p = slot ? slot->CurrentPlant() : nullptr;
        if (p && !p->IsPot && !p->IsHeld() && p->MergeAuto(false)) {
            ++merged_;
            // One merge per step; the board has changed, so the next pair is sought in the next
            // step.
            break;
        }
    }
}
