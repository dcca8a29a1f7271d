#pragma once
#include <cstdint>
#include <string>

namespace services {

// The paid value of one mobile-ads impression.
struct AdValue {
    int64_t Value = 0;  // micros of the currency unit
    std::string CurrencyCode;
};

}  // namespace services
