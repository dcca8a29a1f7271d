#pragma once
#include <string>
#include <vector>

#include "sdk/AdsItem.h"

namespace Rova::Models {

// The ad server's answer to a campaign request.
struct Campaign {
    std::string id;
    std::vector<AdsItem> ads;

    static constexpr const char* FullName = "Rova.Models.Campaign";
    template <class V>
    void Fields(V& v) { v("id", id); v("ads", ads); }
};

}  // namespace Rova::Models
