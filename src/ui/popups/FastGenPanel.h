#pragma once
#include "ui/popups/BoosterPanel.h"

// The fast-generation booster popup: the board generates plants much faster while its time
// runs. The match counts its time down and starts or extends it through StartFastGen; the
// first purchase ever leads on to the auto-merge tutorial.
class FastGenPanel : public BoosterPanel {
public:
    static constexpr int SkillId = 100007;  // adds seconds to the time and the cap
    static constexpr float BarWidth = 627, BarHeight = 40;
    static constexpr int Price = 4;
    static constexpr double AutoMergeTutMark = 0.5;   // real time after the first purchase
    static constexpr double AutoMergeTutCheck = 1;    // game time after every purchase

    engine::Handle<ScaleButton> BtnFree;  // the free form's button

    bool ignoreDisplayCollapsibleBanner() const override;
    // The heads-up button, the daily mission and the lost popup's held booster: uses a stored
    // charge, or opens the paid form.
    void OnOpenNotFree();
    // The tutorial's free form.
    void OnOpenFree();
    void OnOpen() override;
    void OnOpen(bool isFree) override;
    // The video button; the lost popup calls it with false. `eventsend` is not used.
    void OnWatch(bool eventsend = true);
    void OnClickFree();
    void CreateValue() override;
    void ShowAddTime() override;
    // One more purchase while the booster runs: the saved time grows by `sec`.
    void AddFastGenTime();
    void OnTextChange() override;
    void OnBuyDone(bool close) override;
    int TimeLeft() const override;
    int Charges() const override;

protected:
    TypeBooster Kind() const override { return TypeBooster::OnFastGen; }
    int GemPrice() const override { return Price; }
    const char* VideoPlacement() const override { return "GenPlantBoost"; }
    const char* AdsViewedSource() const override { return "BuyGenPlantBoost"; }
    const char* SpendGemSource() const override { return "buy_fast_gen"; }
    const char* SpendGemPlacement() const override { return "GenPlantBoost"; }
    const char* FreeSourceDetail() const override { return "Free"; }
    void ReportPurchase(const std::string& type) override;
    void TakeCharge() override;
    bool LocksHudNativeAd() const override { return true; }
    void OpenPaid() override;
};
