#pragma once
#include "foundation/ComponentCore.h"

namespace Rova::Ads {

// A named place for another ad network's icon; it has no behaviour yet.
class NuboAdsIcon : public ComponentCore {};

}  // namespace Rova::Ads
