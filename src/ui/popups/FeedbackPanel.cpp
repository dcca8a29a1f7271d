/*
 * Turns a tap on send into a prepared support mail handed to AppLinks, and restarts the native ad
 * routine whenever the popup is enabled.
 */
#include "ui/popups/FeedbackPanel.h"

#include "ads/NativeAdsController.h"
#include "data/DataManager.h"
#include "engine/Object.h"
#include "ui/AppLinks.h"
#include "ui/popups/PopupNativeAd.h"

void FeedbackPanel::OnEnable() {
    RestartCoroutine(nativeRoutine_, PopupNativeAd::Show(nativeAd, temp));
}

void FeedbackPanel::OnSendFeedBack() {
    // Rebuilt on each tap, so a subject set beforehand is overwritten.
    SUBJECT = AppLinks::SupportSubject("\u2019");
    AppLinks::Open(AppLinks::MailTo(EMAIL_ADDRESS, SUBJECT, BODY), !EMAIL_ADDRESS.empty(),
                   "support mail");
    // Counted as rated even when no mail app takes the link.
    if (auto* dm = DataManager::Instance()) dm->GD().Rated = true;
    OnClose();
}
