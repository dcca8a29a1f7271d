#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
}
class NativeAdsController;

// Asks the player to rate the game; stops asking once rated or after the third showing.
class RatePanel : public PanelUIController {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;
    static constexpr int ShowingsBeforeGivingUp = 3;

    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    // Does not open while a tutorial shows.
    void OnOpen() override;
    void OnRate();
    void OnClose() override;

private:
    engine::RoutineHandle nativeRoutine_;
};
