/*
 * Holds the shop entries and keeps the selected row at a fixed distance from the view's edge,
 * whatever the view's length.
 */
#include "ui/popups/PlantShopScrollView.h"

#include <algorithm>
#include <utility>

void PlantShopScrollView::UpdateData(const std::vector<PlantShopItemData>& items) {
    totalItemCount = int(items.size());
    if (totalItemCount != 0) {
        const float length = ViewportLength();
        // The distance is 1335.07 * 0.315, about 420.5. A view 1335.07 long gives 0.315, one half
        // as long gives 0.63, and one of 400 would give 1.05 and is clamped to 1.
        SetScrollOffset(length > 0 ? std::clamp(ReferenceHeight / length * ReferenceOffset, 0.f, 1.f) : ReferenceOffset);
    }
    // Stored before the update, because the cells read their entries back through Item.
    items_ = items;
    SetDataCount(totalItemCount);
    UpdateContents();
}

void PlantShopScrollView::ScrollTo(int index, float time, std::function<void()> callBack) {
    engine::SnapScrollView::ScrollTo(index, time, std::move(callBack), ScrollOffset());
}

const PlantShopItemData* PlantShopScrollView::Item(int index) const {
    // The pointer refers into items_, so it must not be kept across UpdateData.
    return index >= 0 && size_t(index) < items_.size() ? &items_[size_t(index)] : nullptr;
}
