#pragma once
#include <string>

namespace services {

// What the ad mediation SDK tells about one paid impression.
struct AdImpression {
    std::string networkName;
    std::string adUnitIdentifier;
    std::string adFormat;   // the SDK's format text: "REWARDED", "INTER", "BANNER", "MREC"
    std::string placement;  // may be empty
    double revenue = 0;     // US dollars
};

}  // namespace services
