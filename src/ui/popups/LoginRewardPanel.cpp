/*
 * Runs a login reward popup as two steps: a click on a day or chest picks the rewards, and a
 * second action in the claim panel pays them. Opening fills the labels from the tables, then
 * repairs the saved counters and draws the row and track from them. LoadReward stores the amounts
 * that OnClaimReward later pays, with claimShown_ marking the time between the two. Paying a day
 * advances the row and starts the coroutine that moves the track, which closes the popup unless a
 * chest is waiting. Paying a chest clears the saved chest day and closes after a delay. Scene
 * references may be missing, so lookups go through null-tolerant helpers.
 */
#include "ui/popups/LoginRewardPanel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "ads/AdsController.h"
#include "analytics/FunnelTrackingController.h"
#include "analytics/RovaTracking.h"
#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/TypeBooster.h"
#include "engine/Animator.h"
#include "engine/Color.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "foundation/TWMaths.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/RewardPanel.h"
#include "ui/popups/ShopPanel.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[LoginRewardPanel] ";
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
// These numbers are matched against DailyLoginReward::RewardType in InitData and LoadReward, so
// they must stay equal to the values used in the reward tables.
enum RewardKind { kGem = 0, kAngry = 1, kFastGen = 2, kX2 = 3, kAutoMerge = 4 };

// Gives null both for an index past the end and for an empty handle, so a scene list shorter than
// the calendar skips its missing entries instead of being read out of bounds.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

void SetActive(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}

// An empty sprite name keeps the picture already on the image and changes just its colour;
// FirstSetup uses this to grey the claimed days.
void Look(engine::Image* img, const std::string& sprite, engine::Color color) {
    if (!img) return;
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetColor(color);
}

// A missing object yields a default position, so a flight still has a starting point.
engine::Vec2 Where(const engine::Handle<engine::Object>& o) {
    const engine::Vec3 p = o ? o->Position() : engine::Vec3{};
    return {p.x, p.y};
}

std::string Qty(int q) { return "x" + std::to_string(q); }

}  // namespace

// Needs both config switches to be on; without the resource tables the answer is false.
bool LoginRewardPanel::ignoreDisplayCollapsibleBanner() const {
    auto* res = GamePlayResource::Instance();
    return res && res->collapsibeBannerConfig.useCollapsibeBanner && res->collapsibeBannerConfig.reciveDailyReward;
}

// Writes the quantities and icons, which depend on the tables alone and not on the player's
// progress; FirstSetup adds the progress afterwards.
void LoginRewardPanel::InitData() {
    auto* res = GamePlayResource::Instance();
    if (!res) return;
    const DailyLoginData& data = res->DailyLoginData;
    const DailyLoginReward days[] = {data.Day1, data.Day2, data.Day3, data.Day4, data.Day5, data.Day6};
    // A reward type with no icon here, or a gem size beyond SrGem, gives an empty name.
    auto icon = [this](int type, size_t gemSize) -> std::string {
        switch (type) {
            case kGem: return gemSize < SrGem.size() ? SrGem[gemSize] : std::string();
            case kAngry: return SrAngry;
            case kFastGen: return SrFastGift;
            case kAutoMerge: return SrAuto;
            default: return {};
        }
    };
    // The gem size index is 0 for the first five days and 1 for day 6 (i = 5); the day 7 loop
    // below uses 2.
    for (size_t i = 0; i < 6; ++i) {
        if (auto* t = At(TxtDay16Qty, i)) t->SetText(Qty(days[i].Qty));
        if (auto* img = At(ImgDay16, i)) img->SetSprite(icon(days[i].RewardType, i < 5 ? 0 : 1));
    }
    // Bounded by both limits: a set of six entries shows four, a set of two shows two.
    for (size_t i = 0; i < size_t(Day7Shown) && i < data.Day7.size(); ++i) {
        if (auto* t = At(TxtDay7Qty, i)) t->SetText(Qty(data.Day7[i].Qty));
        if (auto* img = At(ImgDay7, i)) img->SetSprite(icon(data.Day7[i].RewardType, 2));
    }
}

