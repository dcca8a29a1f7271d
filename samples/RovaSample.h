#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Text.h"

namespace RovaSamples {

// Shows the login and API errors, and sends the SDK's typed events: levels after login, and
// resources, an ad impression and ad actions on demand.
class RovaSample : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Sample();
    void SendEvent();
    // Writes the core's app report with the JSON utility and shows whether that worked.
    void TestJsonParser();

    engine::Text* statusText = nullptr;

private:
    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
