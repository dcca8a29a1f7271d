#pragma once
#include "ui/popups/BoosterPanel.h"

// The double-gold booster popup: enemies pay twice their gold while its time runs.
// Its values are computed when the scene makes the popup (nothing recomputes them later), so a
// stored charge used from the heads-up display before the popup ever showed still adds its seconds.
class DoubleRichPanel : public BoosterPanel {
public:
    static constexpr float BarWidth = 627, BarHeight = 40;

    engine::Handle<engine::Object> TextDoubleRich;
    engine::Handle<ScaleButton> BtnDoubleRichFree;

    bool ignoreDisplayCollapsibleBanner() const override;
    void CreateValue() override;
    void ShowAddTime() override;
    void OnTextChange() override;
    void OnBuyDone(bool close) override;
    int TimeLeft() const override;
    int Charges() const override;

protected:
    TypeBooster Kind() const override { return TypeBooster::OnDouble; }
    const char* VideoPlacement() const override { return "X2Boost"; }
    const char* AdsViewedSource() const override { return "BuyDoubleRichBoost"; }
    const char* SpendGemSource() const override { return "buy_double_rich"; }
    const char* SpendGemPlacement() const override { return "DoubleRickBoost"; }
    bool ReportsBoosterFlow() const override { return false; }
    void ReportPurchase(const std::string& type) override;
    void TakeCharge() override;
};