void LoginRewardPanel::OnOpen() {
    auto* dm = DataManager::Instance();
    // Tested before the base class opens anything, so below MinStage the time scale is left alone
    // and no panel state changes.
    if (!dm || dm->CurrentStage() < MinStage) return;
    for (size_t i = 0; i < txtDay.size(); ++i)
        if (auto* t = txtDay[i].Get()) t->SetText(Localization::Format("DAY_X", {int(i) + 1}));
    PanelUIController::OnOpen();
    // With the time scale at 0, the popup's own waits and most of its delayed calls have to count
    // real time.
    SetTimeScale(0);
    InitData();
    FirstSetup();
    // Back over a popup that covered it after today's claim: nothing left to claim, and the
    // calendar has no close button of its own.
    if (ClaimedToday() && OpenChest() < 0) CloseLater();
}

// Compares whole day numbers rather than elapsed hours. A claim at stamp 86399 is day 0 and a
// check at 86400 is day 1, so one second apart already counts as a new day. A stored time of 0
// means no claim yet.
bool LoginRewardPanel::ClaimedToday() const {
    auto* dm = DataManager::Instance();
    if (!dm) return false;
    const double last = dm->GD().TimeLoginReward;
    return last > 0 && std::floor(last / 86400.0) == std::floor(Constants::NowStamp() / 86400.0);
}

// Turns the saved chest day into an index: 15 gives 1, while 0, which OnClaimReward stores after
// paying a chest, matches nothing and gives -1.
int LoginRewardPanel::OpenChest() const {
    auto* dm = DataManager::Instance();
    if (!dm) return -1;
    const int day = dm->GD().LoginChestDay;
    for (int c = 0; c < Chests; ++c)
        if (ChestDays[c] == day) return c;
    return -1;
}

// Works as a full redraw: saved values are repaired first, then everything is put back to its
// neutral look, and today, the claimed days and the open chest are drawn on top. Moving the reset
// later would wipe those marks.
void LoginRewardPanel::FirstSetup() {
    auto* dm = DataManager::Instance();
    if (!dm) return;
    GameData& gd = dm->GD();
    // A saved 7 is possible: OnClaimReward raises 6 to 7 and IIncreaseDay30 turns it into 0 after
    // the bar has filled. If that coroutine is cut short, the row is brought back to day 1 here.
    if (gd.LoginRewardDay7 < 0 || gd.LoginRewardDay7 >= RowDays) {
        Log::Warning(std::string(kTag) + "saved row day " + std::to_string(gd.LoginRewardDay7) + " out of range; row starts at day 1");
        gd.LoginRewardDay7 = 0;
    }
    // Unlike the row, the upper limit itself is valid: 30 means the track is full, and
    // IIncreaseDay30 wraps it at the next day.
    if (gd.LoginRewardDay30 < 0 || gd.LoginRewardDay30 > TrackDays) {
        Log::Warning(std::string(kTag) + "saved track day " + std::to_string(gd.LoginRewardDay30) + " out of range; track starts at 0");
        gd.LoginRewardDay30 = 0;
    }
    const double days = std::floor((Constants::NowStamp() - gd.TimeLoginReward) / 86400.0);
    // Counts full 24-hour spans since the last claim: 47 hours gives 1 and keeps the row, 48 hours
    // gives 2 and restarts it. The negated test also restarts the row if the result is not a
    // number.
    if (!(days < 2)) gd.LoginRewardDay7 = 0;

    // Everything back to its normal look.
    for (size_t i = 0; i < 6; ++i) {
        Look(At(ImgBGDay16, i), SrNormalSprite, engine::Color::White());
        Look(At(ImgTxtDay16, i), NorSprite, engine::Color::White());
    }
    Look(ImgBGDay7.Get(), SrNormalSpriteDay7, engine::Color::White());
    Look(ImgTxtDay7.Get(), NorSprite, engine::Color::White());
    for (auto& t : GOTick7Days) SetActive(t.Get(), false);
    for (auto& t : GOTick30Days) SetActive(t.Get(), false);
    // All the day buttons are switched off first, so that today's can be the one switched back on
    // below.
    for (auto& b : Btn7Days)
        if (b) b->SetInteractable(false);
    for (size_t c = 0; c < Ske30Days.size(); ++c)
        if (auto* s = Ske30Days[c].Get()) {
            s->SetAnimation(0, "off", true);
            s->SetTintColor(engine::Color::White());
        }
    for (auto& b : Btn30Days)
        if (b) b->SetInteractable(false);
    // Rebind clears the animator before the idle state plays. It has to come before today's
    // "Breath" state is started, or that animation would be lost.
    for (auto& a : Anim7Days)
        if (auto* anim = a.Get(); anim && anim->HasState("Breath None")) {
            anim->Rebind();
            anim->Play("Breath None");
        }

    // Today (offered only when not claimed yet today).
    const size_t d = size_t(gd.LoginRewardDay7);
    const bool offer = !ClaimedToday();
    if (auto* anim = At(Anim7Days, d); offer && anim && anim->HasState("Breath")) anim->Play("Breath");
    // Day 7 has its own images and sprites, while the lists for days 1 to 6 end at index 5.
    if (d == 6) {
        Look(ImgBGDay7.Get(), SrCurrentSpriteDay7, engine::Color::White());
        Look(ImgTxtDay7.Get(), CrSprite, engine::Color::White());
    } else {
        Look(At(ImgBGDay16, d), SrCurrentSprite, engine::Color::White());
        Look(At(ImgTxtDay16, d), CrSprite, engine::Color::White());
    }
    if (auto* b = At(Btn7Days, d)) b->SetInteractable(offer);

    // Days claimed.
    for (size_t i = 0; i < d; ++i) {
        Look(At(ImgBGDay16, i), {}, kGrey);
        Look(At(ImgTxtDay16, i), {}, kGrey);
        SetActive(At(GOTick7Days, i), true);
    }

    // Chests passed are claimed, but one reached and not yet claimed stays open.
    const int open = OpenChest();
    // The last chest is left out because claiming it puts the track back to 0. With the track at
    // 14, chest 8 is greyed and ticked, while chest 15 stays as it was because 14 <= 14.
    for (int c = 0; c < Chests - 1; ++c) {
        if (c == open || gd.LoginRewardDay30 <= ChestDays[c] - 1) continue;
        if (auto* s = At(Ske30Days, size_t(c))) s->SetTintColor(kGrey);
        SetActive(At(GOTick30Days, size_t(c)), true);
    }
    // At most one chest is open at a time, since the save record holds a single chest day.
    if (open >= 0) {
        if (auto* b = At(Btn30Days, size_t(open))) b->SetInteractable(true);
        if (auto* s = At(Ske30Days, size_t(open))) s->SetAnimation(0, "on", true);
    }

    if (Prg30Days) Prg30Days->SetFillAmount(float(gd.LoginRewardDay30) / TrackDays);
    if (Txt30Days) Txt30Days->SetText(std::to_string(gd.LoginRewardDay30) + "/30");
    isClaimDay7 = true;
    claimShown_ = false;
    SetActive(GORewardPanel.Get(), false);
}

