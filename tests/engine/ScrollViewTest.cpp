/*
 * Checks two kinds of scrolling view: a ScrollRect moved by drags, velocity and normalized
 * position, and a SnapScrollView that shows data rows through reused cells. Each fixture builds a
 * fresh Engine and view for every test, which then drives them with setters, simulated pointer
 * input or engine ticks. ScrollRect results are read mainly from the content's anchored position,
 * SnapScrollView results mainly from cells that record the calls they get. Inertia, spring-back
 * and timed scrolling advance with engine ticks, so those tests must run the engine before they
 * look.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/IScrollCell.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"
#include "engine/SnapScrollView.h"
#include "support/UiTestKit.h"

using namespace engine;

namespace {
constexpr Vec2 kCentre{540, 960};

// A 600-unit view over 1800 units of content leaves 1200 units of travel. Anchors and pivot hold
// the content by its top edge, so anchored y is the distance scrolled: 0 shows the top, 1200 the
// bottom. The numbers in the tests depend on these sizes.
struct ScrollFixture : ::testing::Test {
    Engine eng;
    Canvas* canvas = uitest::MakeOverlayCanvas(eng);
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    void SetUp() override {
        Object* view = uitest::MakeWidget(eng, &canvas->GetObject(), "view", {}, {600, 600});
        scroll = view->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        Object* c = uitest::MakeWidget(eng, view, "content", {}, {600, 1800});
        content = c->GetComponent<RectTransform>();
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1800});
        content->SetAnchoredPosition({0, 0});
        scroll->SetContent(content);
    }
};
}  // namespace

TEST_F(ScrollFixture, NormalizedPositionRunsFromBottomToTop) {
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 1, 1e-4f);  // content top at the view's top
    std::vector<float> seen;
    scroll->OnValueChanged().Add([&](Vec2 p) { seen.push_back(p.y); });
    // Normalized y is 1 - y / 1200, so 0 puts the content at 1200 and 0.5 at 600.
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->AnchoredPosition().y, 1200, 1e-2f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-2f);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[1], 0.5f, 1e-4f);
    scroll->SetVerticalNormalizedPosition(0.5f);  // no move, no event
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ScrollFixture, DragMovesTheContentOnItsAxisAndClampedStaysInside) {
    int ended = 0;
    scroll->OnEndDragEvent().Add([&](const PointerEventData&) { ++ended; });
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    Input::PointerDown(kCentre);
    // Travel counts from the press, so the two moves end at 300, not at 100 + 300. The sideways
    // part is dropped because the fixture turned horizontal scrolling off.
    Input::PointerMove(kCentre + Vec2{50, 100});
    Input::PointerMove(kCentre + Vec2{80, 300});
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(content->AnchoredPosition().y, 300, 1e-2f);
    Input::PointerMove(kCentre + Vec2{0, 5000});  // past the end: held at the bottom of the content
    EXPECT_NEAR(content->AnchoredPosition().y, 1200, 1e-2f);
    Input::PointerUp(kCentre + Vec2{0, 5000});
    EXPECT_EQ(ended, 1);
}

TEST_F(ScrollFixture, InertiaRunsOnRealTimeAndStopMovementEndsIt) {
    eng.SetTimeScale(0);  // a popup stopped game time
    scroll->SetMovementType(ScrollRect::MovementType::Unrestricted);
    scroll->SetVelocity({0, 1000});
    eng.Tick(0.1);
    float after = content->AnchoredPosition().y;
    // 1000 units a second over 0.1 s: the first tick covers the full 100.
    EXPECT_NEAR(after, 100, 1e-2f);
    eng.Tick(0.1);
    EXPECT_GT(content->AnchoredPosition().y, after);
    EXPECT_LT(scroll->Velocity().y, 1000);
    scroll->StopMovement();
    after = content->AnchoredPosition().y;
    eng.Tick(0.1);
    EXPECT_EQ(content->AnchoredPosition().y, after);
}

// No movement type is set, so this also pins the default one: content outside its range springs
// back without a drag.
TEST_F(ScrollFixture, ElasticContentReturnsInsideAfterRelease) {
    content->SetAnchoredPosition({0, -200});  // pulled down past the top
    eng.RunFor(1.0);
    EXPECT_NEAR(content->AnchoredPosition().y, 0, 0.05f);
}

namespace {
struct RowCell : Component, IScrollCell {
    int row = -1, refreshes = 0;
    float place = -1;
    std::vector<int>* shownRows = nullptr;
    RowCell() = default;
    // A copy shares the template's log pointer but starts with row, place and refreshes at their
    // defaults, so it claims no row before UpdateContent gives it one.
    RowCell(const RowCell& o) : Component(o), shownRows(o.shownRows) {}
    void UpdateContent(int index) override {
        row = index;
        if (shownRows) shownRows->push_back(index);
    }
    void UpdatePosition(float p) override { place = p; }
    void RefreshContent() override { ++refreshes; }
};

struct SnapFixture : ::testing::Test {
    // Declared before the engine and so destroyed after it: the cells keep a pointer to this
    // vector.
    std::vector<int> shown;
    Engine eng;
    SnapScrollView* view = nullptr;
    void SetUp() override {
        Object* o = eng.CreateObject("list");
        view = o->AddComponent<SnapScrollView>();
        view->SetViewportLength(500);
        view->SetCellSize(100);
        Object* tmpl = eng.CreateObject("cell");
        tmpl->AddComponent<RectTransform>();
        tmpl->AddComponent<RowCell>()->shownRows = &shown;
        tmpl->SetActive(false);
        view->SetCellTemplate(tmpl);
    }
    std::vector<int> Rows() {
        std::vector<int> r;
        for (Object* o : view->VisibleCells()) r.push_back(o->GetComponent<RowCell>()->row);
        return r;
    }
};
}  // namespace

TEST_F(SnapFixture, OnlyRowsInTheViewportGetCellsAndCellsAreReused) {
    view->SetDataCount(20);
    // Row 0 sits at the middle (offset 0.5); rows reaching into the 500-unit view: 0..2.
    EXPECT_EQ(Rows(), (std::vector<int>{0, 1, 2}));
    view->JumpTo(10, 0);  // row 10's centre on the top edge; row 15's on the bottom edge
    EXPECT_EQ(Rows(), (std::vector<int>{10, 11, 12, 13, 14, 15}));
    auto* top = view->CellForRow(10)->GetComponent<RowCell>();
    EXPECT_NEAR(top->place, 0, 1e-4f);
    // Anchored y counts upwards from the view's middle, so the top edge is 500 / 2 = 250.
    EXPECT_NEAR(view->CellForRow(10)->GetComponent<RectTransform>()->AnchoredPosition().y, 250, 1e-3f);
    // Counted with six rows on view, the most this test needs. The later jumps show five rows and
    // then four (0 to 3), so no child may be added.
    size_t made = view->GetObject().ChildCount();
    view->JumpTo(15, 0.5f);
    // Row 15 is centred at 250 from the top, so row 13 spans 0 to 100 and row 17 spans 400 to 500.
    // Rows 12 and 18 only touch the edges and get no cell.
    EXPECT_EQ(Rows(), (std::vector<int>{13, 14, 15, 16, 17}));
    view->JumpTo(3, 1);
    EXPECT_EQ(view->GetObject().ChildCount(), made);  // the same cells, new rows
    view->Refresh();
    EXPECT_EQ(top->refreshes, 1);
    view->SetDataCount(0);
    EXPECT_TRUE(view->VisibleCells().empty());
}

TEST_F(SnapFixture, ScrollToStepsOnRealTimeAndOnlyTheLastCallbackRuns) {
    view->SetDataCount(30);
    eng.SetTimeScale(0);
    int first = 0, second = 0;
    view->ScrollTo(20, 0.3f, [&] { ++first; });
    eng.Tick(0.1);
    EXPECT_GT(view->Position(), 0);
    // Replaces the scroll still under way, whose callback is dropped rather than called early.
    view->ScrollTo(5, 0.3f, [&] { ++second; });
    eng.RunFor(0.5);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(view->Position(), 5, 1e-4f);
    EXPECT_FALSE(view->IsScrolling());
    // Out of range rows are clamped; a zero duration completes at once.
    int now = 0;
    // With 30 rows the last index is 29. The callback has run by the time ScrollTo returns, with
    // no tick between.
    view->ScrollTo(99, 0, [&] { ++now; });
    EXPECT_EQ(now, 1);
    EXPECT_NEAR(view->Position(), 29, 1e-4f);
}

TEST_F(SnapFixture, SelectionChangesOnlyWhenTheIndexDiffers) {
    view->SetDataCount(5);
    std::vector<int> changes;
    view->OnSelectionChanged().Add([&](int i) { changes.push_back(i); });
    // SetDataCount has already drawn rows 0 to 2; clearing leaves only the redraw caused by the
    // selection.
    shown.clear();
    view->UpdateSelection(2);
    view->UpdateSelection(2);
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2}));  // the shown rows redrew once
}
