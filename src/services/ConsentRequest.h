#pragma once
#include <string>
#include <vector>

namespace services {

// Parameters of a consent information update.
struct ConsentRequest {
    bool tagForUnderAgeOfConsent = false;
    // Testing: answer as if the device were in the European Economic Area, for these devices.
    bool debugGeographyEea = false;
    std::vector<std::string> testDeviceHashedIds;
};

}  // namespace services