// Picks today's reward and opens the claim panel; the payment itself waits for OnClaimReward. The
// claimShown_ test keeps a second click from replacing a reward that is still waiting.
void LoginRewardPanel::OnClickDay7Claim() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!IsOpen || claimShown_ || !dm || !res) return;
    GameData& gd = dm->GD();
    // The clamp keeps the index valid while the saved day is briefly 7, between a day 7 payment
    // and the reset in IIncreaseDay30.
    const size_t d = size_t(std::clamp(gd.LoginRewardDay7, 0, RowDays - 1));
    if (auto* b = At(Btn7Days, d); b && !b->interactable()) return;  // already claimed in this opening
    if (ClaimedToday()) return;  // one day a day
    gd.TimeLoginReward = Constants::NowStamp();
    if (auto* b = At(Btn7Days, d)) b->SetInteractable(false);
    if (auto* anim = At(Anim7Days, d); anim && anim->HasState("Breath None")) anim->Play("Breath None");
    const DailyLoginData& data = res->DailyLoginData;
    const DailyLoginReward days[] = {data.Day1, data.Day2, data.Day3, data.Day4, data.Day5, data.Day6};
    // OnClaimReward reads this flag to choose between advancing the row and clearing a chest, so
    // it must be set before the panel can be claimed.
    isClaimDay7 = true;
    if (d < 6)
        LoadReward({days[d]});
    else
        LoadReward(data.Day7);
}

