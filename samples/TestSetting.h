#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace RovaSamples {

// Logs its creation and first frame, the environment the configuration sets and the login.
class TestSetting : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void SetAdjust() {}

private:
    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
