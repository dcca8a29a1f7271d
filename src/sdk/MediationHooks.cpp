// The three static mediation reports that run after the first scene.
#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "sdk/RovaAdmobInfo.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaFacebookInfo.h"
#include "sdk/RovaInitialization.h"
#include "sdk/RovaMaxInfo.h"

namespace Rova::Core {

namespace {
// Turns a null instance into an exception, so each hook's catch block logs it and the hook returns
// normally.
RovaCore& RequireCore() {
    RovaCore* core = RovaCore::Instance();
    if (!core) throw std::runtime_error("no engine is running");
    return *core;
}

// The returned shared_ptr keeps the settings alive while a hook reads from them.
std::shared_ptr<RovaSettings> RequireSettings() {
    auto s = RovaInitialization::RovaSettings();
    if (!s) throw std::runtime_error("Rova Setting is not created");
    return s;
}
}  // namespace

void RovaAdmobInfo::SetAdmobInfo() {
    try {
        // Settings are checked before the core, so when both are absent the log names the
        // settings.
        auto s = RequireSettings();
        Models::Mediations::AdmobInfo info(s->AdMobAndroidAppId, s->androidAdmobUnitIds);
        RequireCore().SetAdmobInfo(std::move(info), s->admobSDKVersion);
    } catch (const std::exception& ex) {
        engine::Log::Info(std::string("SetAdmobInfo error: ") + ex.what());
    }
}

void RovaMaxInfo::SetMaxInfo() {
    try {
        auto s = RequireSettings();
        // The constructor takes its arguments by value, so moving `info` on leaves the settings'
        // own unit list intact.
        Models::Mediations::MAXInfo info(s->maxSdkKey, maxSdkVersion, s->androidMAXUnitIds);
        RequireCore().SetMAXInfo(std::move(info));
    } catch (const std::exception& ex) {
        engine::Log::Info(std::string("SetMaxInfo error: ") + ex.what());
    }
}

// Needs no settings object, only a running core; a failure is logged as an error, where the other
// two hooks log at info level.
void RovaFacebookInfo::SetFacebookInfo() {
    try {
        RequireCore().SetFacebookInfo(facebookSettings, facebookSdkVersion);
    } catch (const std::exception& ex) {
        engine::Log::Error(std::string("Get FacebookSdkInfo error: ") + ex.what());
    }
}

}  // namespace Rova::Core