// Works on the chest OpenChest reports, whichever chest button was pressed. The saved chest day is
// cleared on payment rather than here, so an unpaid chest can be drawn again.
void LoginRewardPanel::OnClickDay30Claim() {
    auto* dm = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!IsOpen || claimShown_ || !dm || !res) return;
    const int chest = OpenChest();
    if (chest < 0) return;
    const DailyLoginData& data = res->DailyLoginData;
    std::vector<DailyLoginReward> rewards;
    if (chest < 3) {
        const std::vector<DailyLoginReward>& list = chest == 0 ? data.Day8 : chest == 1 ? data.Day15 : data.Day22;
        // A list of eight entries draws from indexes 0 to 4, a list of three from 0 to 2; an empty
        // list skips the draw.
        const int n = std::min(int(list.size()), ChestDraws);
        if (n > 0) rewards.push_back(list[size_t(engine::Random::Range(0, n))]);
    } else {
        // Shuffles row numbers instead of rewards, so each drawn number maps back to a separate
        // entry of the Day30 table. The cap asks for just two when the table has two.
        std::vector<int> rows(data.Day30.size());
        std::iota(rows.begin(), rows.end(), 0);
        const int n = std::min(int(rows.size()), Day30Draws);
        if (n > 0)
            for (int r : Tallwick::Tools::TWMaths::GetRandomNoDuplicate(rows, n)) rewards.push_back(data.Day30[size_t(r)]);
    }
    // The claim panel still opens with nothing in it, so the chest can be cleared and does not
    // block the popup.
    if (rewards.empty())
        Log::Warning(std::string(kTag) + "chest of day " + std::to_string(ChestDays[chest]) + " has no rewards configured");
    isClaimDay7 = false;
    LoadReward(rewards);
}

// Amounts left from an earlier reward are zeroed and all rows hidden before the new list is read,
// so a kind missing from the list pays 0.
void LoginRewardPanel::LoadReward(const std::vector<DailyLoginReward>& rewards) {
    gemqty = angryqty = fastgenqty = x2qty = automergeqty = 0;
    SetActive(GORewardPanel.Get(), true);
    for (auto* row : {&GORwGem, &GORwAngry, &GORwFastGen, &GORwAutoMerge, &GORwX2}) SetActive(row->Get(), false);
    for (const DailyLoginReward& r : rewards) {
        switch (r.RewardType) {
            case kGem:
                gemqty = r.Qty;
                if (TxtRwGem) TxtRwGem->SetText(Qty(r.Qty));
                SetActive(GORwGem.Get(), true);
                break;
            case kAngry:
                angryqty = r.Qty;
                if (TxtRwAngry) TxtRwAngry->SetText(Qty(r.Qty));
                SetActive(GORwAngry.Get(), true);
                break;
            case kFastGen:
                fastgenqty = r.Qty;
                if (TxtRwFastGen) TxtRwFastGen->SetText(Qty(r.Qty));
                SetActive(GORwFastGen.Get(), true);
                break;
            case kAutoMerge:
                automergeqty = r.Qty;
                if (TxtRwAutoMerge) TxtRwAutoMerge->SetText(Qty(r.Qty));
                SetActive(GORwAutoMerge.Get(), true);
                break;
            default: break;  // double gold is not a calendar reward
        }
    }
    // From here OnClaimReward and OnWatch respond, and both claim buttons' click handlers refuse
    // until the reward is paid.
    claimShown_ = true;
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(native_, PopupNativeAd::Show(nativeAd, temp));
}

void LoginRewardPanel::OnWatch() {
    if (!claimShown_) return;
    auto* ads = AdsController::Instance();
    if (!ads) return;
    // The video can outlast the panel, so the callback holds a handle and checks it instead of
    // using a bare pointer.
    engine::Handle<LoginRewardPanel> self(this);
    ads->ShowRewardVideo(
        [self] {
            if (self) self->OnClaimReward(true);
        },
        nullptr);
}

