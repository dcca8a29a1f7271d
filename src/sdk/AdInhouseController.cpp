/*
 * Keeps a store of in-house ads and shows them on request. Start claims the single instance and
 * fetches the configuration once the player is logged in; OnConfig then prunes the creative
 * folder, restores the saved store and requests ads for empty slots. LoadAds asks for a campaign,
 * OnCampaign takes creatives already available and downloads the others, and a finished download
 * updates and saves adsStore. The ready checks and ShowAd read that same store, and ShowAd ends by
 * requesting a replacement.
 */
#include "sdk/AdInhouseController.h"

#include <stdexcept>

#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/FileUtil.h"
#include "engine/Http.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Screen.h"
#include "sdk/AdsFolder.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaInterstitialAds.h"
#include "sdk/RovaVideoAds.h"

namespace Rova {

using Ads::RovaAdsType;
using Models::RovaAdsData;

namespace {
// Creatives are pictures and short videos: far above the default reply cap, still bounded.
constexpr size_t kMaxCreativeBytes = size_t(64) << 20;

// Read at each call, so loading and showing each use the orientation of their own moment, which a
// rotation in between can change.
RovaAdsType InterstitialType() { return engine::Screen::IsPortrait() ? RovaAdsType::AdFullPortrait : RovaAdsType::AdFullLandscape; }
RovaAdsType VideoType() { return engine::Screen::IsPortrait() ? RovaAdsType::VideoAdPortrait : RovaAdsType::VideoAdLandscape; }

// Searching backwards from position 0 can match only at the start, which makes this a prefix test.
// It is case-sensitive.
bool IsWebAddress(const std::string& url) { return url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0; }

void Ignore(const char*) {}
}  // namespace

AdInhouseController::~AdInhouseController() {
    // Only the owner clears the pointer; a duplicate being destroyed must not unset the live
    // instance.
    if (instance == this) instance = nullptr;
}

void AdInhouseController::Start() {
    // The first controller stays. A later one removes its own object before subscribing, so it
    // does not fetch the configuration at login.
    if (instance && instance != this) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    adsFolder = Ads::AdsFolder::Path();
    // Subscribing covers logins still to come, and the check below covers one that finished before
    // this object started.
    loginSubscription = Core::RovaBehaviour::OnLoginSuccess.Subscribe([this] { GetConfig(); });
    Core::RovaBehaviour* core = Core::RovaBehaviour::GetInstance();
    if (core && core->IsLoggedIn()) GetConfig();
}

void AdInhouseController::OnDestroy() {
    loginSubscription.Reset();
    if (instance == this) instance = nullptr;
}

void AdInhouseController::GetConfig() {
    // The reply can arrive after this object is gone; the weak token lets the callback drop it
    // instead of using a dead pointer. LoadAds does the same.
    auto life = std::weak_ptr<const void>(LifeToken());
    Ads::RovaAds::GetConfig([this, life](const Ads::RovaAds::AdsConfig& config) {
        if (!life.expired()) OnConfig(config);
    });
}

void AdInhouseController::OnConfig(const Ads::RovaAds::AdsConfig& config) {
    PruneFolder(config.fileLimitCount);
    RestoreStore();
    if (!config.enableFirstRequestAds) return;
    // The slots are tested after RestoreStore, so one that the saved ads fill is not requested
    // again.
    if (!adsStore.GetIconAd()) LoadAds(RovaAdsType::Icon);
    if (!adsStore.GetInterstitialAd()) LoadInterstitial();
    if (!adsStore.GetVideoAd()) LoadRewardedVideo();
}

void AdInhouseController::PruneFolder(int fileLimitCount) {
    try {
        if (!engine::FileUtil::DirectoryExists(adsFolder)) return;
        size_t count = engine::FileUtil::CountFiles(adsFolder);
        // With a limit of 50, 49 files stay and 50 empty the whole folder. A negative limit counts
        // as 0, so a single file is enough; without the clamp, -1 would become a huge size_t and
        // nothing would be pruned.
        if (count == 0 || count < size_t(std::max(fileLimitCount, 0))) return;
        engine::FileUtil::DeleteFolderContents(adsFolder);
    } catch (const std::exception&) {
        // A folder that cannot be pruned now is pruned after the next login.
    }
}

void AdInhouseController::RestoreStore() {
    std::string text = engine::Prefs::GetString(keyData);
    if (text.empty()) return;
    auto json = engine::JsonUtil::Parse(text, "stored in-house ads");
    if (!json || !json->is_object()) {
        engine::Log::Error("[RovaAds] stored in-house ads are unreadable; the empty store stays");
        return;
    }
    // Filled separately and moved over at the end, so a failed conversion leaves adsStore as it
    // was.
    Models::RovaAdsStore restored;
    if (!engine::JsonUtil::FromJson(*json, restored, "stored in-house ads")) return;
    restored.DropForeignPaths(adsFolder);
    adsStore = std::move(restored);
}

void AdInhouseController::SaveStore() {
    try {
        engine::Prefs::SetString(keyData, engine::JsonUtil::ToText(adsStore));
    } catch (const std::exception&) {
        // The slots still serve this run; they are saved again after the next download.
    }
}

void AdInhouseController::LoadAds(RovaAdsType type) {
    adsStore.ResetAds(type);
    auto life = std::weak_ptr<const void>(LifeToken());
    Ads::RovaAds::LoadAds(
        type,
        [this, life](const Models::Campaign& campaign) {
            if (!life.expired()) OnCampaign(campaign);
        },
        nullptr);
}

void AdInhouseController::OnCampaign(const Models::Campaign& campaign) {
    for (const Models::AdsItem& ads : campaign.ads) {
        if (ads.IsAdsAvaiable()) {
            adsStore.UpdateAdsData(campaign, ads, adsFolder);
            continue;
        }
        // Items that need a download are skipped while the object is inactive. Going on with the
        // loop lets later items that are already available still reach the store.
        if (!GetObject().ActiveInHierarchy()) continue;
        StartCoroutine(Download(campaign, ads));
    }
}

// Campaign and item are taken by value because the routine runs on after the callback that
// supplied the references has returned.
engine::Routine AdInhouseController::Download(Models::Campaign campaign, Models::AdsItem ads) {
    // The name comes with the campaign; when Join gives no path for it, the item is dropped before
    // any request is sent.
    auto path = Ads::AdsFolder::Join(adsFolder, ads.name);
    if (!path) co_return;
    if (!IsWebAddress(ads.url)) {
        engine::Log::Error("[RovaAds] creative download refused: only http and https addresses are fetched");
        co_return;
    }
    engine::HttpRequest request = engine::HttpRequest::Get(ads.url);
    request.maxReplyBytes = kMaxCreativeBytes;
    auto op = engine::Http::Send(std::move(request));
    co_await engine::WaitOperation(op);
    const engine::HttpResponse& reply = op->Response();
    if (!reply.Ok()) {
        // The request's own error text wins. Otherwise a status line is built: 404 with the reason
        // "Not Found" gives "HTTP/1.1 404 Not Found", and an empty reason adds no trailing space.
        std::string error = reply.error.empty() ? "HTTP/1.1 " + std::to_string(reply.status) + (reply.reason.empty() ? "" : " " + reply.reason)
                                                : reply.error;
        engine::Log::Error("[RovaAds] creative download failed: " + error);
        co_return;
    }
    if (!engine::FileUtil::CreateDirectory(adsFolder)) co_return;
    if (!engine::FileUtil::WriteAllText(*path, reply.body)) co_return;
    // Reached only after the file was written, so a failed download or write does not put its ad
    // into the store.
    adsStore.UpdateAdsData(campaign, ads, adsFolder);
    SaveStore();
}

void AdInhouseController::LoadInterstitial() { LoadAds(InterstitialType()); }
void AdInhouseController::LoadRewardedVideo() { LoadAds(VideoType()); }

bool AdInhouseController::IsBannerAdsReady() { return engine::Device::IsOnline() && GetAdsData(RovaAdsType::Banner).has_value(); }
bool AdInhouseController::IsInterstitialAdsReady() { return engine::Device::IsOnline() && adsStore.GetInterstitialAd().has_value(); }
bool AdInhouseController::IsVideoRewardAdsReady() { return engine::Device::IsOnline() && adsStore.GetVideoAd().has_value(); }

void AdInhouseController::ShowInterstitial(std::function<void()> onAdClosed) {
    ShowAd(InterstitialType(), [this, onAdClosed](const RovaAdsData& ad) {
        Ads::RovaInterstitialAds* view =
            ad.type == RovaAdsType::AdFullLandscape ? landscapeInterstitialAdsTemplate : verticalInterstitialAdsTemplate;
        // Throwing tells ShowAd that nothing opened: it catches the exception and raises
        // OnAdOpenFailEvent instead of OnAdOpenedEvent.
        if (!view) throw std::runtime_error("no interstitial view template is set");
        view->Spawn(ad, onAdClosed);
    });
}

void AdInhouseController::ShowVideoAds(std::function<void()> onUserEarnedReward, std::function<void()> onAdClosed) {
    ShowAd(VideoType(), [this, onUserEarnedReward, onAdClosed](const RovaAdsData& ad) {
        Ads::RovaVideoAds* view = ad.type == RovaAdsType::VideoAdLandscape ? landscapeVideoAdsTemplate : verticalVideoAdsTemplate;
        if (!view) throw std::runtime_error("no video view template is set");
        view->Spawn(ad, onUserEarnedReward, onAdClosed);
    });
}

void AdInhouseController::ShowAd(RovaAdsType type, OpenAd onOpenAd) {
    auto ad = adsStore.GetAdsData(type);
    if (!ad) {
        std::runtime_error error("Load Ad " + Ads::RovaAdsTypeName(type) + " failed");
        OnAdLoadFailEvent.InvokeGuarded(Ignore, error);
    } else {
        bool opened = true;
        try {
            if (onOpenAd) onOpenAd(*ad);
        } catch (const std::exception& ex) {
            opened = false;
            OnAdOpenFailEvent.InvokeGuarded(Ignore, *ad, ex);
        }
        // Raised outside the try block, so the listeners of this event cannot turn an opened ad
        // into an open failure.
        if (opened) OnAdOpenedEvent.InvokeGuarded(Ignore, *ad);
        Ads::RovaAds::ActionAds(Models::ActionAdsData::AdsActionType::Show, ad->type, ad->id, nullptr, nullptr);
    }
    // Runs on both paths: a shown ad gets its replacement, and a missing one triggers the load
    // that can serve the next call.
    LoadAds(type);
}

void AdInhouseController::OnClickAd(const RovaAdsData& adsData) {
    // Listeners are told first, since opening the address can send the app to the background.
    OnAdClickEvent.InvokeGuarded(Ignore, adsData);
    engine::Device::OpenURL(adsData.urlRedirect);
}

void AdInhouseController::OnCLoseAd(const RovaAdsData& adsData) { OnAdCloseEvent.InvokeGuarded(Ignore, adsData); }

}  // namespace Rova
