/*
 * Runs full-screen ad shows and keeps the per-ad counters on disk. A show picks the first ready
 * adapter, keeps the caller's callback in a field and gives the adapter lambdas that reach back
 * through a handle. BeforeShowAds stops time; AfterShowAds schedules Settle, which decides whether
 * play resumes. Rewards, and closes of interstitials that did show, are handed back by coroutines
 * that wait for focus, while failed shows call back at once. The counters are loaded in Awake and
 * go back to the file through SaveAdsData.
 */
#include "ads/AdsController.h"

#include <cmath>
#include <exception>

#include "ads/AdsCounterFile.h"
#include "ads/AdsScreen.h"
#include "ads/UserClassifyData.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "engine/DataFolder.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "ads/AdCoverListener.h"

using engine::Log;

void AdsController::Awake() {
    SceneSingleton::Awake();
    AdsGate::Register(this);
    // The path must be set before LoadAdsData, which reads the file and may write a fresh one.
    dataPath = engine::DataFolder::File(CounterFileName);
    BuildAdapterList();
    LoadAdsData();
}

void AdsController::Start() {
    auto* max = maxAdsController.Get();
    if (!max) return;
    // Callbacks hold a handle rather than this, and check it when they run, because they can
    // arrive after the facade is gone.
    engine::Handle<AdsController> self(this);
    sdkReady_ = max->SdkInitializedDoneEvent.Subscribe([self] {
        auto* s = self.Get();
        if (s && s->GetObject().ActiveInHierarchy()) s->StartCoroutine(s->IECallFirstOpenAds());
    });
}

void AdsController::OnDestroy() {
    sdkReady_.Reset();
    AdsGate::Unregister(this);
    SceneSingleton::OnDestroy();
}

// Waits for focus and a further 0.1 s of real time before loading, then looks at the ad's state
// only after the wait, since it may have changed meanwhile.
engine::Routine AdsController::IECallFirstOpenAds() {
    while (!engine::Engine::Get().HasFocus()) co_await engine::NextFrame();
    co_await engine::WaitRealSeconds(0.1);
    // An ad already waiting, or on screen, is kept: a load would replace it.
    if (openAd && !openAd->isShowAd && !IsOpenAdAvailable()) InitFirstAds();
}

void AdsController::BuildAdapterList() {
    adsController_.clear();
    engine::Object& self = GetObject();
    for (size_t i = 0; i < self.ChildCount(); ++i) {
        engine::Object* child = self.Child(i);
        for (size_t j = 0; child && j < child->ComponentCount(); ++j) {
            if (auto* a = dynamic_cast<IAdsMeditionInterface*>(child->ComponentAt(j))) {
                // Raw pointers to components of the children: the list owns nothing and must be
                // rebuilt when the children change. The break limits each child to its first
                // adapter, and deeper descendants are not searched.
                adsController_.push_back(a);
                break;
            }
        }
    }
}

bool AdsController::AdsRemoved() const {
    auto* d = DataManager::Instance();
    return d && d->PermRemoveAds();
}

// Drops the fraction, so a cooldown of 45.9 counts as 45 whole seconds.
int AdsController::ClassCooldown() const { return int(std::trunc(UserClassifyData::CurrentAdsFullCooldown())); }

void AdsController::CheckInternetDevice(const std::function<void()>& action) {
    if (engine::Device::IsOnline() && action) action();
}

// ---------------------------------------------------------------- rewarded

bool AdsController::IsRewardVideoAdsReady() {
    for (auto* a : adsController_)
        if (a->IsVideoRewardAdsReady()) return true;
    return false;
}

