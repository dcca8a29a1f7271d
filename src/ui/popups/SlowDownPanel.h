#pragma once
#include "ui/popups/BoosterPanel.h"

namespace engine {
class SkeletonGraphic;
}

// The slow-down booster popup: enemies on the path walk slower while its time runs. Unlike its
// siblings its step and cap are fixed, it does not use the booster bar and it does not follow
// the booster tick while open.
class SlowDownPanel : public BoosterPanel {
public:
    static constexpr int StepSeconds = 60, CapSeconds = 300;
    static constexpr float BarWidth = 690, BarHeight = 52;

    engine::Handle<engine::Object> TextSlowDown;  // shown while no slow-down runs
    engine::Handle<ScaleButton> BtnSlowDownFree;
    engine::Handle<engine::SkeletonGraphic> SkeAnim;

    SlowDownPanel() {
        sec = StepSeconds;
        totalsec = CapSeconds;
    }
    void OnOpen(bool isFree) override;
    void CreateValue() override;
    void ShowAddTime() override;
    void OnTextChange() override;
    void OnBuyDone(bool close) override;
    int TimeLeft() const override;
    int Charges() const override;

protected:
    TypeBooster Kind() const override { return TypeBooster::unset; }
    const char* VideoPlacement() const override { return ""; }
    const char* AdsViewedSource() const override { return ""; }
    const char* SpendGemSource() const override { return ""; }
    const char* SpendGemPlacement() const override { return ""; }
    bool ReportsBoosterFlow() const override { return false; }
    void ReportPurchase(const std::string& type) override;
    void TakeCharge() override;
    void AfterGemPurchase() override { CloseWithAction = true; }
};
