// Constructors of the mediation and attribution records: keys and versions are trimmed.
#include "sdk/AdjustInfo.h"
#include "sdk/AdmobInfo.h"
#include "sdk/MAXInfo.h"
#include "sdk/Utils.h"

namespace Rova::Models {

using Utilities::Utils;

AdjustInfo::AdjustInfo(std::string appTokenKey_, std::string environment_, std::string sdkVersion_)
    : appTokenKey(Utils::Trim(appTokenKey_)), environment(std::move(environment_)), sdkVersion(Utils::Trim(sdkVersion_)) {}

namespace Mediations {

MAXInfo::MAXInfo(std::string sdkKey_, std::string sdkVersion_, std::vector<MAXAdUnit> adUnits_)
    : sdkKey(Utils::Trim(sdkKey_)), sdkVersion(Utils::Trim(sdkVersion_)), adUnits(std::move(adUnits_)) {}

AdmobInfo::AdmobInfo(std::string admobAppId_, std::vector<AdmobAdUnit> adUnits_)
    : admobAppId(Utils::Trim(admobAppId_)), adUnits(std::move(adUnits_)) {}

}  // namespace Mediations
}  // namespace Rova::Models
