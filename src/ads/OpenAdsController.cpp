/*
 * Keeps one app-open ad loaded and runs each show from request to end. OnShowOpenAds raises the
 * loading panel, IEDelayDisplay waits and hands the ad to the SDK, and the ad's closed or failed
 * handler leads to EndShow, which runs the stored callback and loads the next ad. Returning to the
 * foreground enters the same path through IEForeground, once isFirstOpen is set. isShowAd keeps
 * shows from overlapping, and loadSerial_ ties a load answer to the latest request.
 */
#include "ads/OpenAdsController.h"

#include <cstdio>

#include "ads/AdmobMediationTracking.h"
#include "ads/AdsController.h"
#include "ads/AdsLoading.h"
#include "ads/GDPRController.h"
#include "ads/MaxAdsController.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/RovaSettings.h"
#include "services/Services.h"

using engine::Log;

bool OpenAdsController::DoneRemovedAds() const {
    if (auto* dm = DataManager::Instance(); dm && dm->PermRemoveAds()) return true;
    return engine::Prefs::GetInt("RemoveAds", 0) == 1;
}

AdsLoading* OpenAdsController::adsLoading() const { return AdsLoading::Instance(); }

void OpenAdsController::Awake() {
    auto settings = Rova::Core::RovaSettings::LoadSettings();
    if (!settings) {
        Log::Info("[OpenAds] no SDK settings: no app-open unit from them");
        return;
    }
    // The loop runs to the end, so the last matching entry wins if there are several; with no
    // match the id already held stays.
    for (const auto& unit : settings->androidAdmobUnitIds) {
        if (int(unit.adFormat) != 1) continue;
        androidAdUnitID = unit.adUnitId;
        Log::Info("App Open Ads ID: " + androidAdUnitID);
    }
}

void OpenAdsController::Start() {
    if (auto* l = adsLoading()) l->OnDisplay(false);
}

void OpenAdsController::OnDestroy() {
    // An answer still on its way no longer matches the serial, so it cannot store an ad in a
    // component that has been torn down.
    ++loadSerial_;
    if (appOpenAd) appOpenAd->Destroy();
    appOpenAd.reset();
}

void OpenAdsController::OnApplicationPause(bool paused) { OnAppStateChanged(!paused); }

void OpenAdsController::OnLoadOpenAds() {
    if (DoneRemovedAds()) return;
    if (!GDPRController::AdsMayBeRequested()) {
        Log::Info("[OpenAds] no consent to request ads (yet): no app-open load");
        return;
    }
    // The held ad is given up before the new load starts, so at most one ad is owned here, and
    // none is available until the answer arrives.
    if (appOpenAd) DestroyAppOpenAd();
    const int serial = ++loadSerial_;
    engine::Handle<OpenAdsController> self(this);
    services::Services::MobileAds().Load(
        services::MobileAdFormat::AppOpen, androidAdUnitID,
        [self, serial](std::shared_ptr<services::MobileAd> ad, const std::optional<std::string>& error) {
            auto* s = self.Get();
            if (!s || serial != s->loadSerial_) return;
            if (error) {
                Log::Error("App open ad failed to load an ad with error : " + *error);
                return;
            }
            if (!ad) {
                Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
                return;
            }
            s->appOpenAd = ad;
            std::weak_ptr<services::MobileAd> weak = ad;
            ad->OnAdFullScreenContentOpened = [] { Log::Info("App open ad opened."); };
            // Closing does not end the show at once: IEClosed first waits until the app has focus
            // again.
            ad->OnAdFullScreenContentClosed = [self] {
                if (auto* c = self.Get(); c && c->GetObject().ActiveInHierarchy()) c->StartCoroutine(c->IEClosed());
            };
            ad->OnAdImpressionRecorded = [] { Log::Info("App open ad recorded an impression."); };
            ad->OnAdClicked = [] {
                Log::Info("App open ad recorded a click.");
            };
            // A failed show has no ad screen to come back from, so it ends here without the wait
            // for focus that closing needs.
            ad->OnAdFullScreenContentFailed = [self] {
                auto* c = self.Get();
                if (!c) return;
                Log::Error("App open ad failed to show with error: the ad could not take the screen");
                c->EndShow();
            };
            ad->OnAdPaid = [self](const services::AdValue& v) {
                if (auto* c = self.Get()) c->OnAdPaid(v);
            };
        });
}

