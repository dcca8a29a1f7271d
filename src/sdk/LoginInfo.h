#pragma once
#include <cstdint>
#include <string>

#include "sdk/NullableText.h"

namespace Rova::Models {

// The facts a login sends: app, device and install. A plain record (what readers fill) has the
// SDK version, the moment it was made and the zone offset; the app-id forms ask the device too.
struct LoginInfo {
    LoginInfo();
    explicit LoginInfo(std::string_view appId_);
    // os: 1 Android and any other platform, 2 iPhone, 3 web (no package name there).
    LoginInfo(std::string_view appId_, int platformCode);

    // appId, deviceId and version all present and non-empty.
    bool IsValid() const;

    NullableText appId = std::string();
    NullableText deviceId = std::string();
    NullableText version = std::string();
    int32_t os = 0;
    NullableText pkName = std::string();
    NullableText sdkVersion;
    NullableText deviceName = std::string();
    NullableText deviceModel = std::string();
    NullableText deviceType = std::string();
    NullableText operatingSystemFamily = std::string();
    NullableText processorType = std::string();
    int32_t processorCount = 0;
    int32_t systemMemorySize = 0;
    NullableText userClassify = std::string();
    int64_t loginDate = 0;
    NullableText countryCode = std::string();
    NullableText installChannel = std::string();
    NullableText utcOffset;

    bool operator==(const LoginInfo&) const = default;
    static constexpr const char* FullName = "Rova.Models.LoginInfo";
    template <class V>
    void Fields(V& v) {
        v("appId", appId); v("deviceId", deviceId); v("version", version); v("os", os); v("pkName", pkName);
        v("sdkVersion", sdkVersion); v("deviceName", deviceName); v("deviceModel", deviceModel);
        v("deviceType", deviceType); v("operatingSystemFamily", operatingSystemFamily);
        v("processorType", processorType); v("processorCount", processorCount);
        v("systemMemorySize", systemMemorySize); v("userClassify", userClassify); v("loginDate", loginDate);
        v("countryCode", countryCode); v("installChannel", installChannel); v("utcOffset", utcOffset);
    }
};

}  // namespace Rova::Models
