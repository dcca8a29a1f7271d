/*
 * Keeps the shop's cards in step with gold and picks the row the list opens at. A gold change
 * while the popup is hidden just sets a flag, and the next OnEnable turns it into one refresh. The
 * single gold subscription lasts until OnDestroy.
 */
#include "ui/popups/ShopUIController.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/Object.h"
#include "data/GamePlayResource.h"
#include "ui/popups/PlantShopScrollerController.h"

bool ShopUIController::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.closePlantStorePopup;
}

int ShopUIController::SnapIndex(int highest) {
    // A best plant of 10 opens at row 4; 5 gives -1, held at 0; 3 or less starts at row 0.
    return highest > SnapFromHighest ? std::max(highest - SnapBelowHighest, 0) : 0;
}

void ShopUIController::Awake() {
    PanelUIController::Awake();
    Listen();  // the popup starts hidden; its cards follow gold from the start
}

void ShopUIController::Start() { Listen(); }

void ShopUIController::Listen() {
    // Awake, Start and OnOpen each come here, so the first call that finds a DataManager
    // subscribes and the later ones do nothing.
    if (goldSub_) return;
    if (auto* dm = DataManager::Instance()) goldSub_ = dm->OnGoldChange.Subscribe([this] { RefreshItems(); });
}

void ShopUIController::OnDestroy() {
    goldSub_.Reset();
    PanelUIController::OnDestroy();
}

void ShopUIController::RefreshItems() {
    // Gold changes all through play; hidden cards catch up when the popup shows again.
    if (!GetObject().ActiveInHierarchy()) {
        itemsBehind_ = true;
        return;
    }
    itemsBehind_ = false;
    if (auto* list = plantShopScrollerController.Get()) list->RefreshContent();
}

void ShopUIController::OnEnable() {
    PanelUIController::OnEnable();
    if (itemsBehind_) RefreshItems();
}

void ShopUIController::OnOpen() {
    PanelUIController::OnOpen();
    Listen();
    auto* list = plantShopScrollerController.Get();
    if (!list) return;
    auto* res = GamePlayResource::Instance();
    auto* dm = DataManager::Instance();
    list->InitScroller(res ? int(res->plantList.size()) : 0);
    list->ScrollTo(SnapIndex(dm ? dm->HighestPlantLevel() : 0));
}
