#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class NativeAdsController;
class ScaleButton;

// The free-gems popup: shows the gems a video earned and pays them, or doubles them by one more
// video (counted up gem by gem on real time, then paid). Paid once per opening.
class DoubleGemPanel : public PanelUIController {
public:
    static constexpr double CountStep = 0.1;  // real time per gem of the count-up
    static constexpr double PayDelay = 1;     // real time from the end of the count-up to payment

    engine::Handle<engine::Text> TxtGem;
    engine::Handle<ScaleButton> BtnClaim, BtnWatch;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;
    int GemEarn = 0;

    // Opens the popup for `gem` gems with both buttons usable.
    void SetupData(int gem);
    // Takes the gems as shown.
    void OnClaim();
    // Asks for a video that doubles them; without one the buttons stay usable.
    void OnWatch();
    void OnWatchDone();
    using PanelUIController::OnClose;
    void OnClose() override { PanelUIController::OnClose(); }
    void OpenNative();
    void ShowNativeAdsPopup();

private:
    void SetButtons(bool on);
    void Pay(const char* type);
    engine::Routine IClaimX2();
    engine::RoutineHandle claimX2_, native_;
    bool paid_ = true;  // nothing to pay before the first SetupData
};
