#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Rect.h"

namespace Tallwick::Tools {

// Developer tool: a smoothed frame time and the label an immediate-mode overlay would draw at the
// top left of the screen in white.
class FPSDisplay : public engine::Component {
public:
    void Update() override;
    // Smoothed real seconds per frame.
    float SmoothedDeltaTime() const { return deltaTime_; }
    // "{ms:0.0} ms ({fps:0.} fps)"; 0 fps before the first frame is measured.
    std::string LabelText() const;
    // The label's box in screen pixels from the top-left corner: the screen's width, 2 % of its height.
    engine::Rect LabelRect() const;
    int FontSize() const;

private:
    float deltaTime_ = 0;
};

}  // namespace Tallwick::Tools
