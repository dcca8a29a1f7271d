#pragma once
#include "analytics/FirebaseUserData.h"
#include "engine/Handle.h"
#include "ui/PanelUIController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class ScaleButton;

// Puts the device's progress beside a cloud copy and keeps the one the player picks. Keeping the
// cloud copy writes it into the save and reloads the game scene.
class ChooseProgressPanel : public PanelUIController {
public:
    static constexpr double LoadingHoldSeconds = 0.5;
    static constexpr double LoadingHideDelay = 0.1;
    // The device record is copied here before a cloud copy replaces it.
    static constexpr const char* RestoreBackupSuffix = ".before-restore";

    engine::Handle<engine::Image> ImgPlantCurrent, ImgPlantSaved;
    engine::Handle<engine::Text> TxtGemCurrent, TxtGemSaved;
    engine::Handle<engine::Text> TxtGoldCurrent, TxtGoldSaved;
    engine::Handle<engine::Text> TxtStageCurrent, TxtStageSaved;
    engine::Handle<engine::Text> TxtPlantCurrent, TxtPlantSaved;
    engine::Handle<engine::Text> TxtABCurrent, TxtABSaved;
    engine::Handle<engine::Text> TxtFGCurrent, TxtFGSaved;
    engine::Handle<engine::Text> TxtAMCurrent, TxtAMSaved;
    FirebaseUserData FUD;
    engine::Handle<ScaleButton> BtnCurrentProgress, BtnSavedProgress;
    bool ChoosedProgress = false;

    void SetupData(const FirebaseUserData& fud);
    void OnChooseSavedProgress();
    void OnChooseCurrentProgress();

private:
    void LockButtons();
};
