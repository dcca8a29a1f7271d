/*
 * Turns a level count into list entries and passes scroll and refresh requests on to the view;
 * without a view those requests do nothing.
 */
#include "ui/popups/PlantShopScrollerController.h"

#include <string>
#include <vector>

#include "engine/Log.h"
#include "ui/popups/PlantShopScrollView.h"

void PlantShopScrollerController::InitScroller(int totalNum) {
    auto* view = scrollView.Get();
    if (!view) {
        engine::Log::Warning("[PlantShopScrollerController] no list view; the plant shop stays empty");
        return;
    }
    if (totalNum < 0) {
        engine::Log::Warning("[PlantShopScrollerController] negative entry count " + std::to_string(totalNum) + "; none shown");
        // A negative count cast to size_t would ask reserve for an enormous size.
        totalNum = 0;
    }
    std::vector<PlantShopItemData> items;
    items.reserve(size_t(totalNum));
    for (int i = 0; i < totalNum; ++i) items.push_back({i});
    // A count of 3 gives IDs 0, 1 and 2. A count of 0 still goes through, which clears the earlier
    // entries.
    view->UpdateData(items);
}

void PlantShopScrollerController::ScrollTo(int index) {
    if (auto* view = scrollView.Get()) view->ScrollTo(index, ScrollSeconds, nullptr);
}

void PlantShopScrollerController::RefreshContent() {
    if (auto* view = scrollView.Get()) view->Refresh();
}
