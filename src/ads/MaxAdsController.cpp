/*
 * Drives the mediation SDK for rewarded, interstitial, banner and MREC ads. Start-up waits for the
 * consent flow, takes over the ad units, registers the notices and initializes the SDK, whose
 * answer starts the first loads. A show stores the caller's callbacks, and the SDK's later notices
 * run or drop them and then load the next ad. Rewarded and interstitial shows share the close and
 * failure slots, so one full-screen ad is expected at a time.
 */
#include "ads/MaxAdsController.h"

#include <algorithm>
#include <cmath>

#include "ads/GDPRController.h"
#include "ads/MAXImpressionTracking.h"
#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "sdk/RovaSettings.h"
#include "services/Services.h"

using engine::Log;
using services::AdKind;

namespace {
services::IAdMediation& Sdk() { return services::Services::AdMediation(); }
// No request goes to the network before the consent flow has completed, nor after a refusal.
bool Allowed() { return GDPRController::AdsMayBeRequested(); }
}  // namespace

// Doubles the wait per failed attempt, from 2 seconds for attempt 1 through 8 for attempt 3 to 64
// for attempt 6 and beyond. Negative attempts count as 0, which gives 1 second.
double MaxAdsController::RetryDelay(int attempt) { return std::pow(2.0, std::min(6, std::max(attempt, 0))); }

void MaxAdsController::Start() { StartCoroutine(IStart()); }

engine::Routine MaxAdsController::IStart() {
    co_await engine::WaitGameSeconds(0.1);
    // A scene without a consent step passes at once. With one, this waits for completion, and only
    // then does `canRequestAds` hold the answer.
    co_await engine::WaitUntil([] {
        auto* consent = GDPRController::Instance();
        return !consent || consent->isDone;
    });
    if (auto* consent = GDPRController::Instance(); consent && !consent->canRequestAds) {
        // No ads may be requested: the SDK stays off, and start-up goes on without it.
        Log::Warning("[MaxAds] consent does not allow ads: the mediation SDK is not started");
        // Marks start-up as finished, not ads as available: the readiness checks also ask
        // Allowed(), which stays false after a refusal. SdkInitializedDoneEvent is not raised on
        // this path.
        loaded = true;
        co_return;
    }
    InitSdk();
}

void MaxAdsController::InitSdk() {
    auto settings = Rova::Core::RovaSettings::LoadSettings();
    if (!settings) Log::Info("[MaxAds] no SDK settings: the scene's ad units stay");
    if (settings) {
        // An empty key keeps the one already set, whereas the ad unit ids below are taken even
        // when empty. If a format is listed twice, the last entry wins.
        if (!settings->maxSdkKey.empty()) sdkKey = settings->maxSdkKey;
        for (const auto& unit : settings->androidMAXUnitIds) {
            switch (int(unit.adFormat)) {
                case 1: bannerAdUnitId = unit.adUnitId; break;
                case 2: interstitialAdUnitId = unit.adUnitId; break;
                case 3: MrecAdId = unit.adUnitId; break;
                case 5: rewardAdUnitId = unit.adUnitId; break;
                default: break;
            }
        }
    }
    // The SDK may call back after this object is gone, so every notice goes through the handle and
    // is dropped when it gives null.
    engine::Handle<MaxAdsController> self(this);
    services::AdMediationEvents ev;
    ev.onLoaded = [self](AdKind k, const std::string&) {
        if (auto* s = self.Get()) s->OnLoaded(k);
    };
    ev.onLoadFailed = [self](AdKind k, const std::string&, int) {
        if (auto* s = self.Get()) s->OnLoadFailed(k);
    };
    ev.onDisplayFailed = [self](AdKind k, const std::string&, int) {
        if (auto* s = self.Get()) s->OnDisplayFailed(k);
    };
    ev.onRewardGranted = [self](const std::string&) {
        if (auto* s = self.Get()) s->canReceiveReward = true;
    };
    ev.onHidden = [self](AdKind k, const std::string&) {
        if (auto* s = self.Get()) s->OnHidden(k);
    };
    ev.onRevenuePaid = [self](AdKind, const services::AdImpression& info) {
        if (auto* s = self.Get()) s->LogAdImpression(&info);
    };
    // Registered before Initialize, so that no notice can arrive without a receiver.
    Sdk().SetEvents(std::move(ev));
#ifdef GARDEN_TESTER_BUILD
    Sdk().SetVerboseLogging(true);
    Sdk().SetTestDeviceAdvertisingIdentifiers(testDeviceAdvertisingIds);
#endif
    Sdk().Initialize(sdkKey, [self] {
        if (auto* s = self.Get()) s->OnSdkInitialized();
    });
}

