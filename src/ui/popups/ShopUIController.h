#pragma once
#include "engine/Event.h"
#include "engine/Handle.h"
#include "ui/PanelUIController.h"

class PlantShopScrollerController;

// The plant shop popup: one card per plant level, opened near the player's best plant, its
// cards following every change of gold.
class ShopUIController : public PanelUIController {
public:
    static constexpr int SnapBelowHighest = 6;  // rows between the opening row and the best plant
    static constexpr int SnapFromHighest = 3;   // from a higher best plant the list opens further down

    engine::Handle<PlantShopScrollerController> plantShopScrollerController;

    bool ignoreDisplayCollapsibleBanner() const override;
    using PanelUIController::OnOpen;
    void OnOpen() override;
    // The row the list opens at for the best plant level `highest`.
    static int SnapIndex(int highest);
    void RefreshItems();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Listen();
    engine::Subscription goldSub_;
    bool itemsBehind_ = false;  // gold changed while hidden
};
