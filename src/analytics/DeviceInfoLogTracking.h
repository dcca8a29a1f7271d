#pragma once
#include <string>

// A named log line for the log server; keys in this order.
struct DeviceInfoLogTracking {
    std::string appId;
    std::string deviceId;
    std::string os;
    std::string name;
    std::string log;
    std::string version;

    DeviceInfoLogTracking(std::string name, std::string log);

    template <class V>
    void Fields(V& v) {
        v("appId", appId); v("deviceId", deviceId); v("os", os); v("name", name); v("log", log); v("version", version);
    }
};
