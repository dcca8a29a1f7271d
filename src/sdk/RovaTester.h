#pragma once
#include "sdk/AppInfo.h"

namespace Rova::Apps {

// The tester report: the mediation and app identity of a device the server marks as a tester's.
class RovaTester {
public:
    RovaTester() = delete;
    // Needs a login; the reply is not read.
    static void SendAppInfo(Models::AppInfo appInfo);
};

}  // namespace Rova::Apps
