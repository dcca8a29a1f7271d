#pragma once
#include <string>

// A named value with the device's facts, for the log server; keys in this order.
struct DeviceInfoTracking {
    std::string appId;
    std::string deviceId;
    std::string version;
    std::string os;
    std::string deviceName;  // the model name
    std::string facebookId = "null";
    std::string firebaseId = "null";
    std::string name;
    std::string value;
    int iapType = 0;  // the preference "paid_user"

    DeviceInfoTracking(std::string name, std::string value);

    template <class V>
    void Fields(V& v) {
        v("appId", appId); v("deviceId", deviceId); v("version", version); v("os", os); v("deviceName", deviceName);
        v("facebookId", facebookId); v("firebaseId", firebaseId); v("name", name); v("value", value);
        v("iapType", iapType);
    }
};
