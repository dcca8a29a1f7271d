#pragma once
#include <string>

namespace Rova::Models {

// Reply of the country lookup.
struct GeoInfo {
    std::string country;
    static constexpr const char* FullName = "Rova.Models.GeoInfo";
    template <class V>
    void Fields(V& v) { v("country", country); }
};

}  // namespace Rova::Models
