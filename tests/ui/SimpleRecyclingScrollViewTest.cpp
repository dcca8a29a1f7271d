/*
 * Checks a scrolling list that shows ten rows through four reused row objects. The fixture builds
 * the window, the content and the row template, hands them to the list and runs one frame. Each
 * test then moves the content with ScrollTo and compares the pool's order, texts and positions
 * with what the offset calls for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "support/UiTestKit.h"
#include "ui/SimpleRecyclingScrollView.h"

using namespace engine;

namespace {

// Ten rows of 100 in a window of 300 with one spare: four row objects.
struct RecyclingFixture : ::testing::Test {
    Engine eng;
    Canvas* canvas = uitest::MakeOverlayCanvas(eng);
    SimpleRecyclingScrollView* list = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        Object* view = uitest::MakeWidget(eng, &canvas->GetObject(), "view", {}, {600, 300});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);  // positions stay as set
        Object* c = uitest::MakeWidget(eng, view, "content", {}, {600, 300});
        content = c->GetComponent<RectTransform>();
        // Both anchors lie on the view's top edge and the pivot is at the content's top, so an
        // anchored y of 250 means that 250 units of the list have gone past the top of the window.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 300});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
        Object* row = uitest::MakeWidget(eng, &canvas->GetObject(), "Row", {}, {600, 100});
        row->AddComponent<Text>();
        row->SetActive(false);
        list = view->AddComponent<SimpleRecyclingScrollView>();
        list->content = content;
        list->scrollRect = scroll;
        list->itemTemplate = row;
        list->totalItemCount = 10;
        list->itemHeight = 100;
        list->bufferCount = 1;
        // The list's fields must be set before this frame, since the tests expect the rows to
        // exist right after set-up.
        eng.RunFrames(1);
    }
    // Reads the texts in pool order, which differs from item order once rows have gone round
    // unchanged.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (const auto& r : list->pooledItems) out.push_back(r->GetObject().GetComponent<Text>()->GetText());
        return out;
    }
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        eng.RunFrames(1);
    }
};

}  // namespace

TEST_F(RecyclingFixture, MakesTheRowsThatFitAndOneMore) {
    EXPECT_EQ(list->visibleCount, 4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3"}));
    EXPECT_FLOAT_EQ(content->SizeDelta().y, 1000);
    EXPECT_FLOAT_EQ(list->pooledItems[2]->AnchoredPosition().y, -200);
    EXPECT_EQ(list->pooledItems[3]->GetObject().Name(), "Item 3");
}

TEST_F(RecyclingFixture, RowsMoveToTheOtherEndAndNeverPastTheList) {
    ScrollTo(50);  // less than a row: nothing moves
    EXPECT_EQ(list->topIndex, 0);
    ScrollTo(250);
    EXPECT_EQ(list->topIndex, 2);
    // 250 / 100 rounds down to 2, so two rows went from the front of the pool to its back as items
    // 4 and 5.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Item 2", "Item 3", "Item 4", "Item 5"}));
    EXPECT_FLOAT_EQ(list->pooledItems[3]->AnchoredPosition().y, -500);
    ScrollTo(900);  // to the end: rows past index 9 go round unchanged
    EXPECT_EQ(list->topIndex, 9);
    // Seven steps from index 2: four turn the rows into 6 to 9, and the other three would need
    // items 10 to 12, so rows 6, 7 and 8 go to the back with their old texts.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Item 9", "Item 6", "Item 7", "Item 8"}));
    ScrollTo(0);  // and back to the top
    EXPECT_EQ(list->topIndex, 0);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3"}));
    EXPECT_FLOAT_EQ(list->pooledItems[0]->AnchoredPosition().y, 0);
}
