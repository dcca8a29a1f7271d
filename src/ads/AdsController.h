#pragma once
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// The ad facade: rewarded videos, interstitials, banner, rectangle, app-open and native ads.
// Members arrive with the work that needs them.
class AdsController : public engine::SceneSingleton<AdsController, ComponentCore> {
public:
};
