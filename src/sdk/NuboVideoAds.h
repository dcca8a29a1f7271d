#pragma once
#include "engine/Component.h"

namespace Rova::Ads {

// A named place for another ad network's component; it has no behaviour yet.
class NuboVideoAds : public engine::Component {};

}  // namespace Rova::Ads
