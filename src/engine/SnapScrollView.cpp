/*
 * Shows a long list of equal-sized rows through a small pool of cells cloned from a template.
 * Position is counted in rows, and the row equal to it sits at scrollOffset_, a fraction of the
 * viewport's length. The setters lead to Layout, which hides cells that left the view, reuses them
 * for rows that came in and tells each shown cell its place. Timed scrolls are stepped by Update
 * through SetPosition, the same path as direct moves. Without an object and an engine nothing is
 * laid out, so values set earlier wait for the next layout.
 */
#include "engine/SnapScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/IScrollCell.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace engine {

// Only the settings are copied. Row count, position, cells, handlers and a running scroll stay
// with the source, so a copy needs its own SetDataCount before it shows rows.
SnapScrollView::SnapScrollView(const SnapScrollView& o)
    : Component(o),
      template_(o.template_),
      cellSize_(o.cellSize_),
      vertical_(o.vertical_),
      scrollOffset_(o.scrollOffset_),
      viewportLength_(o.viewportLength_) {}

void SnapScrollView::RemapReferences(const CloneMap& map) {
    if (Object* t = template_.Get()) template_ = map.Remap(t);
}

void SnapScrollView::SetCellTemplate(Object* t) {
    template_ = t;
    Layout(true);
}

void SnapScrollView::SetCellSize(float s) {
    cellSize_ = s > 0.01f ? s : 0.01f;
    Layout(false);
}

void SnapScrollView::SetVertical(bool on) {
    vertical_ = on;
    Layout(false);
}

void SnapScrollView::SetScrollOffset(float o) {
    scrollOffset_ = std::isnan(o) ? 0 : std::clamp(o, 0.f, 1.f);
    Layout(false);
}

float SnapScrollView::ViewportLength() const {
    if (ObjectPtr())
        if (auto* rt = GetObject().GetComponent<RectTransform>()) {
            float l = vertical_ ? rt->Size().y : rt->Size().x;
            if (l > 0) return l;
        }
    return viewportLength_;
}

void SnapScrollView::SetViewportLength(float l) {
    viewportLength_ = l > 1 ? l : 1;
    Layout(false);
}

void SnapScrollView::SetDataCount(int n) {
    count_ = n > 0 ? n : 0;
    if (count_ > 0 && !template_) Log::Warning("SnapScrollView '" + Name() + "' has rows but no cell template");
    Layout(true);
}

void SnapScrollView::UpdateContents() { Layout(true); }

// Touches only cells that hold a row, and neither moves them nor assigns rows anew.
void SnapScrollView::Refresh() {
    for (auto& c : cells_)
        if (c.index >= 0)
            if (auto* cell = CellOf(c.object.Get())) cell->RefreshContent();
}

void SnapScrollView::SetPosition(float p) {
    if (std::isnan(p)) p = 0;
    bool moved = p != position_;
    position_ = p;
    // Laid out before the event, so outside a running layout pass handlers find the cells already
    // in their new places.
    Layout(false);
    if (moved) onValueChanged_.Invoke(position_);
}

float SnapScrollView::PositionFor(int index, float alignment) const {
    index = std::clamp(index, 0, std::max(0, count_ - 1));
    // Solves the placement formula in LayoutPass for the position that puts the row's centre at
    // `alignment`. With a viewport of 300, cells of 100 and scrollOffset_ 0.5, row 4 at alignment
    // 0 needs position 4 + 0.5 * 3 = 5.5. The result is not limited to the range of rows.
    return float(index) - (alignment - scrollOffset_) * ViewportLength() / cellSize_;
}

void SnapScrollView::JumpTo(int index, float alignment) {
    StopScroll();
    SetPosition(PositionFor(index, alignment));
}

void SnapScrollView::ScrollTo(int index, float duration, std::function<void()> onComplete, float alignment, Ease ease) {
    StopScroll();
    float target = PositionFor(index, alignment);
    // Also catches NaN, and keeps zero out of the division in Update. Here onComplete runs before
    // ScrollTo returns.
    if (!(duration > 0)) {
        SetPosition(target);
        if (onComplete) onComplete();
        return;
    }
    scrolling_ = true;
    from_ = position_;
    to_ = target;
    elapsed_ = 0;
    duration_ = duration;
    ease_ = ease;
    onComplete_ = std::move(onComplete);
}

void SnapScrollView::Update() {
    if (!scrolling_) return;
    // Real time, so a scroll goes on while game time is stopped.
    elapsed_ += Engine::Get().UnscaledDeltaTime();
    float t = std::min(1.f, elapsed_ / duration_);
    SetPosition(from_ + (to_ - from_) * EaseValue(ease_, t));
    if (t >= 1 && scrolling_) {
        scrolling_ = false;
        // Moved out and cleared before the call, so the callback can start another ScrollTo
        // without its new state being overwritten here.
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        if (done) done();
    }
}

void SnapScrollView::UpdateSelection(int index) {
    if (index == selected_) return;
    // Stored before the event, so a handler that selects the same index again returns at the check
    // above. The forced layout then lets every shown cell redraw its selection.
    selected_ = index;
    onSelectionChanged_.Invoke(index);
    Layout(true);
}

