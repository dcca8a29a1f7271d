#pragma once
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class NativeAdsController;
class ScaleButton;

// The drone's prize: gems or four plants, taken for 3 gems or a video, free during the drone
// tutorial. The heads-up display decides the prize when the drone shows up.
class DronePanel : public PanelUIController {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    static constexpr int Price = 3;
    static constexpr int PlantPrize = 4;

    // ---- scene references
    engine::Handle<ScaleButton> btnFree;   // the drone tutorial's free take
    engine::Handle<ScaleButton> btnWatch;  // take by video
    engine::Handle<engine::Object> iconPotPlant, iconGem;
    engine::Handle<engine::SkeletonGraphic> uicSke, popupSke;  // the drone on the heads-up display and here
    std::string skeDronePlant, skeDroneGem;                    // skeleton data: carrying a pot, carrying gems
    engine::Handle<engine::Text> txtGem;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    bool onGemReward = true;  // the prize is gems; false: plants. ShowPrize() draws it.

    // During the drone tutorial the prize is free.
    bool free() const;
    // Draws the prize of `onGemReward`: both drones carry it, and its icon (with the gem
    // amount) shows. The heads-up display calls it whenever it decides the prize.
    void ShowPrize();

    bool ignoreDisplayCollapsibleBanner() const override;
    // Outside the tutorial a tap while a tutorial step shows does not open the popup.
    void OnOpen() override;
    // Every close lets the next drone come 25 s later.
    void OnClose() override;
    void OnFree();
    void OnBuyGem();
    void OnBuyVideo();

    void OnEnable() override;

private:
    void OnBuyDone();
    void ShowButtons();
    engine::RoutineHandle native_;
};
