#pragma once
#include <optional>
#include <string>

namespace Rova::Models {

// Replacement base addresses of the publisher's hosts; absent ones are not replaced.
struct DomainConfig {
    std::optional<std::string> game, rovaProd, rovaDev, sso, ads, rovaAnalytic, rovaSessionTime;
    template <class V>
    void Fields(V& v) {
        v("game", game); v("rovaProd", rovaProd); v("rovaDev", rovaDev); v("sso", sso); v("ads", ads);
        v("rovaAnalytic", rovaAnalytic); v("rovaSessionTime", rovaSessionTime);
    }
};

}  // namespace Rova::Models
