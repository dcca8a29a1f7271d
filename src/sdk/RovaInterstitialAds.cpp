/*
 * Shows one picture ad from spawn to close. Spawn clones the template and hands the copy its data,
 * Start wires the clicks, loads the picture and begins the countdown, and OnClickClose tears the
 * view down and tells the caller. Clicks and closes are also passed to the AdInhouseController
 * when there is one.
 */
#include "sdk/RovaInterstitialAds.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Texture2D.h"
#include "sdk/AdInhouseController.h"
#include "sdk/RovaAds.h"

namespace Rova::Ads {

RovaInterstitialAds* RovaInterstitialAds::Spawn(const Models::RovaAdsData& data, std::function<void()> close) {
    engine::Engine& eng = engine::Engine::Get();
    engine::Object* copy = eng.Instantiate(GetObject());
    eng.DontDestroyOnLoad(copy);
    auto* view = copy->GetComponent<RovaInterstitialAds>();
    // Done while the copy is still inactive, so that Start finds adsData and the close callback in
    // place.
    view->Init(data, std::move(close));
    copy->SetActive(true);
    return view;
}

void RovaInterstitialAds::Init(const Models::RovaAdsData& data, std::function<void()> close) {
    adsData = data;
    onClose = std::move(close);
}

void RovaInterstitialAds::RemapReferences(const engine::CloneMap& map) {
    // The cloned pointers still name the template's widgets; without the remap the copy would
    // change the template's picture and button.
    adsImage = map.Remap(adsImage);
    closeBtn = map.Remap(closeBtn);
    countDownText = map.Remap(countDownText);
    countDownCircle = map.Remap(countDownCircle);
}

void RovaInterstitialAds::Start() {
    if (closeBtn)
        if (auto* button = closeBtn->GetComponent<engine::Button>()) clicks.Add(button->OnClick().Subscribe([this] { OnClickClose(); }));
    if (adsImage)
        if (auto* button = adsImage->GetObject().GetComponent<engine::Button>())
            clicks.Add(button->OnClick().Subscribe([this] { OnClickAds(); }));
    if (adsData && adsImage) {
        // If the file yields no texture the picture is hidden, but the countdown still runs, so
        // the view can be closed.
        if (auto texture = engine::Texture2D::FromFile(adsData->GetAdsPath()))
            adsImage->SetTexture(std::move(texture));
        else
            adsImage->GetObject().SetActive(false);
    }
    StartCoroutine(CountDown());
}

engine::Routine RovaInterstitialAds::CountDown() {
    eslapseTime = 0;
    if (closeBtn) closeBtn->SetActive(false);
    if (countDownCircle) countDownCircle->GetObject().SetActive(true);
    // A waitTime of zero or less skips the loop and shows the close button at once, so the
    // division below never sees a zero.
    while (eslapseTime < waitTime) {
        // With a waitTime of 5 the text runs 5, 4, 3, 2, 1 while the circle goes 1, 0.8, 0.6, 0.4,
        // 0.2.
        if (countDownText) countDownText->SetText(std::to_string(int(std::floor(waitTime - eslapseTime))));
        if (countDownCircle) countDownCircle->SetFillAmount(1 - eslapseTime / waitTime);
        co_await engine::WaitRealSeconds(1);
        eslapseTime += 1;
    }
    if (countDownCircle) countDownCircle->GetObject().SetActive(false);
    if (closeBtn) closeBtn->SetActive(true);
}

void RovaInterstitialAds::OnClickAds() {
    if (!adsData) return;
    RovaAds::ActionAds(Models::ActionAdsData::AdsActionType::Click, adsData->type, adsData->id, nullptr, nullptr);
    if (auto* controller = AdInhouseController::Instance()) controller->OnClickAd(*adsData);
}

void RovaInterstitialAds::OnClickClose() {
    // A second click before the object is really gone must not report the close twice.
    if (closed) return;
    closed = true;
    if (adsData)
        if (auto* controller = AdInhouseController::Instance()) controller->OnCLoseAd(*adsData);
    GetObject().Destroy();
    // Moved to a local so the call no longer relies on a member of the view being destroyed.
    auto close = std::move(onClose);
    try {
        if (close) close();
    } catch (const std::exception&) {
        // The view is gone either way.
    }
}

}  // namespace Rova::Ads