// The result tells whether an ad was ready and handed to an adapter, not whether it was shown or
// earned a reward. When it is false, neither callback is called or kept.
bool AdsController::ShowRewardVideo(std::function<void()> onUserEarnReward, std::function<void()> onClose) {
    const bool ready = IsRewardVideoAdsReady();
    if (ready) {
        SetTimeScale(0);
        ShowReward = true;
        for (auto* a : adsController_) {
            if (!a->IsVideoRewardAdsReady()) continue;
            OnUserEarnedReward = std::move(onUserEarnReward);
            // Numbers the show so that a late reward can be told from a newer one. If show 1
            // grants its reward and show 2 starts during the wait, rewardShow_ is 2 and the
            // coroutine of show 1 ends without paying.
            const int show = ++rewardShow_;
            engine::Handle<AdsController> self(this);
            a->ShowVideoAds(
                [self] {
                    if (auto* s = self.Get()) s->BeforeShowAds();
                },
                [self, show] {
                    if (auto* s = self.Get()) s->OnUserEarnReward(show);
                },
                [self, onClose] {
                    if (auto* s = self.Get()) s->OnRewardedClosed(onClose);
                },
                [self, onClose] {
                    if (auto* s = self.Get()) s->OnRewardedShowFailed(onClose);
                });
            break;
        }
    } else if (engine::Device::IsOnline()) {
        if (auto* screen = AdsScreen::Current()) screen->ShowNoticeKey("VIDEO_LOAD");
        if (maxAdsController) maxAdsController->LoadRewardedAd();
    } else {
        if (auto* screen = AdsScreen::Current()) screen->ShowNoticeKey("CONNECT_INETRNET_ADS");
    }
    return ready;
}

// The close callback can run before the reward, which IEWaitForClaimReward holds back for at least
// 0.2 s; RewardPending lets the callback tell this case.
void AdsController::OnRewardedClosed(std::function<void()> onClose) {
    if (auto* f = DataFactory::Instance()) f->SetTotalWatchedVideoAds(f->TotalWatchedVideoAds() + 1);
    OnRewardedVideoAdCompleted.Invoke();
    AfterShowAds();
    if (onClose) onClose();
}

void AdsController::OnRewardedShowFailed(std::function<void()> onClose) {
    Log::Warning("[AdsController] the rewarded video failed to show: no reward");
    // Dropped before onClose runs, so the callback sees no reward pending and a reward from the
    // failed show cannot be paid later.
    OnUserEarnedReward = nullptr;
    ShowReward = false;
    AfterShowAds();
    if (onClose) onClose();
}

void AdsController::OnUserEarnReward(int show) {
    if (!GetObject().ActiveInHierarchy()) return;
    // Marks the reward as granted before the coroutine waits, so that a close arriving in between
    // finds RewardPending true.
    rewardPending_ = show;
    StartCoroutine(IEWaitForClaimReward(show));
}

engine::Routine AdsController::IEWaitForClaimReward(int show) {
    co_await engine::NextFrame();
    while (!engine::Engine::Get().HasFocus()) co_await engine::NextFrame();
    // Real seconds, because the time scale may still be 0 here.
    co_await engine::WaitRealSeconds(0.2);
    // A newer show has its own reward: this one pays nothing then.
    if (show != rewardShow_) co_return;
    rewardPending_ = 0;
    // The field is emptied before the call, so a reward that starts another rewarded show can
    // store its own callback without having it wiped afterwards.
    if (auto reward = std::exchange(OnUserEarnedReward, nullptr)) reward();
}

// ---------------------------------------------------------------- interstitial

bool AdsController::IsInterAdsready() {
    for (auto* a : adsController_)
        if (a->IsInterstitialAdsReady()) return true;
    return false;
}

// Uses the first ready adapter and then returns. With no ready adapter onClose is neither stored
// nor called, so a caller that depends on it has to ask IsInterAdsready first.
void AdsController::ShowInterstitial(std::function<void()> onClose) {
    for (auto* a : adsController_) {
        if (!a->IsInterstitialAdsReady()) {
            Log::Info("No Interestitial Ads to show");
            continue;
        }
        OnInterAdsClose = std::move(onClose);
        engine::Handle<AdsController> self(this);
        // The curtain may run this later, so the facade is looked up again before the adapter is
        // touched.
        auto show = [self, a] {
            auto* s = self.Get();
            if (!s) return;
            a->ShowInterstitial(
                [self] {
                    if (auto* t = self.Get()) t->BeforeShowAds();
                },
                [self] {
                    if (auto* t = self.Get()) t->OnInterClosed();
                },
                [self] {
                    if (auto* t = self.Get()) t->OnInterShowFailed();
                });
        };
        // With a curtain the ad waits until the curtain runs the action; without one it shows
        // immediately.
        if (auto* curtain = AdsBreakCurtain::Current()) curtain->Init(std::move(show));
        else show();
        return;
    }
}

