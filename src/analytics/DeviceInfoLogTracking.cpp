/*
 * Fills a log record from the app id, device facts and the caller's two texts, which are moved in.
 */
#include "analytics/DeviceInfoLogTracking.h"

#include "analytics/DeviceOsCode.h"
#include "foundation/GiftcodeSettings.h"

DeviceInfoLogTracking::DeviceInfoLogTracking(std::string name_, std::string log_)
    : appId(GiftcodeSettings::AppId),
      deviceId(engine::Device::UniqueId()),
      os(DeviceOsCode()),
      name(std::move(name_)),
      log(std::move(log_)),
      version(engine::Device::Version()) {}
