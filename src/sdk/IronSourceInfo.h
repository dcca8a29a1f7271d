#pragma once
#include <string>

namespace Rova::Models::Mediations {

// The ironSource set-up; nothing in this app fills it.
struct IronSourceInfo {
    std::string appKey;
    std::string sdkVersion;
    template <class V>
    void Fields(V& v) { v("appKey", appKey); v("sdkVersion", sdkVersion); }
};

}  // namespace Rova::Models::Mediations
