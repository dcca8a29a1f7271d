#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "samples/MainGameUI.h"
#include "sdk/ConfigResponse.h"

namespace RovaSamples {

// The main sample screen: fetches the configuration, shows the login record, checks for an
// update, then logs in, shows the player's properties and sends one user-data event.
class MainSampleController : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void CheckUpdate();
    void InitRova();
    // Logs the environment the configuration set; left for an integrator to subscribe.
    void OnGetConfig(const Rova::Models::ConfigResponse& config);

    MainGameUI* ui = nullptr;

private:
    void OnLoginSuccess();

    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
