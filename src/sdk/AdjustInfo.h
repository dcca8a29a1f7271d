#pragma once
#include <string>

namespace Rova::Models {

// The Adjust set-up the app reports to the publisher.
class AdjustInfo {
public:
    AdjustInfo() = default;
    // The token and version are trimmed; the environment is kept as given.
    AdjustInfo(std::string appTokenKey_, std::string environment_, std::string sdkVersion_);

    std::string appTokenKey;
    std::string environment;
    std::string sdkVersion;

    template <class V>
    void Fields(V& v) { v("appTokenKey", appTokenKey); v("environment", environment); v("sdkVersion", sdkVersion); }
};

}  // namespace Rova::Models
