/*
 * Gathers the app id, device details and the given messaging token into one record when it is
 * constructed.
 */
#include "analytics/DeviceInfoFCMTokenTracking.h"

#include "analytics/DeviceOsCode.h"
#include "foundation/GiftcodeSettings.h"

DeviceInfoFCMTokenTracking::DeviceInfoFCMTokenTracking(std::string token)
    : appId(GiftcodeSettings::AppId),
      deviceId(engine::Device::UniqueId()),
      os(DeviceOsCode()),
      fcmToken(std::move(token)),
      version(engine::Device::Version()),
      deviceName(engine::Device::Name()) {}
