#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants pointer clicks (see Input).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& e) = 0;
};

}  // namespace engine
