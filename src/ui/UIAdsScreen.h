#pragma once
#include <string>

#include "ads/AdsScreen.h"
#include "foundation/ComponentCore.h"

// The interface side of full-screen ads: the hub's notice, hint hand and popup back stack.
class UIAdsScreen : public ComponentCore, public AdsScreen {
public:
    void Awake() override { Register(); }
    void OnDestroy() override { Unregister(); }

    void ShowNoticeKey(const std::string& key) override;
    bool IsHandShowing() const override;
    void CancelShowHand() override;
    std::string FirstOpenPopup() const override;
    void SetShowUI(bool value) override;
};
