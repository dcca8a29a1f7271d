#pragma once
#include "engine/Component.h"

namespace RovaSamples {

// Starts from empty preferences; logs in on demand and sends a start and a win of one level.
class TestEventBatch : public engine::Component {
public:
    void Start() override;
    void Login();
    void SendEvent();
};

}  // namespace RovaSamples
