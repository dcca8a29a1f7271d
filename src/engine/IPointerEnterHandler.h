#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants to know when the pointer comes over its collider (see Input).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& e) = 0;
};

}  // namespace engine
