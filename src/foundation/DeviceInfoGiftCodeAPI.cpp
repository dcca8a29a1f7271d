#include "foundation/DeviceInfoGiftCodeAPI.h"

#include "foundation/GiftcodeSettings.h"
#include "engine/Device.h"

DeviceInfoGiftCodeAPI::DeviceInfoGiftCodeAPI(std::string giftCode)
    : appId(GiftcodeSettings::AppId),
      deviceId(engine::Device::UniqueId()),
      code(std::move(giftCode)),
      isTest(GiftcodeSettings::isTest) {}
