#include "ads/OpenAdsController.h"

#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Prefs.h"

using engine::Log;

bool OpenAdsController::DoneRemovedAds() const {
    if (auto* dm = DataManager::Instance(); dm && dm->PermRemoveAds()) return true;
    return engine::Prefs::GetInt("RemoveAds", 0) == 1;
}

void OpenAdsController::OnLoadOpenAds() {
    if (DoneRemovedAds()) return;
    if (IsAppOpenAdAvailable()) DestroyAppOpenAd();
    // No ad network yet: the request is only counted.
    ++loadRequests_;
}

void OpenAdsController::OnShowOpenAds(std::function<void()> callBack) {
    if (isShowAd || DoneRemovedAds()) {
        if (callBack) callBack();
        return;
    }
    bool ready = IsAppOpenAdAvailable();
    Log::Info(std::string("ShowAppOpenAd method ") + (ready ? "True" : "False"));
    if (!ready) {
        Log::Info("App open ad is not ready yet. ");
        if (callBack) callBack();
        OnHiddenBackGround();
        OnLoadOpenAds();
        return;
    }
    // A ready ad needs the network's show, which overriding glue provides.
    callBackClose = std::move(callBack);
    isShowAd = true;
}

void OpenAdsController::DestroyAppOpenAd() { Log::Info("DestroyAppOpenAd method"); }
