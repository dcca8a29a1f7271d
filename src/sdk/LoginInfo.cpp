/*
 * Builds the login record in layers: the plain constructor stamps SDK version, UTC ticks and zone
 * offset, the app-id form delegates to it and then queries the device, and the platform-code form
 * delegates once more before overriding the platform.
 */
#include "sdk/LoginInfo.h"

#include "engine/Device.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/Utils.h"

namespace Rova::Models {

namespace {
// An absent text and an empty one both count as missing.
bool Filled(const NullableText& t) { return t && !t->empty(); }
}  // namespace

LoginInfo::LoginInfo()
    : sdkVersion(std::string(Utilities::Constants::RovaSdkVersion)),
      loginDate(engine::WallClock::Current().UtcNow().Ticks()),
      utcOffset(Utilities::Utils::GetUtcOffsetString()) {}

LoginInfo::LoginInfo(std::string_view appId_) : LoginInfo() {
    using engine::Device;
    appId = Utilities::Utils::Trim(appId_);
    deviceId = Device::UniqueId();
    version = Device::Version();
    switch (Device::CurrentPlatform()) {
        case Device::Platform::IPhone: os = 2; break;
        case Device::Platform::Web: os = 3; break;
        default: os = 1; break;
    }
    // On web pkName keeps the empty string of its initializer.
    if (os != 3) pkName = Device::PackageId();
    deviceName = Device::Name();
    deviceModel = Device::Model();
    deviceType = Device::DeviceType();
    operatingSystemFamily = Device::OperatingSystemFamily();
    processorType = Device::ProcessorType();
    processorCount = Device::ProcessorCount();
    systemMemorySize = Device::SystemMemoryMB();
}

LoginInfo::LoginInfo(std::string_view appId_, int platformCode) : LoginInfo(appId_) {
    os = platformCode;
    version = engine::Device::Version();
    // On a web device the delegated constructor left pkName empty, so a code other than 3 fills it
    // here.
    if (platformCode != 3) pkName = engine::Device::PackageId();
}

bool LoginInfo::IsValid() const { return Filled(appId) && Filled(deviceId) && Filled(version); }

}  // namespace Rova::Models
