#pragma once
#include "engine/Component.h"

namespace engine {

// A camera that the player pans by touch. The game only chooses the axes it may move along;
// the panning itself belongs to the platform.
class TouchCamera : public Component {
public:
    bool PanHorizontal = true;
    bool PanVertical = true;

    void SetPanAxes(bool horizontal, bool vertical) {
        PanHorizontal = horizontal;
        PanVertical = vertical;
    }
};

}  // namespace engine
