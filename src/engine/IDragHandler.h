#pragma once
#include "engine/PointerEventData.h"

namespace engine {

// Implemented by a component that wants every move of a pointer drag (see Input).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& e) = 0;
};

}  // namespace engine
