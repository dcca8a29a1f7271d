/*
 * Fills in the hooks through which the shared booster popup learns what automatic merge counts,
 * how it is reported and what a purchase starts.
 */
#pragma once
#include "ui/popups/BoosterPanel.h"

// The automatic-merge booster popup: equal plants merge by themselves while its time runs.
class AutoMergePanel : public BoosterPanel {
public:
    // Size of the full time bar: SetBar multiplies the width by time left over cap, so half the
    // cap draws 311.5.
    static constexpr float BarWidth = 623, BarHeight = 40;

    engine::Handle<engine::Object> TextAutoMerge;
    engine::Handle<ScaleButton> BtnAutoMergeFree;

    bool ignoreDisplayCollapsibleBanner() const override;
    void OnOpen(bool isFree) override;
    void CreateValue() override;
    void ShowAddTime() override;
    void OnTextChange() override;
    void OnBuyDone(bool close) override;
    void OnBuyFree();
    int TimeLeft() const override;
    int Charges() const override;

protected:
    // Selects the booster bar to step and the charge that the earn and spend reports count.
    TypeBooster Kind() const override { return TypeBooster::OnAutoMerge; }
    const char* VideoPlacement() const override { return "AutoMerge"; }
    const char* AdsViewedSource() const override { return "BuyAutoMergeBoost"; }
    const char* SpendGemSource() const override { return "buy_auto_merge"; }
    const char* SpendGemPlacement() const override { return "AutoMerge"; }
    void ReportPurchase(const std::string& type) override;
    void TakeCharge() override;
};
