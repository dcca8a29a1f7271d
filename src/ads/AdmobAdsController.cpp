/*
 * Keeps one app open ad loaded and shows it when the game returns to the foreground. Start
 * requests the first ad, and Update checks at intervals whether a usable one is held and requests
 * another if not. A serial number ties each reply to the latest request, so late replies are
 * dropped. The ad's own callbacks resume play through AdsController and load the next ad after a
 * close.
 */
#include "ads/AdmobAdsController.h"

#include "ads/AdsController.h"
#include "ads/GDPRController.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "services/Services.h"

using engine::Log;

namespace {
// Both the expiry time and the check against it use this clock, so their ticks can be compared.
engine::DateTime LocalNow() { return engine::WallClock::Current().Now(); }
}  // namespace

bool AdmobAdsController::RemoveAdsPref() { return engine::Prefs::GetInt("RemoveAds", 0) == 1; }

bool AdmobAdsController::IsAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && LocalNow().Ticks() < expireTime.Ticks();
}

void AdmobAdsController::Awake() {
    SceneSingleton::Awake();
    countLoadAdFail = 0;
}

// The first load waits for the scene's unit ids.
void AdmobAdsController::Start() { LoadAppOpenAd(); }

void AdmobAdsController::OnDestroy() {
    // Makes the serial of a pending load out of date, so its reply is ignored.
    ++loadSerial_;
    DestroyOldAd(appOpenAd);
    SceneSingleton::OnDestroy();
}

void AdmobAdsController::Update() {
    // Read on every update, so setting the preference stops reloads without a restart.
    if (RemoveAdsPref()) return;
    const float now = float(engine::Engine::Get().GameTime());
    if (now - timeReloadRequest > ReloadCheckSeconds) {
        // Also replaces an ad gone stale after four hours.
        if (!IsAdAvailable()) LoadAppOpenAd();
        // Set even when the load was held back for consent, so the next try comes a full interval
        // later.
        timeReloadRequest = now;
    }
}

// Takes the pointer by reference so that the caller's own is cleared; IsAdAvailable is then false
// until a new ad arrives.
void AdmobAdsController::DestroyOldAd(std::shared_ptr<services::MobileAd>& ad) {
    if (!ad) return;
    Log::Info("Clean up the old ad");
    ad->Destroy();
    ad.reset();
}

void AdmobAdsController::LoadAppOpenAd() {
    // Before consent, or after a refusal, nothing is requested; the periodic check tries again.
    if (!GDPRController::AdsMayBeRequested()) return;
    DestroyOldAd(appOpenAd);
    Log::Info("Loading the app open ad.");
    // A second load while one is pending raises the serial, and just the newer reply is kept.
    const int serial = ++loadSerial_;
    engine::Handle<AdmobAdsController> self(this);
    services::Services::MobileAds().Load(services::MobileAdFormat::AppOpen, adUnitId(),
                                         [self, serial](std::shared_ptr<services::MobileAd> ad,
                                                        const std::optional<std::string>& error) {
                                             auto* s = self.Get();
                                             if (!s || serial != s->loadSerial_) return;
                                             // A failed load isn't repeated here and doesn't touch
                                             // countLoadAdFail. No ad is held, so the periodic
                                             // check requests one again.
                                             if (error || !ad) {
                                                 Log::Error("app open ad failed to load an ad with error : " +
                                                            error.value_or(""));
                                                 return;
                                             }
                                             std::string source;
                                             if (auto* info = ad->GetResponseInfo())
                                                 if (auto* adapter = info->GetLoadedAdapterResponseInfo())
                                                     source = adapter->adSourceName;
                                             Log::Info("App open ad loaded with response : " + source);
                                             // With four hours, an ad loaded at 10:00 can be shown
                                             // until just before 14:00, as the check asks for
                                             // strictly less.
                                             s->expireTime = engine::DateTime(
                                                 LocalNow().Ticks() + ExpireHours * 3600 * engine::DateTime::TicksPerSecond,
                                                 engine::DateTime::Kind::Local);
                                             s->appOpenAd = ad;
                                             s->RegisterEventHandlers(ad);
                                         });
}

