#pragma once
#include <string>

namespace Rova::Models {

// The Facebook set-up the app reports to the publisher (kept as given, untrimmed).
struct FacebookInfo {
    std::string appId;
    std::string clientToken;
    template <class V>
    void Fields(V& v) { v("appId", appId); v("clientToken", clientToken); }
};

}  // namespace Rova::Models
