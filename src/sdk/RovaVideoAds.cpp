/*
 * Shows a video ad as an active copy of a template object and runs it from countdown to close.
 * Spawn clones the template, and Init stores the ad and its callbacks before the copy is
 * activated. Start wires the buttons and the video, then launches the countdown, which grants the
 * reward and reveals the buttons. Closing releases the texture, destroys the object, tells the
 * controller and finally runs the close callback.
 */
#include "sdk/RovaVideoAds.h"

#include <charconv>

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/RawImage.h"
#include "sdk/AdInhouseController.h"
#include "sdk/RovaAds.h"

namespace Rova::Ads {

namespace {
// Seconds left as a plain number: "15", "2.5".
std::string SecondsText(float seconds) {
    // Without a precision to_chars writes the shortest text that reads back as the same float,
    // which fits well within 32 characters.
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, seconds);
    return std::string(buf, res.ptr);
}
}  // namespace

RovaVideoAds* RovaVideoAds::Spawn(const Models::RovaAdsData& data, std::function<void()> reward, std::function<void()> close) {
    engine::Engine& eng = engine::Engine::Get();
    engine::Object* copy = eng.Instantiate(GetObject());
    eng.DontDestroyOnLoad(copy);
    auto* view = copy->GetComponent<RovaVideoAds>();
    view->Init(data, std::move(reward), std::move(close));
    copy->SetActive(true);
    return view;
}

void RovaVideoAds::Init(const Models::RovaAdsData& data, std::function<void()> reward, std::function<void()> close) {
    adsData = data;
    onUserEarnedReward = std::move(reward);
    onClose = std::move(close);
    // The view begins without a texture; Start makes one only when the video file exists.
    renderTexture.reset();
}

// Passes the pointers to the view's parts through the clone map, so that the copy works on its own
// buttons, text and player and not on the template's. A new pointer to a part needs a line here as
// well.
void RovaVideoAds::RemapReferences(const engine::CloneMap& map) {
    videoPlayer = map.Remap(videoPlayer);
    closeBtn = map.Remap(closeBtn);
    installBtn = map.Remap(installBtn);
    countDownText = map.Remap(countDownText);
    countDownCircle = map.Remap(countDownCircle);
}

void RovaVideoAds::Start() {
    if (closeBtn)
        if (auto* button = closeBtn->GetComponent<engine::Button>()) clicks.Add(button->OnClick().Subscribe([this] { OnClickClose(); }));
    if (installBtn)
        if (auto* button = installBtn->GetComponent<engine::Button>()) clicks.Add(button->OnClick().Subscribe([this] { OnClickAds(); }));
    if (videoPlayer)
        if (auto* button = videoPlayer->GetObject().GetComponent<engine::Button>())
            clicks.Add(button->OnClick().Subscribe([this] { OnClickAds(); }));
    // A missing file or player skips only the picture. The countdown below still starts, so the
    // reward and the close button do not depend on the video.
    if (adsData && videoPlayer && engine::FileUtil::Exists(adsData->GetAdsPath())) {
        videoPlayer->SetUrl(adsData->GetAdsPath());
        renderTexture = std::make_shared<engine::RenderTexture>(width, height);
        renderTexture->SetName(adsData->fileName);
        if (auto* picture = videoPlayer->GetObject().GetComponent<engine::RawImage>()) picture->SetTexture(renderTexture);
        videoPlayer->SetTargetTexture(renderTexture);
        if (videoPlayer->PlayOnAwake()) videoPlayer->Play();
    }
    StartCoroutine(CountDown());
}

engine::Routine RovaVideoAds::CountDown() {
    eslapseTime = 0;
    if (closeBtn) closeBtn->SetActive(false);
    if (installBtn) installBtn->SetActive(false);
    // With waitTime 15 the text runs from "15" to "1" and the circle from full to 1/15. The steps
    // are whole seconds, so a waitTime of 2.5 shows "2.5", "1.5" and "0.5" and ends after three
    // waits.
    while (eslapseTime < waitTime) {
        if (countDownText) countDownText->SetText(SecondsText(waitTime - eslapseTime));
        if (countDownCircle) countDownCircle->SetFillAmount(1 - eslapseTime / waitTime);
        co_await engine::WaitRealSeconds(1);
        eslapseTime += 1;
    }
    if (countDownCircle) countDownCircle->GetObject().SetActive(false);
    if (closeBtn) closeBtn->SetActive(true);
    if (installBtn) installBtn->SetActive(true);
    try {
        if (onUserEarnedReward) onUserEarnedReward();
    } catch (const std::exception&) {
        // The buttons are up either way.
    }
}

// Shared by the install button and a tap on the video. It reports the click and leaves the view
// open.
void RovaVideoAds::OnClickAds() {
    if (!adsData) return;
    RovaAds::ActionAds(Models::ActionAdsData::AdsActionType::Click, adsData->type, adsData->id, nullptr, nullptr);
    if (auto* controller = AdInhouseController::Instance()) controller->OnClickAd(*adsData);
}

void RovaVideoAds::OnClickClose() {
    if (closed) return;
    // Set before anything is torn down or called back, so a second click, or a callback that
    // closes again, does not repeat the close.
    closed = true;
    if (renderTexture) renderTexture->Release();
    if (videoPlayer) {
        videoPlayer->Stop();
        videoPlayer->SetTargetTexture(nullptr);
    }
    renderTexture.reset();
    GetObject().Destroy();
    if (adsData)
        if (auto* controller = AdInhouseController::Instance()) controller->OnCLoseAd(*adsData);
    // Moved into a local, so the running callback does not depend on a member of the object being
    // destroyed.
    auto close = std::move(onClose);
    try {
        if (close) close();
    } catch (const std::exception&) {
        // The view is gone either way.
    }
}

}  // namespace Rova::Ads