IScrollCell* SnapScrollView::CellOf(Object* o) const {
    if (!o) return nullptr;
    for (size_t i = 0; i < o->ComponentCount(); ++i)
        if (auto* c = dynamic_cast<IScrollCell*>(o->ComponentAt(i)); c && !o->ComponentAt(i)->IsDestroying()) return c;
    return nullptr;
}

std::vector<Object*> SnapScrollView::VisibleCells() const {
    std::vector<const Cell*> shown;
    for (auto& c : cells_)
        if (c.index >= 0 && c.object) shown.push_back(&c);
    // Reuse leaves the pool in no particular row order, so the cells are sorted by row.
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->index < b->index; });
    std::vector<Object*> out;
    for (auto* c : shown) out.push_back(c->object.Get());
    return out;
}

Object* SnapScrollView::CellForRow(int index) const {
    // Hidden cells carry index -1, so the second test keeps a request for row -1 from finding one.
    for (auto& c : cells_)
        if (c.index == index && c.index >= 0) return c.object.Get();
    return nullptr;
}

void SnapScrollView::Layout(bool forceContent) {
    if (!ObjectPtr() || !Engine::TryGet()) return;
    // A cell's handler may change the list; that change is laid out once this pass is done.
    if (inLayout_) {
        relayout_ = true;
        relayoutContent_ = relayoutContent_ || forceContent;
        return;
    }
    inLayout_ = true;
    LayoutPass(forceContent);
    // At most eight extra passes, after which pending requests are dropped, so handlers that
    // change the list every time cannot loop for ever. The flags are cleared before each pass to
    // catch what that pass asks for.
    for (int guard = 0; relayout_ && guard < 8; ++guard) {
        bool force = relayoutContent_;
        relayout_ = relayoutContent_ = false;
        LayoutPass(force);
    }
    relayout_ = relayoutContent_ = false;
    inLayout_ = false;
}

void SnapScrollView::LayoutPass(bool forceContent) {
    // Cells whose object is gone are dropped first, so their rows are given a cell again below.
    std::erase_if(cells_, [](const Cell& c) { return !c.object; });
    const float length = ViewportLength();
    const float rowsPerView = length / cellSize_;
    int first = 0, last = -1;
    if (count_ > 0 && template_) {
        // Rows whose cells overlap the viewport, edges excluded.
        float lo = position_ - scrollOffset_ * rowsPerView - 0.5f;
        float hi = position_ + (1 - scrollOffset_) * rowsPerView + 0.5f;
        // The bounds are exclusive: position 2, offset 0.5 and 3 rows per view give lo 0 and hi 4,
        // so rows 1 to 3 are shown.
        first = std::max(0, int(std::floor(lo)) + 1);
        last = std::min(count_ - 1, int(std::ceil(hi)) - 1);
    }
    auto shown = [&](int i) { return i >= first && i <= last; };
    for (auto& c : cells_)
        if (c.index >= 0 && !shown(c.index)) {
            // Freed before any row is assigned, so one pass can hand it on: moving from rows 1 to
            // 3 to rows 2 to 4 reuses the cell of row 1 for row 4.
            c.index = -1;
            if (auto* cell = CellOf(c.object.Get())) cell->SetVisible(false);
            if (c.object) c.object->SetActive(false);
        }
    for (int i = first; i <= last; ++i) {
        size_t slot = cells_.size();
        bool fresh = false;
        for (size_t k = 0; k < cells_.size(); ++k)
            if (cells_[k].index == i) slot = k;
        if (slot == cells_.size()) {
            for (size_t k = 0; k < cells_.size(); ++k)
                if (cells_[k].index < 0 && cells_[k].object) { slot = k; break; }
            // A clone is made only when no hidden cell is free, so the pool grows to the largest
            // number of rows shown at once.
            if (slot == cells_.size()) {
                Object* o = Engine::Get().Instantiate(*template_.Get(), &GetObject());
                o->SetName(template_->Name() + "_" + std::to_string(cells_.size()));
                cells_.push_back({Handle<Object>(o), -1});
            }
            cells_[slot].index = i;
            fresh = true;
            cells_[slot].object->SetActive(true);
            if (auto* cell = CellOf(cells_[slot].object.Get())) cell->SetVisible(true);
        }
        Object* o = cells_[slot].object.Get();
        if (!o) continue;
        // The place of the cell's centre along the viewport, 0 at the start and 1 at the end.
        // Below, a length of 300 turns place 0 into x -150, or y 150 for a vertical list, which
        // runs downwards.
        float place = scrollOffset_ + (float(i) - position_) / rowsPerView;
        Vec2 at = vertical_ ? Vec2{0, (0.5f - place) * length} : Vec2{(place - 0.5f) * length, 0};
        if (auto* rt = o->GetComponent<RectTransform>()) rt->SetAnchoredPosition(at);
        else o->SetLocalPosition({at.x, at.y, o->LocalPosition().z});
        if (IScrollCell* cell = CellOf(o); cell && (fresh || forceContent)) cell->UpdateContent(i);
        // Looked up again because UpdateContent runs the cell's own code, which may have changed
        // its components. Place is sent on every pass, content only for a new row or when forced.
        if (IScrollCell* cell = CellOf(cells_[slot].object.Get())) cell->UpdatePosition(place);
    }
}

}  // namespace engine
