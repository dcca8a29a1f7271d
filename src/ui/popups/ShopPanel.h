#pragma once
#include "engine/Event.h"
#include "engine/Handle.h"
#include "foundation/IMessageHandle.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class ScrollRect;
class Text;
}  // namespace engine
class GemShopHandler;
class WaterShopHandler;

// The gem and water shop: one scrolling list with the water section at its start and the gem
// section at its end. Every gem price the player cannot pay opens it at the gem section.
// While it shows, the hub's add-gems button is unusable and the gold counter is hidden.
class ShopPanel : public PanelUIController, public IMessageHandle {
public:
    engine::Handle<::GemShopHandler> GemShopHandler;
    engine::Handle<::WaterShopHandler> WaterShopHandler;
    engine::Handle<engine::Text> txtWater;  // the water balance inside the shop
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Object> gemplus;  // hidden while the shop is open

    bool ignoreDisplayCollapsibleBanner() const override;
    using PanelUIController::OnOpen;
    // Opens at the start of the list; a new day resets the daily counters.
    void OnOpen() override;
    // Opens at the gem section; a new day resets the daily counters.
    void OnGemShop();
    // Opens at the end of the list with the water balance refreshed; no daily reset.
    void OnOpenWater();
    // The notice dots of the two sections (bus message 4).
    void Handle(const Message& message) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen();
    void ShowWater();
    void MarkToday();
    void ScrollTo(float y);
    engine::Subscription waterSub_, busSub_;
};