void LoginRewardPanel::OnClaimReward(bool x2) {
    if (!claimShown_) return;
    // Cleared before anything is paid, so a second call, such as a video finishing after a plain
    // claim, pays nothing.
    claimShown_ = false;
    // A watched video doubles each amount: 3 boosters become 6.
    const int factor = x2 ? 2 : 1;
    SetActive(GORewardPanel.Get(), false);
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    if (!dm) {
        Log::Warning(std::string(kTag) + "no DataManager; nothing paid");
        return;
    }
    dm->AddBoost(TypeBooster::OnAngry, angryqty * factor, "Login", "Login");
    dm->AddBoost(TypeBooster::OnFastGen, fastgenqty * factor, "Login", "Login");
    dm->AddBoost(TypeBooster::OnAutoMerge, automergeqty * factor, "Login", "Login");
    // The UI route also receives the position the gems start from; without a UI the gems are added
    // straight to the balance.
    if (gemqty > 0) {
        if (ui)
            ui->AddGem(gemqty * factor, Where(GORwGem), true, nullptr);
        else
            dm->SetGem(dm->Gem() + gemqty * factor);
        if (auto* t = TrackingController::Instance()) t->LogEarnGem("daily_reward", gemqty);
        if (auto* t = RovaTracking::Instance()) t->EarnGem(dm->CurrentStage() + 1, "PlayGame", "DailyReward", gemqty);
    }
    engine::Handle<LoginRewardPanel> self(this);
    engine::Engine::Get().DelayCall(
        FlyDelay,
        [self] {
            if (self) self->PayFlights();
        },
        engine::TimeKind::Real);
    // Captures nothing from the panel, so it still runs if the panel is gone. It counts game time,
    // so it waits until the time scale is raised again.
    engine::Engine::Get().DelayCall(
        ButtonsDelay,
        [] {
            auto* hub = UIController::Instance();
            if (!hub) return;
            hub->UpdateAngryBtn();
            hub->UpdateFastGenBtn();
            hub->UpdateAutoMergeBtn();
            hub->UpdateDoubleRichBtn();
            hub->CheckButtons();
        },
        engine::TimeKind::Game);

    GameData& gd = dm->GD();
    if (isClaimDay7) {
        const size_t d = size_t(std::clamp(gd.LoginRewardDay7, 0, RowDays - 1));
        SetActive(At(GOTick7Days, d), true);
        if (auto* b = At(Btn7Days, d)) b->SetInteractable(false);
        // Moves the saved row on at once; the value 7 after the last day is left for the coroutine
        // to wrap.
        gd.LoginRewardDay7 += 1;
        if (GetObject().ActiveInHierarchy())
            RestartCoroutine(track_, IIncreaseDay30());
        else
            Log::Warning(std::string(kTag) + "hidden before the track moved; it moves at the next claim");
    } else {
        for (auto& b : Btn30Days)
            if (b) b->SetInteractable(false);
        // Looked up before LoginChestDay is cleared below, otherwise the chest to tick could not
        // be found.
        const int chest = OpenChest();
        if (chest >= 0) {
            SetActive(At(GOTick30Days, size_t(chest)), true);
            if (auto* s = At(Ske30Days, size_t(chest))) s->SetTintColor(kGrey);
        }
        gd.LoginChestDay = 0;
        // A full track restarts at 0, so the next claimed day shows 1/30. If the day-30 chest is
        // claimed later, with the track already at 1, the track keeps its place.
        if (gd.LoginRewardDay30 >= TrackDays) gd.LoginRewardDay30 = 0;
        CloseLater();
    }
}

// The boosters were already added by OnClaimReward; this sends their icons towards the matching
// buttons and refreshes each button through the callback.
void LoginRewardPanel::PayFlights() {
    auto* ui = UIController::Instance();
    if (!ui) return;
    // Holds references to the sprite names and source handles, so an entry must not outlive this
    // call.
    struct Fly {
        int amount;
        const std::string& sprite;
        const engine::Handle<engine::Object>& from;
        engine::Handle<ScaleButton> target;
        void (UIController::*refresh)();
    };
    const Fly flights[] = {{angryqty, ui->SrIconAngry, GORwAngry, ui->BtnAngry, &UIController::UpdateAngryBtn},
                           {fastgenqty, ui->SrIconFastGen, GORwFastGen, ui->BtnFastGen, &UIController::UpdateFastGenBtn},
                           {automergeqty, ui->SrIconAutoMerge, GORwAutoMerge, ui->BtnAutoMerge,
                            &UIController::UpdateAutoMergeBtn}};
    for (const Fly& f : flights) {
        if (f.amount <= 0) continue;
        const engine::Vec3 to = f.target ? f.target->GetObject().Position() : engine::Vec3{};
        // Copied out because the callback may run after the flights array is gone.
        auto refresh = f.refresh;
        ui->SpawnSomething(
            f.sprite, 1, 1, Where(f.from), {to.x, to.y}, nullptr,
            [refresh] {
                if (auto* hub = UIController::Instance()) (hub->*refresh)();
            },
            true, true);
    }
    if (auto* shop = ui->ShopPanel.Get(); shop && shop->IsOpen) shop->OnClose();
}

