#pragma once
#include <string>

#include "data/TypeBooster.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine
class NativeAdsController;
class ScaleButton;

// What the timed-booster popups share: a purchase adds `sec` seconds to the booster's time,
// never past `totalsec`, paid with a stored charge (straight from the heads-up button, without
// showing the popup), a rewarded video, gems, or for free in the tutorial form. A purchase
// steps the booster bar of the popup's kind, and the gem and video buttons stay untouchable
// until the bar's step has arrived.
//
// A kind says what it counts, how it reports and what a purchase starts (the hooks below).
class BoosterPanel : public PanelUIController {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    static constexpr double BarDelay = 0.02;       // real time after the native ad's layout
    static constexpr double EffectUseSeconds = 1;  // real time the stored-charge effect shows

    // ---- scene references
    engine::Handle<engine::Object> posProgressBar;  // where the booster bar shows
    engine::Handle<engine::Image> ImgProcess;       // bar of the time left; its size is set
    engine::Handle<engine::Text> TxtTimeLeft;
    engine::Handle<engine::Object> Free;            // content of the free form
    engine::Handle<engine::Object> NotFree;         // content of the paid form
    engine::Handle<engine::Object> GOEffectUse;     // shown a moment when a stored charge is used
    engine::Handle<engine::Text> TxtAddTime;        // what one purchase adds
    engine::Handle<engine::Text> TxtUnlock;         // locked note of the paid form; may be absent
    engine::Handle<ScaleButton> btnWatch, btnGem;
    engine::Handle<NativeAdsController> nativeAd;   // may be absent
    engine::Handle<engine::Object> temp;            // spacer while the native ad shows

    int sec = 0;       // seconds added by one purchase; 0 until first computed
    int totalsec = 0;  // cap of the booster time
    bool freeForm = false;  // the popup shows its free form

    // The heads-up button: uses a stored charge when one is held and the cap allows, else
    // opens the paid form.
    void OnOpenNormal();
    // Opens the free (tutorial) or the paid form.
    void OnOpen(bool isFree) override;
    void OnWatch();
    void OnBuy();
    void OnBuyFree();
    // Applies one purchase; `close` closes the popup afterwards.
    virtual void OnBuyDone(bool close) = 0;
    // Recomputes `sec`, `totalsec` and the add-time text.
    virtual void CreateValue() = 0;
    // Writes what one purchase adds.
    virtual void ShowAddTime() = 0;
    // Refreshes the time text and bar.
    virtual void OnTextChange() = 0;

    // The time left plus one purchase stays within the cap.
    bool WithinCap() const;
    // Seconds of this booster left, and charges held.
    virtual int TimeLeft() const = 0;
    virtual int Charges() const = 0;
    // The buttons answer again (the bar's step has arrived).
    bool ButtonsTouchable() const;

    void OnEnable() override;

protected:
    // ---- what a kind says about itself
    virtual TypeBooster Kind() const = 0;                   // unset: the bar is not used
    virtual int GemPrice() const { return 3; }
    virtual const char* VideoPlacement() const = 0;         // ad log placement; "" none
    virtual const char* AdsViewedSource() const = 0;        // "ads_viewed" source; "" none
    virtual const char* SpendGemSource() const = 0;         // "spend_gem" source; "" none
    virtual const char* SpendGemPlacement() const = 0;      // gem spend placement; "" none
    virtual const char* FreeSourceDetail() const { return "TUT"; }
    // The charge goes through the earn and spend reports of the game state.
    virtual bool ReportsBoosterFlow() const { return true; }
    // Tells the outside analytics of one purchase ("useNow", "watchVideo", "useGem").
    virtual void ReportPurchase(const std::string& type) = 0;
    // Takes one stored charge and shows the booster as active on its button.
    virtual void TakeCharge() = 0;
    // Whether enabling takes touches off the heads-up native ad.
    virtual bool LocksHudNativeAd() const { return false; }
    // Opens the paid form when a stored charge cannot be used.
    virtual void OpenPaid() { OnOpen(false); }
    // After a gem purchase.
    virtual void AfterGemPurchase() {}

    // ---- shared steps
    // The booster reported as earned and spent at once (a purchase, not a stored charge).
    void ReportEarnedAndSpent(const char* detail);
    // The end of every purchase: buttons locked until the bar steps, the bar stepped, the
    // popup closed when asked, the heads-up breathing hint stopped.
    void FinishPurchase(bool close);
    void LockButtons(bool locked);
    void ShowEffectUse();
    void SetBar(int t, int cap, float width, float height);
    // "sg{N}" with the 1-based stage.
    static std::string StageText();
    static void ShowNoticeKey(const char* key);
    // Paid form's locked note: below the fast-generation unlock stage, with the kind's tutorial
    // not done, the paid content hides and `note` shows.
    void ApplyLockNote(bool tutDone, const std::string& note);

private:
    void OnBuyVideoDone();
    void OnNativeLayout(bool withAd);
    engine::RoutineHandle native_;
    bool buttonsLocked_ = false;
};
