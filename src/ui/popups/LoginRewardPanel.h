#pragma once
#include <string>
#include <vector>

#include "data/DailyLoginReward.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Animator;
class Image;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class NativeAdsController;
class ScaleButton;

// The daily login calendar: a row of seven days (day 7 pays a set) and a thirty-day track with
// milestone chests at days 8, 15, 22 and 30. One claim a day moves both on; a gap of two days
// or more starts the row again at day 1. Every reward can be doubled by a video. A chest that
// was reached stays claimable until it is claimed, also at a later opening.
class LoginRewardPanel : public PanelUIController {
public:
    static constexpr int MinStage = 5;       // never opens below this stage
    static constexpr int RowDays = 7;
    static constexpr int TrackDays = 30;
    static constexpr int Chests = 4;
    static constexpr int ChestDraws = 5;     // a chest of days 8, 15, 22 draws one of its first five
    static constexpr int Day30Draws = 3;     // the day-30 chest pays three different entries
    static constexpr int Day7Shown = 4;
    static constexpr double FlyDelay = 0.1;       // real time
    static constexpr double ButtonsDelay = 1;     // game time
    static constexpr double CloseDelay = 1;       // real time
    static constexpr double FillStep = 0.02;      // real time between steps of the track's fill
    static constexpr int FillStepsMax = 200;
    static constexpr int ChestDays[Chests] = {8, 15, 22, 30};

    // ---- scene references
    std::vector<engine::Handle<engine::Text>> txtDay;  // seven day titles
    std::vector<engine::Handle<engine::Text>> TxtDay16Qty;
    std::vector<engine::Handle<engine::Image>> ImgDay16, ImgBGDay16, ImgTxtDay16;
    std::vector<engine::Handle<engine::Text>> TxtDay7Qty;
    std::vector<engine::Handle<engine::Image>> ImgDay7;
    engine::Handle<engine::Image> ImgBGDay7, ImgTxtDay7;
    std::vector<engine::Handle<engine::Object>> GOTick7Days;
    std::vector<engine::Handle<ScaleButton>> Btn7Days;
    std::vector<engine::Handle<engine::Animator>> Anim7Days;
    std::vector<engine::Handle<engine::Object>> GOTick30Days;
    std::vector<engine::Handle<engine::SkeletonGraphic>> Ske30Days;
    std::vector<engine::Handle<ScaleButton>> Btn30Days;
    engine::Handle<engine::Text> Txt30Days;
    engine::Handle<engine::Image> Prg30Days;
    engine::Handle<engine::Object> GORewardPanel, GORwGem, GORwAngry, GORwFastGen, GORwAutoMerge, GORwX2;
    engine::Handle<engine::Text> TxtRwGem, TxtRwAngry, TxtRwFastGen, TxtRwAutoMerge;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;
    std::vector<std::string> SrGem;  // three sizes: days 1-5, day 6, day 7
    std::string SrAngry, SrFastGift, SrAuto;
    std::string SrCurrentSprite, SrCurrentSpriteDay7, SrNormalSprite, SrNormalSpriteDay7, CrSprite, NorSprite;

    // ---- the claim panel's amounts
    int gemqty = 0, angryqty = 0, fastgenqty = 0, x2qty = 0, automergeqty = 0;
    bool isClaimDay7 = true;  // the claim panel holds a day reward rather than a chest

    bool ignoreDisplayCollapsibleBanner() const override;
    using PanelUIController::OnOpen;
    using PanelUIController::OnClose;
    void OnOpen() override;
    void OnClose() override;

    // ---- buttons
    void OnClickDay7Claim();
    void OnClickDay30Claim();
    void OnClaimReward(bool x2);
    void OnWatch();

    void InitData();
    // The row and the track as the save record has them.
    void FirstSetup();
    // Shows `rewards` in the claim panel (X2Boost entries are neither shown nor paid).
    void LoadReward(const std::vector<DailyLoginReward>& rewards);
    // The chest that can be claimed now (0..3), or -1.
    int OpenChest() const;
    // Today's day has been claimed already (the last claim fell on today's local date).
    bool ClaimedToday() const;

private:
    engine::Routine IIncreaseDay30();
    void CloseLater();
    void PayFlights();
    bool claimShown_ = false;  // the claim panel waits for a claim
    engine::RoutineHandle track_, native_;
};
