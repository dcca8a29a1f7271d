/*
 * Declares a popup that trades a rewarded video for gems, with a native ad run by a coroutine.
 */
#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class NativeAdsController;

// The gem offer: 2 to 4 gems for a video.
class ValueGemPanel : public PanelUIController {
public:
    // Both ends are included in the draw, so a video pays 2, 3 or 4.
    static constexpr int GemsMin = 2, GemsMax = 4;

    engine::Handle<engine::Text> TxtGem1;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    using PanelUIController::OnOpen;
    void OnOpen() override;
    void OnWatch();

private:
    engine::RoutineHandle native_;
};
