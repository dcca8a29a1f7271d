#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Image;
class Object;
}  // namespace engine
class NativeAdsController;

// The water offer, opened when a lab research lacks water: water for 10 or 20 gems (the amounts
// are set on the buttons), and 5 water for free or for a video. It stays open after a purchase.
class ValueWaterPanel : public PanelUIController {
public:
    static constexpr int Offer1Gems = 10, Offer2Gems = 20;
    static constexpr int FreeWater = 5;
    static constexpr int FlyIcons = 5;
    static constexpr float FlySpeed = 1.5f;

    engine::Handle<engine::Image> imgWater, imgWater_2;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    using PanelUIController::OnOpen;
    void OnOpen() override;
    void OnBuyWater1(int water);
    void OnBuyWater2(int water);
    void OnFree();
    void OnWatch();

private:
    void Buy(int water, int price, const engine::Handle<engine::Image>& from, const char* detail);
    void FlyWater(const engine::Handle<engine::Image>& from);
    engine::RoutineHandle native_;
};
