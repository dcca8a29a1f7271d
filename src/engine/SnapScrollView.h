#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Ease.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace engine {

class Object;
class IScrollCell;

// A list that shows `DataCount` rows with a few reused cells made from one template. Its position is
// a row number: the row at `Position` sits at `ScrollOffset` (0..1) of the viewport, and row i at
// ScrollOffset + (i - Position) * CellSize / ViewportLength. Only rows whose cells overlap the
// viewport have a cell; cells are laid out along the axis from the view's centre, and the
// template's component implementing IScrollCell is told what to draw.
//
// Alignment of JumpTo / ScrollTo: 0 puts the row at the start edge, 0.5 at the middle, 1 at the end.
// ScrollTo steps once per frame on real time (so it moves under a popup that stops game time); a
// new ScrollTo or a JumpTo replaces a running one, whose callback then never runs.
class SnapScrollView : public Component {
public:
    SnapScrollView() = default;
    SnapScrollView(const SnapScrollView& o);

    Object* CellTemplate() const { return template_.Get(); }
    void SetCellTemplate(Object* t);
    float CellSize() const { return cellSize_; }
    void SetCellSize(float s);
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on);
    float ScrollOffset() const { return scrollOffset_; }
    void SetScrollOffset(float o);  // clamped to 0..1
    // The view's own rectangle along its axis, or the value set here when it has none (default 1000).
    float ViewportLength() const;
    void SetViewportLength(float l);

    int DataCount() const { return count_; }
    // Sets the row count and tells every shown cell its row again.
    void SetDataCount(int n);
    // Tells every shown cell its row again (the rows' data changed).
    void UpdateContents();
    // Redraws every shown cell in place.
    void Refresh();

    float Position() const { return position_; }
    void SetPosition(float p);
    static float Alignment(float a) { return a; }
    void JumpTo(int index, float alignment = 0.5f);
    void ScrollTo(int index, float duration, std::function<void()> onComplete = {}, float alignment = 0.5f,
                  Ease ease = Ease::OutCubic);
    bool IsScrolling() const { return scrolling_; }
    void StopScroll() { scrolling_ = false; onComplete_ = nullptr; }

    int SelectedIndex() const { return selected_; }
    // Changes the selection and redraws the cells only when `index` differs.
    void UpdateSelection(int index);
    Event<int>& OnSelectionChanged() { return onSelectionChanged_; }
    Event<float>& OnValueChanged() { return onValueChanged_; }

    // The shown cells' objects and rows, in row order.
    std::vector<Object*> VisibleCells() const;
    Object* CellForRow(int index) const;

    void Update() override;
    void RemapReferences(const CloneMap& map) override;

private:
    struct Cell {
        Handle<Object> object;
        int index = -1;
    };
    float PositionFor(int index, float alignment) const;
    void Layout(bool forceContent);
    void LayoutPass(bool forceContent);
    IScrollCell* CellOf(Object* o) const;

    Handle<Object> template_;
    float cellSize_ = 100;
    bool vertical_ = true;
    float scrollOffset_ = 0.5f;
    float viewportLength_ = 1000;
    int count_ = 0;
    float position_ = 0;
    int selected_ = -1;
    std::vector<Cell> cells_;
    bool inLayout_ = false, relayout_ = false, relayoutContent_ = false;

    bool scrolling_ = false;
    float from_ = 0, to_ = 0, elapsed_ = 0, duration_ = 0;
    Ease ease_ = Ease::OutCubic;
    std::function<void()> onComplete_;

    Event<int> onSelectionChanged_;
    Event<float> onValueChanged_;
};

}  // namespace engine
