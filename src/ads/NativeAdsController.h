#pragma once
#include <functional>

#include "foundation/ComponentCore.h"

// One native-ad view (the heads-up one, or one inside a popup).
// Members arrive with the work that needs them.
class NativeAdsController : public ComponentCore {
public:
    // Switches the view's click areas on or off. Placeholder until native ads are built: the
    // state is only kept.
    void SetCollider(bool on) {
        colliderOn_ = on;
        ++setColliderCalls_;
    }
    bool ColliderOn() const { return colliderOn_; }
    // Placeholders until native ads are built: each call is only counted.
    void RequestNativeAd() { ++requestCalls_; }
    // `up` and `down` lay the owner out with and without the ad. No ad shows in this slot yet,
    // so the owner is laid out without one at once.
    void ShowNativeAdsPopup(std::function<void()> up, std::function<void()> down) {
        (void)up;
        ++showPopupCalls_;
        if (down) down();
    }
    void HideNativeAds() { ++hideCalls_; }
    int RequestCalls() const { return requestCalls_; }
    int ShowPopupCalls() const { return showPopupCalls_; }
    int HideCalls() const { return hideCalls_; }
    int SetColliderCalls() const { return setColliderCalls_; }

private:
    bool colliderOn_ = true;
    int setColliderCalls_ = 0;
    int requestCalls_ = 0, showPopupCalls_ = 0, hideCalls_ = 0;
};
