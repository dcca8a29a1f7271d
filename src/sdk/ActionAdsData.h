#pragma once
#include <cstdint>
#include <string>

#include "sdk/SerializableRecord.h"

namespace Rova::Models {

// The body of a show or click report to the ad server.
struct ActionAdsData : SerializableRecord<ActionAdsData> {
    enum class AdsActionType { Show = 1, Click = 2 };

    std::string campId;
    int32_t act = 0;   // an AdsActionType
    int32_t type = 0;  // a RovaAdsType

    static constexpr const char* FullName = "Rova.Models.ActionAdsData";
    template <class V>
    void Fields(V& v) { v("campId", campId); v("act", act); v("type", type); }
};

}  // namespace Rova::Models
