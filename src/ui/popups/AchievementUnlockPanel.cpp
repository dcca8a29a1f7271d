/*
 * Closes the popup with game time running again, and keeps its skeleton looping after the intro.
 */
#include "ui/popups/AchievementUnlockPanel.h"

#include "engine/SkeletonGraphic.h"

void AchievementUnlockPanel::SetupData(AchievementRequest, const std::string&, int) {}

void AchievementUnlockPanel::OnClose() {
    PanelUIController::OnClose(false);
    SetTimeScale(1);
}

void AchievementUnlockPanel::Start() {
    if (!Ske) return;
    // The callback holds a handle, so it does nothing once the skeleton is gone.
    engine::Handle<engine::SkeletonGraphic> ske(Ske);
    completeSub_ = Ske->complete.Subscribe([ske](const std::string& name) {
        if (ske && name == "start") ske->SetAnimation(0, "loop", true);
    });
}
