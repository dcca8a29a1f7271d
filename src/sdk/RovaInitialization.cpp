/*
 * Brings the SDK up in two phases that share the _initialized and autoInit flags. LoadSettings
 * runs before the scene, clears what an earlier run left and builds a configured core.
 * OnRuntimeInitialized runs after it and either fetches the configuration, whose reply leads to
 * Init, or announces a default one. The hooks only work in that order, since the second phase
 * judges by the flags the first one set.
 */
#include "sdk/RovaInitialization.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/StartupHooks.h"
#include "sdk/AdmobInitialization.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaAdmobInfo.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaFacebookInfo.h"
#include "sdk/RovaMaxInfo.h"

namespace Rova::Core {

void RovaInitialization::RegisterStartHooks() {
    using engine::StartupHooks;
    using Phase = StartupHooks::Phase;
    // The serializer is registered before the settings hook makes the core, so it is ready
    // before the first login or event batch is encoded.
    StartupHooks::Register(Phase::BeforeSceneLoad, "RovaCore.Initialize", [] { RovaCore::Initialize(); });
    StartupHooks::Register(Phase::BeforeSceneLoad, "RovaInitialization.LoadSettings", [] { LoadSettings(); });
    StartupHooks::Register(Phase::AfterSceneLoad, "RovaInitialization.OnRuntimeInitialized", [] { OnRuntimeInitialized(); });
    StartupHooks::Register(Phase::AfterSceneLoad, "RovaAdmobInfo.SetAdmobInfo", [] { RovaAdmobInfo::SetAdmobInfo(); });
    StartupHooks::Register(Phase::AfterSceneLoad, "RovaMaxInfo.SetMaxInfo", [] { RovaMaxInfo::SetMaxInfo(); });
    StartupHooks::Register(Phase::AfterSceneLoad, "RovaFacebookInfo.SetFacebookInfo", [] { RovaFacebookInfo::SetFacebookInfo(); });
    StartupHooks::Register(Phase::AfterSceneLoad, "AdmobInitialization.InitAdmobSDKVersion",
                           [] { AdmobInitialization::InitAdmobSDKVersion(); });
}

std::shared_ptr<Core::RovaSettings> RovaInitialization::RovaSettings() {
    if (!_rovaSettings) _rovaSettings = Core::RovaSettings::LoadSettings();
    // The caller shares ownership, so a copy it holds stays valid when LoadSettings resets the
    // cache.
    return _rovaSettings;
}

void RovaInitialization::LoadSettings() {
    // Cleared ahead of the early returns below, so a run without usable settings cannot inherit
    // true flags from the one before.
    _initialized = false;
    autoInit = false;
    _rovaSettings.reset();
    Utilities::DomainHelper::Reset();
    RovaBehaviour::ResetOfflineNotice();
    auto settings = RovaSettings();
    if (!settings) {
        engine::Log::Error("Rova Setting is not created");
        return;
    }
    if (settings->appId.empty()) {
        engine::Log::Error("Rova AppId is null or empty");
        return;
    }
    autoInit = settings->autoInit;
    // The hosts are set before the core is created, so nothing the core starts can run ahead of
    // them.
    Utilities::DomainHelper::SetHosts(settings->hosts, settings->configHost);
    engine::Object* obj = engine::Engine::Get().CreateObject("RovaObject");
    RovaCore* core = obj->AddComponent<RovaCore>();
    core->SetAppId(settings->appId);
    core->SetLogRuntime(settings->logRuntime);
    core->SetRequestTimeOut(settings->requestTimeOut);
    core->SetBackgroundInterval(settings->backgroundInterval);
    core->SetBackgroundIntervalMax(settings->backgroundIntervalMax);
    core->SetFirebaseInfo(settings->firebaseSDKVersion);
    core->SetGeoLocationUrl(settings->geoLocationUrl);
    // Fills the base class registry, which callers of RovaBehaviour::GetInstance such as
    // RovaDuration read. RovaCore keeps a separate pointer of its own, set in Awake.
    RovaBehaviour::SetInstance(core);
    // Set last, so true means that a core exists and has received all its settings.
    _initialized = true;
}

void RovaInitialization::OnRuntimeInitialized() { GetRovaConfig(); }

void RovaInitialization::GetRovaConfig() {
    // With an empty appId, _initialized is false and the choice below skips Instance(), which
    // could otherwise create a decoy just to announce a default. With autoInit off the core
    // exists, so the announcement goes through it.
    if (!_initialized || !autoInit) {
        // The game's update check and loader wait for a configuration: announce the default so
        // they go on, and say why the SDK stays idle.
        engine::Log::Warning(!_initialized ? "Rova is not initialized: no configuration request and no login"
                                           : "Rova autoInit is off: the app starts the configuration and login itself");
        // Through the core when there is one, so that the app's own start announces no second default.
        if (RovaCore* idle = _initialized ? RovaCore::Instance() : nullptr)
            idle->AnnounceStartDefault();
        else
            RovaBehaviour::OnGetConfig.Invoke(Models::ConfigResponse{});
        return;
    }
    RovaCore* core = RovaCore::Instance();
    if (!core) return;
    core->GetConfig(
        [](const Models::ConfigResponse& reply) {
            // Looked up again and not captured, because the reply comes later and the core that
            // asked may be gone by then.
            RovaCore* current = RovaCore::Instance();
            if (!current) return;
            // Must come before Init, so that whatever Init starts already sees the environment
            // from the reply.
            current->SetEnvironment(reply.environment);
            current->Init();
        },
        std::nullopt);
}

}  // namespace Rova::Core
