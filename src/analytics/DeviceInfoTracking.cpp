/*
 * Fills a named-value record at construction; device facts and the "paid_user" preference (0 when
 * unset) are read then, so later changes do not reach it.
 */
#include "analytics/DeviceInfoTracking.h"

#include "analytics/DeviceOsCode.h"
#include "engine/Prefs.h"
#include "foundation/GiftcodeSettings.h"

DeviceInfoTracking::DeviceInfoTracking(std::string name_, std::string value_)
    : appId(GiftcodeSettings::AppId),
      deviceId(engine::Device::UniqueId()),
      version(engine::Device::Version()),
      os(DeviceOsCode()),
      deviceName(engine::Device::Model()),
      name(std::move(name_)),
      value(std::move(value_)),
      iapType(engine::Prefs::GetInt("paid_user", 0)) {}
