#pragma once
#include <memory>
#include <optional>
#include <string>

#include "sdk/DomainConfig.h"
#include "sdk/Environment.h"

namespace Rova::Models {

// The app's server configuration, and the default the SDK goes on with when none arrives.
struct ConfigResponse {
    Environment environment = Environment::Production;
    std::optional<std::string> data;
    bool enableLogError = false;
    DomainConfig domains;
    int backgroundInterval = 2000;
    int backgroundIntervalMax = 5000;

    static constexpr const char* FullName = "Rova.Models.ConfigResponse";
    ConfigResponse Clone() const { return *this; }

    template <class V>
    void Fields(V& v) {
        v("environment", environment); v("data", data); v("enableLogError", enableLogError); v("domains", domains);
        v("backgroundInterval", backgroundInterval); v("backgroundIntervalMax", backgroundIntervalMax);
    }
};

}  // namespace Rova::Models
