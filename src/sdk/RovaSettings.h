#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/AdmobInfo.h"
#include "sdk/DomainConfig.h"
#include "sdk/MAXInfo.h"

namespace Rova::Core {

// The SDK's settings record, among the app's built-in resources as "RovaSettings" (a JSON
// object, keys as the field names). Its values come with the build.
class RovaSettings {
public:
    using MAXAdUnit = Models::Mediations::MAXInfo::MAXAdUnit;
    using AdmobAdUnit = Models::Mediations::AdmobInfo::AdmobAdUnit;

    bool autoInit = true;
    std::string appId;
    bool logRuntime = false;
    int requestTimeOut = 2;
    int backgroundInterval = 5000;
    int backgroundIntervalMax = 10000;
    bool isMaxEnable = false;
    std::string maxSdkKey;
    std::vector<MAXAdUnit> androidMAXUnitIds;
    std::vector<MAXAdUnit> iosMAXUnitIds;
    bool isAdmobEnable = false;
    std::string admobSDKVersion;
    std::string AdMobAndroidAppId;
    std::vector<AdmobAdUnit> androidAdmobUnitIds;
    std::string AdMobIosAppId;
    std::vector<AdmobAdUnit> iosAdmobUnitIds;
    std::string firebaseSDKVersion;
    // The publisher's production hosts, the configuration host and the country lookup's
    // address; empty ones make no request.
    Models::DomainConfig hosts;
    std::string configHost;
    std::string geoLocationUrl;

    // Loads the record afresh on every call and builds its lookups; nullptr when the resources
    // have none (or it cannot be read, which the JSON reader logs).
    static std::shared_ptr<RovaSettings> LoadSettings();
    // Looked up by name in the Android lists on every platform; absent, with an error line, when
    // missing.
    std::optional<MAXAdUnit> GetMAXAdUnit(const std::string& name) const;
    std::optional<AdmobAdUnit> GetAdmobAdUnit(const std::string& name) const;
    // Rebuilds the four lookups from the lists; a later entry of the same name wins.
    void LoadDict();

    template <class V>
    void Fields(V& v) {
        v("autoInit", autoInit); v("appId", appId); v("logRuntime", logRuntime); v("requestTimeOut", requestTimeOut);
        v("backgroundInterval", backgroundInterval); v("backgroundIntervalMax", backgroundIntervalMax);
        v("isMaxEnable", isMaxEnable); v("maxSdkKey", maxSdkKey); v("androidMAXUnitIds", androidMAXUnitIds);
        v("iosMAXUnitIds", iosMAXUnitIds); v("isAdmobEnable", isAdmobEnable); v("admobSDKVersion", admobSDKVersion);
        v("AdMobAndroidAppId", AdMobAndroidAppId); v("androidAdmobUnitIds", androidAdmobUnitIds);
        v("AdMobIosAppId", AdMobIosAppId); v("iosAdmobUnitIds", iosAdmobUnitIds);
        v("firebaseSDKVersion", firebaseSDKVersion); v("hosts", hosts); v("configHost", configHost);
        v("geoLocationUrl", geoLocationUrl);
    }

private:
    std::map<std::string, MAXAdUnit> dictAndroidMaxUnitIds, dictIOSMaxUnitIds;
    std::map<std::string, AdmobAdUnit> dictAndroidAdmobUnitIds, dictIOSAdmobUnitIds;
};

}  // namespace Rova::Core