// The callbacks are stored in the ad, so none of them captures it: a shared_ptr to itself would
// keep it alive.
void AdmobAdsController::RegisterEventHandlers(const std::shared_ptr<services::MobileAd>& ad) {
    engine::Handle<AdmobAdsController> self(this);
    ad->OnAdPaid = [](const services::AdValue& v) {
        Log::Info("App open ad paid " + std::to_string(v.Value) + " " + v.CurrencyCode + ".");
    };
    ad->OnAdImpressionRecorded = [] { Log::Info("App open ad recorded an impression."); };
    ad->OnAdClicked = [] { Log::Info("App open ad was clicked."); };
    ad->OnAdFullScreenContentOpened = [] { Log::Info("App open ad full screen content opened."); };
    ad->OnAdFullScreenContentClosed = [self] {
        Log::Info("App open ad full screen content closed.");
        // Comes before the handle check, so play resumes even if this controller is gone.
        if (auto* ads = AdsController::Instance()) ads->AfterShowAds();
        auto* s = self.Get();
        if (!s) return;
        s->LoadAppOpenAd();
        s->countLoadAdFail = 0;
    };
    ad->OnAdFullScreenContentFailed = [self] {
        Log::Error("App open ad failed to open full screen content with error : the ad could not take the screen");
        // Play was paused before the show: resume it as a close would.
        if (auto* ads = AdsController::Instance()) ads->AfterShowAds();
        auto* s = self.Get();
        // Counts failures to show, not to load. With a maximum of 3, the first and second failure
        // each load again at once and the third doesn't; a close sets the count back to 0. A
        // maximum of 0 or less turns these reloads off.
        if (!s || s->maxLoadAdFail <= 0) return;
        ++s->countLoadAdFail;
        if (s->countLoadAdFail < s->maxLoadAdFail) s->LoadAppOpenAd();
    };
}

void AdmobAdsController::OnApplicationPause(bool paused) {
    Log::Info(std::string("App State changed to : ") + (paused ? "Background" : "Foreground"));
    if (paused) return;
    // Shown on the next update, as the SDK hands its notices back to the main thread.
    engine::Handle<AdmobAdsController> self(this);
    engine::Engine::Get().DelayCall(
        0,
        [self] {
            if (auto* s = self.Get()) s->ShowAppOpenAd();
        },
        engine::TimeKind::Real);
}

void AdmobAdsController::ShowAppOpenAd() {
    // ShowAppOpenadOnStart sets loadAtStartGame when it has an ad to show. While the flag is
    // unset, a return to the foreground shows nothing.
    if (!loadAtStartGame || RemoveAdsPref()) return;
    if (!IsAdAvailable()) {
        Log::Error("App open ad is not ready yet.");
        // A stale ad is let go for a fresh one.
        if (appOpenAd) LoadAppOpenAd();
        return;
    }
    Log::Info("Showing app open ad.");
    // Called before Show, so that play is already paused when the ad opens; the closed and failed
    // callbacks resume it.
    if (auto* ads = AdsController::Instance()) ads->BeforeShowAds();
    services::Services::MobileAds().Show(appOpenAd);
}

void AdmobAdsController::ShowAppOpenadOnStart() {
    if (RemoveAdsPref()) return;
    if (appOpenAd && appOpenAd->CanShowAd()) {
        Log::Info("Showing app open ad on start.");
        loadAtStartGame = true;
        services::Services::MobileAds().Show(appOpenAd);
        return;
    }
    Log::Error("App open ad is not ready yet.");
}

// Initialization starts no load; requests come from Start, the periodic check and the ad
// callbacks.
void AdmobAdsController::StartAdMob() {
    services::Services::MobileAds().Initialize([] { Log::Info("Initialization complete moblie ads...."); });
}
