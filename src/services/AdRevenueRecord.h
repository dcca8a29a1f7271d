#pragma once
#include <string>

namespace services {

// One ad-revenue record for the attribution SDK. Fields left empty are not sent.
struct AdRevenueRecord {
    std::string source;  // "applovin_max_sdk", "admob_sdk"
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

}  // namespace services
