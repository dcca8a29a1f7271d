#pragma once
#include <string>

// The push-token report for the log server; keys in this order.
struct DeviceInfoFCMTokenTracking {
    std::string appId;
    std::string deviceId;
    std::string os;  // "1" on Android, "2" elsewhere
    std::string fcmToken;
    std::string version;
    std::string deviceName;
    std::string facebookId = "null";
    std::string firebaseId = "null";

    explicit DeviceInfoFCMTokenTracking(std::string token);

    template <class V>
    void Fields(V& v) {
        v("appId", appId); v("deviceId", deviceId); v("os", os); v("fcmToken", fcmToken); v("version", version);
        v("deviceName", deviceName); v("facebookId", facebookId); v("firebaseId", firebaseId);
    }
};
