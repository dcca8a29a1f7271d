#pragma once
#include <string>

// The gift-code request record: the app's gift-code id, this device and the code.
struct DeviceInfoGiftCodeAPI {
    std::string appId;
    std::string deviceId;
    std::string code;
    int isTest = 1;

    explicit DeviceInfoGiftCodeAPI(std::string giftCode);

    template <class V>
    void Fields(V& v) { v("appId", appId); v("deviceId", deviceId); v("code", code); v("isTest", isTest); }
};
