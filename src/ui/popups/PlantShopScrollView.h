#pragma once
#include <functional>
#include <vector>

#include "engine/SnapScrollView.h"
#include "ui/popups/PlantShopItemData.h"

// The plant shop's recycling list: one entry per plant level, cells made from the template
// (each holding a PlantShopScrollElement). The selected row sits at 0.315 of a view 1335.07 high.
class PlantShopScrollView : public engine::SnapScrollView {
public:
    static constexpr float ReferenceHeight = 1335.07f;
    static constexpr float ReferenceOffset = 0.315f;

    int totalItemCount = 0;

    PlantShopScrollView() = default;
    PlantShopScrollView(const PlantShopScrollView& o)
        : engine::SnapScrollView(o), totalItemCount(o.totalItemCount), items_(o.items_) {}

    engine::Object* CellPrefab() const { return CellTemplate(); }
    void UpdateData(const std::vector<PlantShopItemData>& items);
    // Scrolls so row `index` comes to the selection place over `time` s (out-cubic, real time).
    void ScrollTo(int index, float time, std::function<void()> callBack);
    const PlantShopItemData* Item(int index) const;

private:
    std::vector<PlantShopItemData> items_;
};
