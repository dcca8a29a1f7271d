/*
 * Holds the app-update check's values and passes them to a visitor by name; appId and version are
 * optional, so absent differs from empty.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Rova::Models {

// Body of the app-update check.
struct GetUpdateAppRequest {
    std::optional<std::string> appId;
    int32_t os = 0;
    std::optional<std::string> version;
    std::string lang;
    std::string sdkVersion;

    template <class V>
    void Fields(V& v) {
        v("appId", appId); v("os", os); v("version", version); v("lang", lang); v("sdkVersion", sdkVersion);
    }
};

}  // namespace Rova::Models