// Moves the track by one day, animates the bar, then either leaves the popup open for a chest or
// closes it. The saved track day changes before the first wait, so an interrupted animation does
// not lose the day.
engine::Routine LoginRewardPanel::IIncreaseDay30() {
    auto* dm = DataManager::Instance();
    if (!dm) co_return;
    GameData& gd = dm->GD();
    // The track wraps after its last day, so a missed day-30 chest never jams it.
    gd.LoginRewardDay30 = gd.LoginRewardDay30 % TrackDays + 1;
    const float target = float(gd.LoginRewardDay30) / TrackDays;
    const float step = engine::Engine::Get().FixedDeltaTime() / 10;
    if (Prg30Days) {
        if (Prg30Days->FillAmount() > target) Prg30Days->SetFillAmount(0);  // wrapped round
        // Tests the image again after each wait, since it may disappear meanwhile. With a fixed
        // step of 0.02 each round adds 0.002, so one day (1/30) takes about 17 rounds. The cap
        // ends the loop after 200 rounds, about 4 seconds, and the line after it sets the exact
        // target.
        for (int i = 0; i < FillStepsMax && step > 0 && Prg30Days && Prg30Days->FillAmount() < target; ++i) {
            Prg30Days->SetFillAmount(std::min(target, Prg30Days->FillAmount() + step));
            co_await engine::WaitRealSeconds(FillStep);
        }
        if (Prg30Days) Prg30Days->SetFillAmount(target);
    }
    if (gd.LoginRewardDay7 >= RowDays) gd.LoginRewardDay7 = 0;
    if (Txt30Days) Txt30Days->SetText(std::to_string(gd.LoginRewardDay30) + "/30");
    for (int c = 0; c < Chests; ++c) {
        if (gd.LoginRewardDay30 != ChestDays[c]) continue;
        // Saved so that OpenChest still finds this chest at a later opening.
        gd.LoginChestDay = ChestDays[c];
        isClaimDay7 = false;
        if (auto* b = At(Btn30Days, size_t(c))) b->SetInteractable(true);
        if (auto* s = At(Ske30Days, size_t(c))) s->SetAnimation(0, "on", true);
        co_return;  // stays open for the chest
    }
    if (OpenChest() >= 0) co_return;  // an earlier chest still waits: stays open for it
    co_await engine::WaitRealSeconds(CloseDelay);
    // Undoes the stop made in OnOpen.
    SetTimeScale(1);
    OnClose();
}

// The panel may be closed or destroyed during the delay, so both are checked before closing it.
void LoginRewardPanel::CloseLater() {
    engine::Handle<LoginRewardPanel> self(this);
    engine::Engine::Get().DelayCall(
        CloseDelay,
        [self] {
            if (self && self->IsOpen) self->OnClose();
        },
        engine::TimeKind::Real, &GetObject());
}

// Marks the calendar as shown after the base class has closed the panel, then hands any reward
// from a remote notification to the reward popup, so the two do not compete for the screen.
void LoginRewardPanel::OnClose() {
    PanelUIController::OnClose();
    auto* dm = DataManager::Instance();
    if (dm) {
        dm->GD().FirstShowLoginReward = true;
        dm->GD().CanShowLoginReward = false;
    }
    auto* res = GamePlayResource::Instance();
    auto* ui = UIController::Instance();
    if (res && res->RemoteNoti) {
        if (auto* reward = ui ? ui->RewardPanel.Get() : nullptr)
            reward->SetupData(res->RemoteNotiABQty, res->RemoteNotiFGQty, res->RemoteNotiAMQty, res->RemoteNotiDRQty,
                              res->RemoteNotiGemQty, Localization::Translate("NOTI_REMOTE_PUSH_TITLE"), nullptr, "");
        // Cleared so that the same notification reward is not offered at the next close.
        res->RemoteNoti = false;
    }
    if (auto* t = RovaTracking::Instance())
        if (auto* funnel = t->funnelTrackingController.Get()) funnel->TrackFunnelEvent2(29, "ftue_29_dailyreward");
}
