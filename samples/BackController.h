#pragma once
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"

namespace RovaSamples {

// A back button to the main sample scene.
class BackController : public engine::Component {
public:
    void Start() override;
    engine::Button* backButton = nullptr;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
