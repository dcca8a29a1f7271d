#pragma once
#include "ui/PanelUIController.h"

// The gem and water shop popup.
// Members arrive with the work that needs them.
class ShopPanel : public PanelUIController {
public:
    // Opens the shop on its gem tab. Placeholder until the shop is built: counted.
    void OnGemShop() { ++gemShopCalls_; }
    int GemShopCalls() const { return gemShopCalls_; }

private:
    int gemShopCalls_ = 0;

public:
};
