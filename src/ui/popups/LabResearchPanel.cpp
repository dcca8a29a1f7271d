/*
 * Keeps the lab popup's balances, plant requirement and two research cards in step with the saved
 * game. OnOpen subscribes if needed and draws everything once; after that the water and gem events
 * update the balances, while OnUpdate redraws the requirement and has both cards check themselves.
 * A card reports a level-up through ShowChangePlantEffect, which OnClose turns into a delayed
 * effect on the hub.
 */
#include "ui/popups/LabResearchPanel.h"

#include <string>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/LabResearchUIElement.h"

using engine::Log;

void LabResearchPanel::Start() { Subscribe(); }

void LabResearchPanel::Subscribe() {
    // Start and OnOpen both come here, so the flag prevents double subscriptions. It is set only
    // once both exist, so a call made without game data is simply tried again at the next opening.
    if (subscribed_) return;
    auto* data = dm();
    if (!data) return;
    engine::Handle<LabResearchPanel> self(this);
    waterSub_ = data->OnWaterChange.Subscribe([self] {
        if (self) self->OnWaterChange();
    });
    gemSub_ = data->OnGemChange.Subscribe([self] {
        if (self) self->OnGemChange();
    });
    subscribed_ = true;
}

void LabResearchPanel::OnWaterChange() {
    if (auto* data = dm(); data && txtWater) txtWater->SetText(Constants::FormatNum(data->Water()));
}

void LabResearchPanel::OnGemChange() {
    if (auto* data = dm(); data && txtGem) txtGem->SetText(Constants::FormatNum(data->Gem()));
}

void LabResearchPanel::OnOpen() {
    Subscribe();
    PanelUIController::OnOpen();
    OnUpdate();
    OnWaterChange();
    OnGemChange();
    // Cleared after OnUpdate on purpose: the cards' Check may have just raised it for a level
    // gained while the popup was closed. Only rises seen while it is open should play the effect
    // at closing.
    ShowChangePlantEffect = false;
    if (auto* hub = uic(); hub && hub->TxtGold)
        if (auto* counter = hub->TxtGold->GetObject().Parent()) counter->SetActive(false);
}

void LabResearchPanel::OnUpdate() {
    auto* data = dm();
    auto* res = gpr();
    if (data && res) {
        const auto& manual = res->LabResearchDatabase.Manual;
        const int level = data->GD().LabResearch.Manual.Level;
        if (level >= 0 && level < int(manual.conditionLevel.size())) {
            // The condition counts plant levels from 1, while icons and HighestPlantLevel count
            // from 0. For c = 10 the icon is number 9 and the text "Lv.10"; a highest level of 8
            // greys the images, 9 does not.
            const int c = manual.conditionLevel[size_t(level)];
            if (imgPlant && c - 1 >= 0 && c - 1 < res->PlantDatabase.LevelCount())
                imgPlant->SetSprite(res->GetPlantIcon(c - 1));
            if (txtPlantLevel) txtPlantLevel->SetText(Localization::FormatText("Lv.{0}", {c}));
            if (txtLevelRequired)
                txtLevelRequired->SetText(Localization::FormatText("Merge a plant to level {0} to upgrade", {c}));
            const bool short_ = data->HighestPlantLevel() < c - 1;
            for (const auto& img : imgToGrey) {
                if (!img) continue;
                if (short_) img->SetMaterial(ScaleButton::GreyMaterial());
                else img->ClearMaterial();
            }
        } else {
            // Past the table: every requirement is behind the player.
            if (txtPlantLevel) txtPlantLevel->SetText("MAX");
            if (txtLevelRequired) txtLevelRequired->SetText("");
            for (const auto& img : imgToGrey)
                if (img) img->ClearMaterial();
        }
    }
    if (labAuto) labAuto->Check();
    if (labManual) labManual->Check();
}

void LabResearchPanel::OnClose() {
    PanelUIController::OnClose();
    auto* hub = uic();
    if (ShowChangePlantEffect) {
        // The hub is looked up again when the call fires, since it may be gone after the delay.
        engine::Engine::Get().DelayCall(
            PlantEffectDelay,
            [] {
                auto* ui = UIController::Instance();
                if (!ui) return;
                if (ui->SkeChangePlant) Constants::SetAnim(ui->SkeChangePlant, "start_win");
                ui->OnUpdateBtnAddPlant();
                ui->CheckButtons();
            },
            engine::TimeKind::Real);
    }
    if (hub) hub->CheckButtons();
}

int LabResearchPanel::SetUpOrderShowTime() {
    auto* data = dm();
    if (!data) return 2;
    auto& lab = data->GD().LabResearch;
    if (lab.Auto.Order == 0 && lab.Manual.Order == 0) return 2;
    // A running line that holds 1 is raised to 2 before the caller takes 1, so the two do not tie.
    // With Auto at 0 and Manual at 1, Manual becomes 2 and Auto starts with 1.
    for (auto* line : {&lab.Auto, &lab.Manual})
        if (line->Order == 1) line->Order = 2;
    return 1;
}
