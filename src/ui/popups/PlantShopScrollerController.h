#pragma once
#include "engine/Handle.h"
#include "foundation/ComponentCore.h"

class PlantShopScrollView;

// The front of the plant shop list: builds it, scrolls it and refreshes its cards.
class PlantShopScrollerController : public ComponentCore {
public:
    static constexpr float ScrollSeconds = 0.3f;

    engine::Handle<PlantShopScrollView> scrollView;

    // Entries for levels 0 .. totalNum - 1.
    void InitScroller(int totalNum);
    void ScrollTo(int index);
    // Redraws every shown card in place.
    void RefreshContent();
};