void MaxAdsController::OnDestroy() {
    // Pending retries are cancelled so that no delayed load is left waiting for a destroyed
    // controller.
    rewardRetry_.Kill();
    interstitialRetry_.Kill();
    if (loaded) Sdk().SetEvents({});
}

void MaxAdsController::OnSdkInitialized() {
    Log::Info("MaxSdk: initialize successfully");
    // Set before the event is raised, so a listener that asks for readiness at once is not turned
    // away by this flag.
    loaded = true;
    SdkInitializedDoneEvent.Invoke();
    LoadRewardedAd();
    LoadInterstitial();
    Sdk().Load(AdKind::Banner, bannerAdUnitId);
    if (MrecAdId.empty()) {
        Log::Error("Init MREC fail. ID = null");
    } else {
        Log::Info("Init MREC");
        Sdk().Load(AdKind::MREC, MrecAdId);
    }
}

// ---- rewarded

bool MaxAdsController::IsVideoRewardAdsReady() {
    // The order matters: the SDK is asked only after it has initialized and consent allows ads.
    return loaded && Allowed() && Sdk().IsReady(AdKind::Rewarded, rewardAdUnitId);
}

void MaxAdsController::LoadRewardedAd() {
    // First loads, retries and reloads of rewarded ads all pass this check, so without consent
    // they do nothing.
    if (Allowed()) Sdk().Load(AdKind::Rewarded, rewardAdUnitId);
}

void MaxAdsController::ShowVideoAds(std::function<void()> onBeforeShow, std::function<void()> onUserEarnedReward,
                                    std::function<void()> onAdClosed, std::function<void()> onShowFailed) {
    onUserEarnedReward_ = std::move(onUserEarnedReward);
    onAdClosed_ = std::move(onAdClosed);
    onShowFailed_ = std::move(onShowFailed);
    if (!IsVideoRewardAdsReady()) {
        LoadRewardedAd();
        return;
    }
    // Cleared before the show, so a grant left over from an earlier ad cannot pay out for this
    // one.
    canReceiveReward = false;
    if (onBeforeShow) onBeforeShow();
    Sdk().Show(AdKind::Rewarded, rewardAdUnitId);
}

// ---- interstitial

bool MaxAdsController::IsInterstitialAdsReady() {
    return loaded && Allowed() && Sdk().IsReady(AdKind::Interstitial, interstitialAdUnitId);
}

void MaxAdsController::LoadInterstitial() {
    if (Allowed()) Sdk().Load(AdKind::Interstitial, interstitialAdUnitId);
}

void MaxAdsController::ShowInterstitial(std::function<void()> onBeforeShow, std::function<void()> onAdClosed,
                                        std::function<void()> onShowFailed) {
    // An interstitial grants nothing, so a reward callback from an earlier rewarded request is
    // dropped.
    onUserEarnedReward_ = nullptr;
    onAdClosed_ = std::move(onAdClosed);
    onShowFailed_ = std::move(onShowFailed);
    if (!IsInterstitialAdsReady()) {
        LoadInterstitial();
        return;
    }
    if (onBeforeShow) onBeforeShow();
    Sdk().Show(AdKind::Interstitial, interstitialAdUnitId);
}

