#pragma once
#include <optional>
#include <string>

#include "engine/EngineVersion.h"

namespace Rova::Models {

// Versions of the SDK and of the plug-ins beside it; a field no hook filled stays absent. The
// engine's version is known from the start.
struct SDKVersion {
    std::optional<std::string> rovaSdk;
    std::optional<std::string> adjustSdk;
    std::optional<std::string> ironSourceSdk;
    std::optional<std::string> maxSdk;
    std::optional<std::string> admobSdk;
    std::optional<std::string> firebaseSdk;
    std::optional<std::string> facebookSdk;
    std::optional<std::string> engineVersion = std::string(engine::EngineVersion::kText);

    bool operator==(const SDKVersion&) const = default;
    // Field by field, as exact texts; an absent field equals only an absent one.
    bool Equals(const SDKVersion& other) const { return *this == other; }

    template <class V>
    void Fields(V& v) {
        v("rovaSdk", rovaSdk); v("adjustSdk", adjustSdk); v("ironSourceSdk", ironSourceSdk); v("maxSdk", maxSdk);
        v("admobSdk", admobSdk); v("firebaseSdk", firebaseSdk); v("facebookSdk", facebookSdk);
        v("engineVersion", engineVersion);
    }
};

}  // namespace Rova::Models
