#pragma once

namespace Rova::Models {

// The ad network an impression came from; the ad impression log sends the member's name.
enum class AdPlatform { Ironsource = 1, Applovin = 2, GoogleMobileAds = 3 };

}  // namespace Rova::Models
