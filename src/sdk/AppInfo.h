#pragma once
#include <optional>
#include <string>

#include "sdk/AdjustInfo.h"
#include "sdk/AdmobInfo.h"
#include "sdk/FacebookInfo.h"
#include "sdk/IronSourceInfo.h"
#include "sdk/MAXInfo.h"

namespace Rova::Models {

// The mediation and attribution report of one core; members stay absent until a hook fills them.
class AppInfo {
public:
    std::optional<AdjustInfo> adjustInfo;
    std::optional<Mediations::IronSourceInfo> ironSourceInfo;
    std::optional<Mediations::MAXInfo> maxInfo;
    std::optional<Mediations::AdmobInfo> admobInfo;
    std::optional<FacebookInfo> facebookInfo;
    std::string packageName;

    void SetAdjustInfo(AdjustInfo info) { adjustInfo = std::move(info); }
    void SetIronSourceInfo(Mediations::IronSourceInfo info) { ironSourceInfo = std::move(info); }
    void SetMAXInfo(Mediations::MAXInfo info) { maxInfo = std::move(info); }
    void SetAdmobInfo(Mediations::AdmobInfo info) { admobInfo = std::move(info); }
    void SetFacebookInfo(FacebookInfo info) { facebookInfo = std::move(info); }

    template <class V>
    void Fields(V& v) {
        v("adjustInfo", adjustInfo); v("ironSourceInfo", ironSourceInfo); v("maxInfo", maxInfo);
        v("admobInfo", admobInfo); v("facebookInfo", facebookInfo); v("packageName", packageName);
    }
};

}  // namespace Rova::Models