void AdsController::OnInterClosed() {
    AfterShowAds();
    // With focus already back, the close callback runs after about 0.2 s, ahead of Settle at 0.5
    // s, so a popup it opens can still keep play paused.
    if (GetObject().ActiveInHierarchy()) StartCoroutine(IEWaitForInterClose());
    TimeShowAd = ClassCooldown();
}

void AdsController::OnInterShowFailed() {
    Log::Warning("[AdsController] the interstitial failed to show");
    AfterShowAds();
    // No ad covered the game, so the callback runs directly instead of waiting for focus.
    if (auto close = std::exchange(OnInterAdsClose, nullptr)) close();
}

engine::Routine AdsController::IEWaitForInterClose() {
    co_await engine::NextFrame();
    while (!engine::Engine::Get().HasFocus()) co_await engine::NextFrame();
    co_await engine::WaitRealSeconds(0.2);
    if (auto close = std::exchange(OnInterAdsClose, nullptr)) close();
}

// ---------------------------------------------------------------- around full-screen ads

void AdsController::BeforeShowAds() {
    // The tutorial ranks above the ads, so it hears of the cover through a listener it registers here.
    if (auto* listener = AdCoverListener::Current()) listener->OnAdCovering();
    if (auto* screen = AdsScreen::Current(); screen && screen->IsHandShowing()) screen->CancelShowHand();
    SetTimeScale(0);
}

void AdsController::AfterShowAds() {
    engine::Handle<AdsController> self(this);
    // Counted in real time because BeforeShowAds set the time scale to 0. The delay is the same
    // after a close and after a failed show.
    engine::Engine::Get().DelayCall(
        0.5,
        [self] {
            if (auto* s = self.Get()) s->Settle();
        },
        engine::TimeKind::Real);
    if (auto* curtain = AdsBreakCurtain::Current()) curtain->OnAdsClose();
}

// An open popup keeps the time scale at 0, otherwise play resumes at 1. The interstitial countdown
// restarts here for rewarded videos too, as both kinds of ad end in AfterShowAds.
void AdsController::Settle() {
    auto* screen = AdsScreen::Current();
    const std::string popup = screen ? screen->FirstOpenPopup() : std::string();
    if (!popup.empty()) Log::Info("Name popup: " + popup);
    const bool showUI = !popup.empty();
    if (screen) screen->SetShowUI(showUI);
    SetTimeScale(showUI ? 0 : 1);
    TimeShowAd = ClassCooldown();
    ShowReward = false;  // the rewarded flow, if any, is over: a later absence gets its offer
}

// ---------------------------------------------------------------- banner and medium rectangle

void AdsController::ShowBanner() {
    auto* d = DataManager::Instance();
    // No banner before the save data exists, after ads were removed, or until the hard tutorial is
    // done.
    if (!d || d->PermRemoveAds() || !d->GD().DoneHardTut) return;
    CheckInternetDevice([this] {
        if (maxAdsController) maxAdsController->ShowBanner();
    });
}

void AdsController::HideBanner() {
    if (maxAdsController) maxAdsController->HideBanner();
}

void AdsController::DestroyBanner() {
    if (maxAdsController) maxAdsController->DestroyBanner();
}

void AdsController::CheckDestroyBanner() {
    if (DataManager::Instance() && AdsRemoved()) DestroyBanner();
}

void AdsController::ShowMREC(engine::Vec2 pointSceneDisplay, std::function<void()> callback,
                             std::function<void()> errorCallback) {
    Log::Info("Check show MREC");
    if (AdsRemoved() || !maxAdsController) {
        // Answers through the error callback at once, so a caller waiting for either outcome is
        // not left hanging.
        if (errorCallback) errorCallback();
        return;
    }
    maxAdsController->ShowMREC(pointSceneDisplay, std::move(callback), std::move(errorCallback));
}

void AdsController::HideMREC() {
    if (maxAdsController) maxAdsController->HiddenMREC();
}

void AdsController::DestroyMREC() {
    if (maxAdsController) maxAdsController->DestroyMREC();
}