void OpenAdsController::OnShowOpenAds(std::function<void()> callBack) {
    // A request during a running show gets its own callback at once and leaves callBackClose
    // alone, so the running show still reports to whoever started it.
    if (isShowAd || DoneRemovedAds()) {
        if (callBack) callBack();
        return;
    }
    const bool ready = IsAppOpenAdAvailable();
    Log::Info(std::string("ShowAppOpenAd method ") + (ready ? "True" : "False"));
    if (!ready) {
        Log::Info("App open ad is not ready yet. ");
        // With no ad to show the caller goes on immediately; the panel is then taken down and a
        // load is started for the next attempt.
        if (callBack) callBack();
        OnHiddenBackGround();
        OnLoadOpenAds();
        return;
    }
    callBackClose = std::move(callBack);
    if (auto* l = adsLoading()) l->OnDisplay(true);
    // Set before the half-second delay, not when the ad appears, so that a second request made
    // under the panel cannot start another show.
    isShowAd = true;
    if (auto* ads = AdsController::Instance(); ads && ads->maxAdsController) ads->maxAdsController->HideBanner();
    RestartCoroutine(cDelayDisplayOpenAds, IEDelayDisplay());
}

engine::Routine OpenAdsController::IEDelayDisplay() {
    co_await engine::WaitRealSeconds(0.5);
    // Checked again because the ad may have expired or been destroyed during the wait.
    if (IsAppOpenAdAvailable()) {
        services::Services::MobileAds().Show(appOpenAd);
        co_return;
    }
    // The ad went stale or was dropped meanwhile: the show ends as a failure would.
    Log::Warning("[OpenAds] the app-open ad can no longer be shown: going on without it");
    EndShow();
}

engine::Routine OpenAdsController::IEClosed() {
    for (;;) {
        // Focus is polled once a frame and the half second starts when it is back: focus at 2.0 s
        // ends the show at 2.5 s.
        if (engine::Engine::Get().HasFocus()) {
            co_await engine::WaitRealSeconds(0.5);
            break;
        }
        co_await engine::NextFrame();
    }
    Log::Info("App open ad closed.");
    EndShow();
}

void OpenAdsController::EndShow() {
    // The callback is moved out before it runs, so it runs once even if the show is ended again.
    // isShowAd is cleared last: a callback that asks for another show is answered at once instead
    // of starting one while the used ad is being replaced.
    if (auto cb = std::exchange(callBackClose, nullptr)) cb();
    OnHiddenBackGround();
    OnLoadOpenAds();
    isShowAd = false;
}

void OpenAdsController::DestroyAppOpenAd() {
    Log::Info("DestroyAppOpenAd method");
    if (!appOpenAd) return;
    appOpenAd->Destroy();
    appOpenAd.reset();
}

void OpenAdsController::OnHiddenBackGround() {
    if (auto* l = adsLoading()) l->OnDisplay(false);
    // Also set when no ad was ready, so an empty first attempt still unlocks the shows on return
    // to the app.
    isFirstOpen = true;
}

void OpenAdsController::OnAppStateChanged(bool foreground) {
    if (DoneRemovedAds() || !DataManager::Instance()) return;
    Log::Info(std::string("App State is ") + (foreground ? "Foreground" : "Background"));
    // Until the first attempt has ended, coming to the foreground starts nothing, which leaves the
    // first show to the start-up flow.
    if (!foreground || !isFirstOpen) return;
    if (GetObject().ActiveInHierarchy()) StartCoroutine(IEForeground());
}

engine::Routine OpenAdsController::IEForeground() {
    for (;;) {
        if (engine::Engine::Get().HasFocus()) {
            co_await engine::WaitRealSeconds(0.5);
            break;
        }
        co_await engine::NextFrame();
    }
    try {
        // Nothing waits for a show started by a return to the app, hence no callback. If a show is
        // already running, this call does nothing.
        OnShowOpenAds(nullptr);
    } catch (const std::exception& e) {
        Log::Error(std::string("OnAppStateChanged show ad error: ") + e.what());
        OnLoadOpenAds();
    }
}

void OpenAdsController::OnAdPaid(const services::AdValue& adValue) {
    const std::string value = std::to_string(adValue.Value);
    Log::Info("App open ad received a paid event. (currency: " + adValue.CurrencyCode + ", value: " + value);
    Log::Info("App open ad paid " + value + " " + adValue.CurrencyCode + ".");
    // The getters are run by the tracker, not here. The stage is sent counting from 1, so
    // CurrentStage 4 becomes "5", and "1" stands in when there is no data.
    AdmobMediationTracking::LogImpression(
        appOpenAd.get(), &adValue,
        [] {
            auto* f = DataFactory::Instance();
            return std::to_string(f ? f->GD.CurrentStage + 1 : 1);
        },
        {}, {},
        [] {
            auto* f = DataFactory::Instance();
            return f ? f->UserType() : std::string();
        });
}
