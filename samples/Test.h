#pragma once
#include "engine/Component.h"

namespace RovaSamples {

// Logs the device facts that the SDK's login record carries.
class Test : public engine::Component {
public:
    void Start() override;
};

}  // namespace RovaSamples
