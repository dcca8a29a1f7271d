/*
 * Shows a long vertical list with a fixed pool of rows. Start makes the rows and sizes the content
 * for the full count; Update then compares the content's scroll offset with topIndex and rotates
 * the pool until they agree. The pool stays ordered from top to bottom, which lets a row leave one
 * end and join the other.
 */
#include "ui/SimpleRecyclingScrollView.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

using engine::Log;

void SimpleRecyclingScrollView::SetUp(engine::RectTransform& row, int index) {
    row.SetAnchoredPosition({row.AnchoredPosition().x, -itemHeight * float(index)});
    row.GetObject().SetName("Item " + std::to_string(index));
    if (auto* text = row.GetObject().GetComponentInChildren<engine::Text>(true))
        text->SetText("Item " + std::to_string(index));
}

int SimpleRecyclingScrollView::IndexOf(const engine::RectTransform& row) {
    const std::string& name = row.GetObject().Name();
    // The index lives only in the object's name, so renaming a row elsewhere makes it read as -1
    // or a wrong index.
    if (name.rfind("Item ", 0) != 0) return -1;
    try {
        return std::stoi(name.substr(5));
    } catch (...) {
        return -1;
    }
}

void SimpleRecyclingScrollView::Start() {
    if (!content || !scrollRect || !itemTemplate || !(itemHeight > 0) || totalItemCount < 0) {
        Log::Warning("[SimpleRecyclingScrollView] no content, scroll view, row template or row height on '" +
                     GetObject().Name() + "'; the list stays empty");
        return;
    }
    viewportHeight = scrollRect->ViewBounds().height;
    // Example: a window 450 high with rows of 100 and a buffer of 2 gives 5 + 2 = 7 rows.
    visibleCount = int(std::ceil(viewportHeight / itemHeight)) + bufferCount;
    engine::Engine& eng = engine::Engine::Get();
    for (int i = 0; i < visibleCount; ++i) {
        engine::Object* o = eng.Instantiate(*itemTemplate, &content->GetObject());
        auto* rect = o ? o->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) {
            Log::Warning("[SimpleRecyclingScrollView] the row template has no rectangle; the list stays empty");
            return;
        }
        o->SetActive(true);
        SetUp(*rect, i);
        pooledItems.emplace_back(rect);
    }
    content->SetSizeDelta({content->SizeDelta().x, itemHeight * float(totalItemCount)});
    previousScrollY = content->AnchoredPosition().y;
    ready_ = true;
}

void SimpleRecyclingScrollView::Update() {
    if (!ready_ || !content || pooledItems.empty()) return;
    const float y = content->AnchoredPosition().y;
    if (std::fabs(y - previousScrollY) < itemHeight) return;
    previousScrollY = y;
    const int newTop = int(std::floor(y / itemHeight));
    while (newTop > topIndex) {
        auto row = pooledItems.front();
        pooledItems.pop_front();
        const int index = visibleCount + topIndex;
        // Past the last item the row keeps its old index but still changes ends, so topIndex and
        // the pool order stay in step for the way back. Example: with 7 rows and topIndex 0, the
        // front row becomes item 7.
        if (index < totalItemCount && row) SetUp(*row, index);
        pooledItems.push_back(row);
        ++topIndex;
    }
    while (newTop < topIndex) {
        auto row = pooledItems.back();
        pooledItems.pop_back();
        const int index = topIndex - 1;
        if (index >= 0 && row) SetUp(*row, index);
        pooledItems.push_front(row);
        --topIndex;
    }
}
