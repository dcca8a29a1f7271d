#include "ui/popups/FeedbackPanel.h"

#include "ads/NativeAdsController.h"
#include "data/DataManager.h"
#include "engine/Object.h"
#include "ui/AppLinks.h"

void FeedbackPanel::OnEnable() {
    RestartCoroutine(nativeRoutine_, INativeAd());
}

engine::Routine FeedbackPanel::INativeAd() {
    co_await engine::WaitRealSeconds(NativeAdDelay);
    if (auto* ad = nativeAd.Get()) {
        ad->RequestNativeAd();
        engine::Handle<engine::Object> t = temp;
        ad->ShowNativeAdsPopup(
            [t] {
                if (t) t->SetActive(true);
            },
            [t] {
                if (t) t->SetActive(false);
            });
    }
}

void FeedbackPanel::OnSendFeedBack() {
    SUBJECT = AppLinks::SupportSubject("\u2019");
    AppLinks::Open(AppLinks::MailTo(EMAIL_ADDRESS, SUBJECT, BODY), !EMAIL_ADDRESS.empty(),
                   "support mail");
    // Counted as rated even when no mail app takes the link.
    if (auto* dm = DataManager::Instance()) dm->GD().Rated = true;
    OnClose();
}