// ---- notices

void MaxAdsController::OnLoaded(AdKind kind) {
    if (kind == AdKind::Rewarded) {
        // A successful load starts the back-off afresh, so the next failure waits 2 seconds again.
        // The pending retry is cancelled, since it would only ask for an ad that is already here.
        rewardAdRetryAttempt = 0;
        rewardRetry_.Kill();
    }
    if (kind == AdKind::Interstitial) {
        interstitialAdRetryAttempt = 0;
        interstitialRetry_.Kill();
    }
    if (kind == AdKind::MREC) {
        // A finished load follows the last choice made, so an MREC hidden while it was loading
        // does not pop up.
        if (mrecHidden) HiddenMREC();
        else ShowMREC({}, nullptr);
        Log::Info("MREC ad loaded successfully.");
    }
}

void MaxAdsController::OnLoadFailed(AdKind kind) {
    if (kind == AdKind::Rewarded || kind == AdKind::Interstitial) ScheduleRetry(kind);
    else if (kind == AdKind::MREC) Log::Info("MREC ad loaded fail.");
}

void MaxAdsController::ScheduleRetry(AdKind kind) {
    const bool rewarded = kind == AdKind::Rewarded;
    engine::CallHandle& pending = rewarded ? rewardRetry_ : interstitialRetry_;
    // A load asked for meanwhile (a show without an ad) failing again adds no second retry.
    if (pending.IsActive()) return;
    int& attempt = rewarded ? rewardAdRetryAttempt : interstitialAdRetryAttempt;
    // Raised before the delay is computed, so the first failure waits RetryDelay(1), which is 2
    // seconds.
    ++attempt;
    engine::Handle<MaxAdsController> self(this);
    pending = engine::Engine::Get().DelayCall(RetryDelay(attempt), [self, rewarded] {
        auto* s = self.Get();
        if (!s) return;
        if (rewarded) s->LoadRewardedAd();
        else s->LoadInterstitial();
    });
}

void MaxAdsController::OnDisplayFailed(AdKind kind) {
    // The show ends here: the facade resumes play and runs the caller's close without a reward.
    onUserEarnedReward_ = nullptr;
    onAdClosed_ = nullptr;
    canReceiveReward = false;
    // Moved out of the member before it runs, so a callback that starts another show can store new
    // callbacks without having them cleared here.
    auto failed = std::exchange(onShowFailed_, nullptr);
    if (kind == AdKind::Rewarded) LoadRewardedAd();
    if (kind == AdKind::Interstitial) LoadInterstitial();
    if (failed) failed();
}

void MaxAdsController::OnHidden(AdKind kind) {
    if (kind == AdKind::Rewarded) {
        engine::Handle<MaxAdsController> self(this);
        // The close is handled 0.2 seconds later so that a reward notice arriving shortly after
        // the hidden notice still counts. Real time is used because the game may be paused with a
        // time scale of 0, where a game-time delay would not run out.
        engine::Engine::Get().DelayCall(
            0.2,
            [self] {
                auto* s = self.Get();
                if (!s) return;
                // Both callbacks are taken out and their slots emptied first, so each runs at most
                // once and may itself start a new show.
                auto reward = std::exchange(s->onUserEarnedReward_, nullptr);
                auto closed = std::exchange(s->onAdClosed_, nullptr);
                s->onShowFailed_ = nullptr;
                // The reward runs before the close, as the adapter interface promises. Without a
                // grant only the close runs.
                if (s->canReceiveReward && reward) reward();
                if (closed) closed();
                s->canReceiveReward = false;
                s->LoadRewardedAd();
                SetTimeScale(1);
            },
            engine::TimeKind::Real);
    } else if (kind == AdKind::Interstitial) {
        // No reward notice has to be waited for here, so the close runs at once.
        auto closed = std::exchange(onAdClosed_, nullptr);
        onShowFailed_ = nullptr;
        if (closed) closed();
        LoadInterstitial();
        SetTimeScale(1);
    }
}

