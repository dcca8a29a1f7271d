#pragma once
#include <deque>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Object;
class RectTransform;
class ScrollRect;
}  // namespace engine

// A vertical list that reuses a fixed set of row objects for any number of rows: the rows that
// fit in the window and a few more are made once, and a row that scrolls off one end is moved to
// the other and set up with its new index.
class SimpleRecyclingScrollView : public engine::Component {
public:
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::Object> itemTemplate;
    int totalItemCount = 100;
    float itemHeight = 100;
    int bufferCount = 2;
    std::deque<engine::Handle<engine::RectTransform>> pooledItems;  // top row first
    int visibleCount = 0;
    int topIndex = 0;
    float viewportHeight = 0;
    float previousScrollY = 0;

    void Start() override;
    void Update() override;

    // The row index an object shows now (-1 for an object that is no row).
    static int IndexOf(const engine::RectTransform& row);

private:
    void SetUp(engine::RectTransform& row, int index);
    bool ready_ = false;
};
