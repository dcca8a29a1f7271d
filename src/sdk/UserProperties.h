#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/JsonUtil.h"

namespace Rova::Models {

// Every stored property of the player, with the purchase figures the server keeps for it.
class UserProperties {
public:
    static constexpr const char* FullName = "Rova.Models.UserProperties";

    std::map<std::string, engine::JsonUtil::Json> data;  // key text to value
    double iapRevenue = 0;

    int32_t iapCount() const { return iapCount_; }
    double maxIAP() const { return maxIAP_; }
    double avgIAP() const { return avgIAP_; }

    template <class V>
    void Fields(V& v) {
        v("data", data); v("iapRevenue", iapRevenue); v("iapCount", iapCount_); v("maxIAP", maxIAP_); v("avgIAP", avgIAP_);
    }

private:
    int32_t iapCount_ = 0;
    double maxIAP_ = 0;
    double avgIAP_ = 0;
};

}  // namespace Rova::Models
