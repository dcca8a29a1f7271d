#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace Rova::Ads {

// Writes the in-house controller's events to the engine log, from its first frame on.
class RovaAdsEventController : public engine::Component {
public:
    void Start() override;
    void OnDestroy() override { subscriptions.Clear(); }

private:
    engine::Subscriptions subscriptions;
};

}  // namespace Rova::Ads
