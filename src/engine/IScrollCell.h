#pragma once

namespace engine {

// Implemented by the component of a snapping scroll view's cell template that draws one row.
class IScrollCell {
public:
    virtual ~IScrollCell() = default;
    // The cell now shows data row `index`.
    virtual void UpdateContent(int index) = 0;
    // Where the cell sits in the viewport: 0 at the start edge (top or left), 1 at the end.
    virtual void UpdatePosition(float /*place*/) {}
    // Redraw the same row (data of the row changed).
    virtual void RefreshContent() {}
    // Shown or hidden by the view (the cell's object is also activated or deactivated).
    virtual void SetVisible(bool /*visible*/) {}
};

}  // namespace engine
