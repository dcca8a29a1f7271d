#pragma once

namespace Rova::Core {

// Start hook kept for the Google Mobile Ads plug-in; it has nothing to do in this app.
class AdmobInitialization {
public:
    static void InitAdmobSDKVersion() {}
};

}  // namespace Rova::Core
