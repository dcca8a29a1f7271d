#pragma once
#include <string>

namespace Rova::Ads {

// Kinds of in-house creative, as the ad server numbers them.
enum class RovaAdsType { Icon = 1, Banner = 2, Square = 3, AdFullPortrait = 4, AdFullLandscape = 5, VideoAdPortrait = 6, VideoAdLandscape = 7 };

// The value's name ("VideoAdPortrait"), or its number for a value outside the list.
inline std::string RovaAdsTypeName(RovaAdsType type) {
    switch (type) {
        case RovaAdsType::Icon: return "Icon";
        case RovaAdsType::Banner: return "Banner";
        case RovaAdsType::Square: return "Square";
        case RovaAdsType::AdFullPortrait: return "AdFullPortrait";
        case RovaAdsType::AdFullLandscape: return "AdFullLandscape";
        case RovaAdsType::VideoAdPortrait: return "VideoAdPortrait";
        case RovaAdsType::VideoAdLandscape: return "VideoAdLandscape";
    }
    return std::to_string(int(type));
}

}  // namespace Rova::Ads
