/*
 * Small stateless helpers that read the package name and zone offset from the engine and trim
 * text.
 */
#include "sdk/Utils.h"

#include "engine/Device.h"
#include "engine/WallClock.h"

namespace Rova::Utilities {

std::string Utils::GetPackageName() {
    if (engine::Device::CurrentPlatform() == engine::Device::Platform::Web) return {};
    return engine::Device::PackageId();
}

double Utils::GetUtcOffsetNow() { return engine::WallClock::Current().UtcOffsetSeconds(); }

std::string Utils::GetUtcOffsetString() {
    long long seconds = (long long)GetUtcOffsetNow();
    // Integer division drops the minutes: -12600 seconds gives "-3".
    return std::to_string(seconds / 3600);
}

std::string Utils::Trim(std::string_view s) {
    size_t b = s.find_first_not_of(" \t\r\n\f\v");
    if (b == std::string_view::npos) return {};
    // Some other character exists by now, so this search succeeds: " ab " gives b = 1, e = 2 and a
    // length of 2.
    size_t e = s.find_last_not_of(" \t\r\n\f\v");
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace Rova::Utilities
