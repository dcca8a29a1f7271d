#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "samples/MainGameUI.h"

namespace RovaSamples {

// The main sample screen: fetches the configuration, shows the login record, checks for an
// update, then logs in and sends one user-data event.
class MainSampleController : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void CheckUpdate();
    void InitRova();

    MainGameUI* ui = nullptr;

private:
    void OnLoginSuccess();

    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
