#pragma once
#include "ui/popups/BoosterPanel.h"

// The angry-plants booster popup: plants shoot twice as fast while its time runs.
class AngryPanel : public BoosterPanel {
public:
    static constexpr int SkillId = 100008;  // adds seconds to the time and the cap
    static constexpr float BarWidth = 625, BarHeight = 40;
    static constexpr double DoubleRichTutDelay = 5;  // game time after the first use ever

    engine::Handle<engine::Object> TextAngry;     // shown while no time is left
    engine::Handle<ScaleButton> BtnAngryFree;     // the free form's button

    bool ignoreDisplayCollapsibleBanner() const override;
    void CreateValue() override;
    void ShowAddTime() override;
    void OnTextChange() override;
    void OnBuyDone(bool close) override;
    int TimeLeft() const override;
    int Charges() const override;

protected:
    TypeBooster Kind() const override { return TypeBooster::OnAngry; }
    const char* VideoPlacement() const override { return "AngryBoost"; }
    const char* AdsViewedSource() const override { return "BuyAngryBoost"; }
    const char* SpendGemSource() const override { return "buy_angry_boost"; }
    const char* SpendGemPlacement() const override { return "AngryBoost"; }
    void ReportPurchase(const std::string& type) override;
    void TakeCharge() override;
    bool LocksHudNativeAd() const override { return true; }
};
