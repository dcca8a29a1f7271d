#pragma once
#include <cstdint>
#include <string>

namespace Rova::Models {

// One creative of a campaign: where to download it, the file name to keep it under and the
// store link a click opens.
struct AdsItem {
    int32_t type = 0;  // a RovaAdsType
    std::string url;
    std::string name;
    std::string installLink;

    // A file of this creative's name is already in the ad folder.
    bool IsAdsAvaiable() const;

    static constexpr const char* FullName = "Rova.Models.AdsItem";
    template <class V>
    void Fields(V& v) { v("type", type); v("url", url); v("name", name); v("installLink", installLink); }
};

}  // namespace Rova::Models
