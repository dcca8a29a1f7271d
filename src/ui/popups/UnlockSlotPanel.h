#pragma once
#include <string>

#include "engine/Event.h"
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

// The popup of the next board slot priced in gold: gold starts its unlock timer, gems open it at
// once; while the timer runs it shows the time left, a video takes seconds off and gems skip the
// rest. It only changes the timer and the currencies: the game state counts the timer down and the
// board opens the slot.
class UnlockSlotPanel : public PanelUIController {
public:
    static constexpr double OpenSlotDelay = 0.3;  // real time from a gem payment to the slot opening
    static constexpr float BarWidth = 690, BarHeight = 40;
    static constexpr float SkipWithVideoX = 190;

    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    engine::Handle<engine::Image> ImgProcess;
    engine::Handle<engine::Text> TxtTimeLeft, TxtGem, TxtMinute;
    engine::Handle<engine::Text> TxtGold, TxtGemUnlockNow, TxtTotalTime;
    engine::Handle<engine::Object> GOUnlock, GOReduce;
    engine::Handle<engine::Object> GOFirstSlot, GOContinueBtn;
    engine::Handle<ScaleButton> BtnGold;
    engine::Handle<engine::Object> TfBtnGemReduce, TfBtnWatchReduce;
    engine::Handle<engine::Object> btnGemTfs, btnGoldsTfs;  // where the slot tutorial points
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;
    double GoldWant = 0;
    int GemWant = 0;  // the skip price last worked out by the countdown

    // "1d 1h 0m", "1h 0m 0s", "1m 30s", "45s".
    static std::string DurationText(int seconds);

    bool ignoreDisplayCollapsibleBanner() const override;
    void OnOpen() override;
    void OnClose() override;
    void OnUnlock();
    void OnUnlockNow();
    void OnGem();
    // The slot tutorial's gem press: the last worked-out skip price (0 when no countdown has
    // run), as the tutorial teaches it, not the unlock-now price.
    void OnTutorialGem();
    void OnWatch();

    void OnEnable() override;

private:
    struct Entry {
        double price = 0;
        int time = 0, costGem = 0, gemTimePrice = 0, timeReduce = 0;
    };
    // The table's entry of the next slot; false (logged) when the table does not reach it.
    bool Current(int& index, Entry& out) const;
    void CheckBtnGold();
    void StartReduce();
    void UpdateStatus();
    engine::Routine IStatus();
    // Refreshes slot `index` on the board and, with `openAfter`, taps it 0.3 s of real time later.
    void RefreshSlot(int index, bool openAfter);
    void PayGemsAndOpen(int price, const char* firebaseType);

    engine::Subscription goldSub_;
    engine::RoutineHandle status_, native_;
};