// ---- banner and MREC

void MaxAdsController::SetBottomPanel(engine::RectTransform* panel) {
    bottomPanel = panel;
    // The place at the time of this call is the base for all later moves, so repeated calls do not
    // add up. Call it while the panel is at rest.
    if (panel) bottomRest_ = panel->AnchoredPosition();
}

// `y` is the bar's place above a bottom-anchored parent: -150 without a banner.
void MaxAdsController::MoveBottomPanel(float y) {
    // Adding 150 turns the bar's place into an offset from rest: -150 gives 0, -20 lifts the panel
    // by 130 and -25 by 125.
    if (auto* rt = bottomPanel.Get()) rt->SetAnchoredPosition({bottomRest_.x, bottomRest_.y + (y + 150.f)});
}

void MaxAdsController::ShowBanner() {
    if (!Allowed()) return;
    // Taller screens leave more room under the bar.
    const float a = float(engine::Screen::Width()) / float(engine::Screen::Height());
    // 1080x1920 gives 0.5625 and 1.78, misses both bounds and takes -25. 1080x2400 gives 2.22 and
    // takes -20, and so does a wide 768x1024 screen at 0.75.
    if (a >= 0.6f || 1.f / a >= 1.8f) MoveBottomPanel(-20);
    else MoveBottomPanel(-25);
    Sdk().Show(AdKind::Banner, bannerAdUnitId);
}

// Hiding leaves the bottom panel raised; only DestroyBanner lowers it to its rest place.
void MaxAdsController::HideBanner() { Sdk().Hide(AdKind::Banner, bannerAdUnitId); }

void MaxAdsController::DestroyBanner() {
    Sdk().Destroy(AdKind::Banner, bannerAdUnitId);
    MoveBottomPanel(-150);
}

void MaxAdsController::ShowMREC(engine::Vec2 pointSceneDisplay, std::function<void()> callback,
                                std::function<void()> errorCallback) {
    (void)pointSceneDisplay;  // not used: the MREC stays at the bottom centre where set-up put it
    // A refused show reports the error and leaves `mrecHidden` as it was.
    if (MrecAdId.empty() || !Allowed()) {
        if (errorCallback) errorCallback();
        return;
    }
    if (callback) callback();
    mrecHidden = false;
    Log::Info("Show MREC");
    auto* res = GamePlayResource::Instance();
    // Without the resource object the option cannot be read, and the banner stays.
    if (res && res->AdsConfig.HideBannerWhenShowMREC) HideBanner();
    Sdk().Show(AdKind::MREC, MrecAdId);
}

void MaxAdsController::HiddenMREC() {
    // Set even when there is no ad unit or the load is still running, because OnLoaded reads it to
    // decide between showing and hiding.
    mrecHidden = true;
    if (!MrecAdId.empty()) Sdk().Hide(AdKind::MREC, MrecAdId);
}

void MaxAdsController::DestroyMREC() {
    // Also marks it hidden, so a load that finishes late does not bring the MREC back.
    mrecHidden = true;
    if (MrecAdId.empty()) return;
    Log::Info("Destroy MREC");
    Sdk().Destroy(AdKind::MREC, MrecAdId);
}

void MaxAdsController::LogAdImpression(const services::AdImpression* impressionData) {
    if (!impressionData) return;
    // The lambdas look up the data when they are called, so they capture nothing that could go
    // stale. Stages count from 0 and are reported from 1: stage 4 goes out as "5", and without a
    // data factory the level is "1". The group and sub-group getters are left null.
    MAXImpressionTracking::LogImpression(
        impressionData,
        [] {
            auto* f = DataFactory::Instance();
            return std::to_string(f ? f->GD.CurrentStage + 1 : 1);
        },
        nullptr, nullptr,
        [] {
            auto* f = DataFactory::Instance();
            return f ? f->UserType() : std::string();
        });
}
