/*
 * Two coroutines that wait, then request and show a native ad, differing in how they report it:
 * one toggles an object, the other calls a layout function.
 */
#include "ui/popups/PopupNativeAd.h"

#include "ads/NativeAdsController.h"
#include "engine/Object.h"

// The parameters are taken by value because the coroutine goes on after the caller's own variables
// may be gone.
engine::Routine PopupNativeAd::Show(engine::Handle<NativeAdsController> view, engine::Handle<engine::Object> temp) {
    co_await engine::WaitRealSeconds(Delay);
    // Resolved after the wait, since the view may have been destroyed in the meantime.
    auto* ad = view.Get();
    if (!ad) co_return;
    ad->RequestNativeAd();
    ad->ShowNativeAdsPopup(
        [temp] {
            if (temp) temp->SetActive(true);
        },
        [temp] {
            if (temp) temp->SetActive(false);
        });
}

engine::Routine PopupNativeAd::ShowLaidOut(engine::Handle<NativeAdsController> view, std::function<void(bool)> layout) {
    co_await engine::WaitRealSeconds(Delay);
    auto* ad = view.Get();
    if (!ad) {
        if (layout) layout(false);  // no ad slot: the popup still lays itself out
        co_return;
    }
    ad->RequestNativeAd();
    ad->ShowNativeAdsPopup(
        [layout] {
            if (layout) layout(true);
        },
        [layout] {
            if (layout) layout(false);
        });
}
