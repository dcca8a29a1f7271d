/*
 * Lets two buttons show ads through the chooser and keeps a play-time label up to date. Each show
 * marks the app as paused first and resumes it from the closed callback, so the time an ad is on
 * screen is bracketed by the two calls.
 */
#include "samples/TestAdsController.h"

#include "engine/Log.h"
#include "sdk/CustomAdsController.h"
#include "sdk/RovaBehaviour.h"

namespace RovaSamples {

using Rova::Core::RovaBehaviour;

void TestAdsController::Start() {
    if (interstitialButton) subscriptions.Add(interstitialButton->OnClick().Subscribe([this] { ShowInterstitial(); }));
    if (videoButton) subscriptions.Add(videoButton->OnClick().Subscribe([this] { ShowVideo(); }));
    StartCoroutine(ShowTime());
}

// Looks up the core anew on each turn, so the label starts once a core exists and keeps its last
// text while there is none.
engine::Routine TestAdsController::ShowTime() {
    for (;;) {
        if (RovaBehaviour* core = RovaBehaviour::GetInstance()) {
            std::string text = "CurrentTime: " + std::to_string(core->GetTotalTimePlay());
            if (timeText) timeText->SetText(text);
        }
        co_await engine::WaitRealSeconds(1);
    }
}

void TestAdsController::ShowInterstitial() {
    auto* chooser = Rova::Ads::CustomAdsController::Instance();
    if (!chooser) return;
    // Marked after the chooser check: without a show, no closed callback would come to resume.
    if (RovaBehaviour* core = RovaBehaviour::GetInstance()) core->MarkAppPause();
    chooser->ShowInterstitial([] { engine::Log::Info("Ad Interstitial completed"); },
                              [] {
                                  engine::Log::Info("Ad Interstitial closed");
                                  if (RovaBehaviour* core = RovaBehaviour::GetInstance()) core->OnApplicationResume();
                              });
}

void TestAdsController::ShowVideo() {
    auto* chooser = Rova::Ads::CustomAdsController::Instance();
    if (!chooser) return;
    if (RovaBehaviour* core = RovaBehaviour::GetInstance()) core->MarkAppPause();
    // The reward callback just logs. Resuming hangs on the close, so it doesn't depend on a
    // reward.
    chooser->ShowVideoAds([] { engine::Log::Info("User nhan thuong"); },
                          [] {
                              engine::Log::Info("Video Ad closed");
                              if (RovaBehaviour* core = RovaBehaviour::GetInstance()) core->OnApplicationResume();
                          });
}

}  // namespace RovaSamples