// ---------------------------------------------------------------- app-open

void AdsController::InitFirstAds() {
    if (openAd) openAd->OnLoadOpenAds();
}

void AdsController::OnShowFirstOpenAd(std::function<void()> callBack) {
    if (openAd) openAd->OnShowOpenAds(std::move(callBack));
    else if (callBack) callBack();  // no controller: nothing to wait for
}

void AdsController::CancelFirstOpenAds() {
    if (openAd) openAd->DestroyAppOpenAd();
}

// ---------------------------------------------------------------- ad counters

AdsSetting AdsController::GetAdsSettingByName(const std::string& name) const {
    // Searches from the back, so the last of several entries with the same name wins. An unknown
    // name gets a default AdsSetting, not an error.
    for (auto it = adsSettings.rbegin(); it != adsSettings.rend(); ++it)
        if (it->adsName == name) return *it;
    return AdsSetting{};
}

bool AdsController::CanShowAds(const std::string& adsName) {
    return adsDataCollection.CanShowAds(adsName, [this](const std::string& n) { return GetAdsSettingByName(n); },
                                        AdsData::Now());
}

void AdsController::OnWatchAdsCompleted(const std::string& adsName) {
    adsDataCollection.OnWatchAdsCompleted(adsName, AdsData::Now());
    SaveAdsData();
}

// Changes the counters in memory only; they reach the file with the next SaveAdsData, for instance
// after a watched ad.
void AdsController::ResetAdsCount(const std::string& adsName) { adsDataCollection.ResetAdsCount(adsName); }

int AdsController::GetAdsCooldown(const std::string& adsName) {
    return adsDataCollection.GetAdsCooldown(adsName, [this](const std::string& n) { return GetAdsSettingByName(n); },
                                            AdsData::Now());
}

int AdsController::GetAdsCooldownSecond(const std::string& adsName) {
    return adsDataCollection.GetAdsCooldownSecond(
        adsName, [this](const std::string& n) { return GetAdsSettingByName(n); }, AdsData::Now());
}

void AdsController::LoadAdsData() {
    // Set before anything else because ResetData builds the new collection from these settings.
    adsSettings = {AdsSetting{}};
    if (!engine::FileUtil::Exists(dataPath)) {
        ResetData();
    } else {
        std::string text, error;
        AdsDataCollection loaded;
        bool ok = AdsCounterFile::Decode(engine::FileUtil::ReadAllBytes(dataPath), text, error);
        if (ok) {
            // Parsing with exceptions turned off yields a discarded value for malformed text,
            // which the next check turns into an ordinary failure.
            auto json = engine::JsonUtil::Json::parse(text, nullptr, false);
            ok = !json.is_discarded() && json.is_object() && json.contains("adsCollection") &&
                 engine::JsonUtil::FromJson(json, loaded, "ad counters");
            if (!ok) error = "the counters are not valid JSON";
        }
        if (ok) {
            // Taken over only after decoding and parsing both succeeded, then each counter is
            // clamped against one common time.
            adsDataCollection = std::move(loaded);
            const double now = AdsData::Now();
            for (auto& d : adsDataCollection.adsCollection)
                if (d.Clamp(now))
                    Log::Warning("[AdsController] ad counter \"" + d.adsName +
                                 "\" held values out of range: brought into range");
        } else {
            Log::Error("[AdsController] " + dataPath + ": " + error + "; the ad counters start afresh");
            // This also overwrites the unreadable file, so the next start reads the fresh
            // counters.
            ResetData();
        }
    }
    adsDataCollection.UpdateAdsCollection(adsSettings);
}

void AdsController::SaveAdsData() {
    const std::string text = engine::JsonUtil::ToText(adsDataCollection);
    const auto bytes = AdsCounterFile::Encode(text);
    // A failed write is only logged; the counters in memory stay as they are and go out again with
    // the next save.
    if (!engine::FileUtil::WriteAtomic(dataPath, std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                                   bytes.size())))
        Log::Error("[AdsController] could not write " + dataPath);
}

void AdsController::ResetData() {
    adsDataCollection = AdsDataCollection(adsSettings);
    SaveAdsData();
}
