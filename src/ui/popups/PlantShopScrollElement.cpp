/*
 * Binds one recycled list cell to a plant level. The list calls in with an index or a position;
 * the cell turns the first into a card level through its parent view and the second into a frozen
 * animation pose.
 */
#include "ui/popups/PlantShopScrollElement.h"

#include "engine/Animator.h"
#include "engine/CloneMap.h"
#include "engine/Object.h"
#include "ui/popups/PlantShopScrollView.h"
#include "ui/popups/ShopPlantItem.h"

void PlantShopScrollElement::UpdateContent(int index) {
    engine::Object* parent = GetObject().Parent();
    auto* view = parent ? parent->GetComponent<PlantShopScrollView>() : nullptr;
    const PlantShopItemData* item = view ? view->Item(index) : nullptr;
    // Without a view or an entry the row index itself serves as the level.
    ID = item ? item->ID : index;
    if (auto* card = shopPlantItem.Get()) card->SetupData(ID, false);
}

void PlantShopScrollElement::RefreshContent() {
    // ID is -1 until the first UpdateContent, so there is nothing to redraw yet.
    if (ID < 0) return;
    if (auto* card = shopPlantItem.Get()) card->SetupData(ID, true);
}

void PlantShopScrollElement::UpdatePosition(float position) {
    // Stored before the checks, so a position that arrives while the animator cannot play is
    // applied by OnEnable.
    currentPosition = position;
    auto* a = animator.Get();
    if (!a || !a->Enabled() || !a->GetObject().ActiveInHierarchy() || !a->HasState("CellScroll")) return;
    a->Play("CellScroll", 0, position);
    // The position is used as the clip's normalized time; speed 0 holds that frame instead of
    // letting the clip run on.
    a->SetSpeed(0);
}

void PlantShopScrollElement::OnEnable() { UpdatePosition(currentPosition); }

void PlantShopScrollElement::RemapReferences(const engine::CloneMap& map) {
    animator = map.Remap(animator.Get());
    shopPlantItem = map.Remap(shopPlantItem.Get());
}
