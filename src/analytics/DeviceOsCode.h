#pragma once
#include <cctype>
#include <string>

#include "engine/Device.h"

// The log server's system code: "1" on Android, "2" anywhere else.
inline std::string DeviceOsCode() {
    std::string p = engine::Device::PlatformName();
    for (char& c : p) c = char(std::tolower(static_cast<unsigned char>(c)));
    return p == "android" ? "1" : "2";
}
