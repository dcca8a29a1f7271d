/*
 * Shows a bundle of boosters and gems and pays it on the claim. SetupData stores the amounts, the
 * source and the callback and opens the popup; OnClaim closes it, runs the callback, credits the
 * boosters, then starts the gem payout and the icon flights. Paying through DataManager is
 * separate from the visuals, which need the interface hub. Delayed steps look the hub or the panel
 * up again when they run.
 */
#include "ui/popups/RewardPanel.h"

#include <utility>

#include "ads/NativeAdsController.h"
#include "data/DataManager.h"
#include "data/TypeBooster.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ClaimWinPanel.h"
#include "ui/popups/PopupNativeAd.h"

namespace {

void Row(const engine::Handle<engine::Object>& row, const engine::Handle<engine::Text>& text, int amount, bool shown) {
    if (row) row->SetActive(shown);
    if (text) text->SetText("x" + std::to_string(amount));
}

engine::Vec2 Where(const engine::Handle<engine::Object>& o) {
    const engine::Vec3 p = o ? o->Position() : engine::Vec3{};
    return {p.x, p.y};
}

}  // namespace

void RewardPanel::SetupData(int ab, int fg, int am, int dr, int gem, std::string title, std::function<void()> callBack,
                            std::string src) {
    OnRewardClosed = std::move(callBack);
    source = std::move(src);
    if (TxtTitle) TxtTitle->SetText(std::move(title));
    OnOpen();
    // A row appears just for a positive amount, though its text is written either way.
    Row(GOAB, TxtAB, ab, ab > 0);
    Row(GOFG, TxtFG, fg, fg > 0);
    Row(GOAM, TxtAM, am, am > 0);
    Row(GOGem, TxtGem, gem, gem > 0);
    Row(GODR, TxtDR, dr, false);
    AB = ab;
    FG = fg;
    AM = am;
    DR = dr;
    Gem = gem;
    // The empty handle means there is no extra object to show or hide with the ad.
    if (GetObject().ActiveInHierarchy()) RestartCoroutine(nativeRoutine_, PopupNativeAd::Show(nativeAd, {}));
}

void RewardPanel::OnClaim() {
    // The popup closes before anything is paid, so a second tap stops here and does not pay again.
    if (!IsOpen) {
        engine::Log::Info("[RewardPanel] claim while not open ignored");
        return;
    }
    PanelUIController::OnClose();
    if (OnRewardClosed) {
        // Moved out and cleared before the call, so that a callback which opens this popup again
        // can set a new one without it being wiped afterwards. The explicit reset is needed
        // because a moved-from std::function has an unspecified state.
        auto action = std::move(OnRewardClosed);
        OnRewardClosed = nullptr;
        action();
    }
    auto* dm = DataManager::Instance();
    auto* ui = UIController::Instance();
    if (dm) {
        dm->AddBoost(TypeBooster::OnAngry, AB, source, source);
        dm->AddBoost(TypeBooster::OnFastGen, FG, source, source);
        dm->AddBoost(TypeBooster::OnAutoMerge, AM, source, source);
    } else {
        engine::Log::Warning("[RewardPanel] no DataManager; the boosters are not paid");
    }
    // The boosters are already credited at this point; what is lost without the hub is the gems
    // and the visuals.
    if (!ui) {
        engine::Log::Warning("[RewardPanel] no interface hub; the gems are not paid");
        return;
    }
    if (Gem > 0) {
        // Stays empty when no win panel is attached, and AddGem then gets no follow-up.
        std::function<void()> end;
        if (auto* win = claimWinPanel.Get()) {
            win->ActiveGemButton();
            engine::Handle<RewardPanel> self(this);
            end = [self] {
                engine::Engine::Get().DelayCall(
                    GemHookDelay,
                    [self] {
                        if (!self) return;
                        if (auto* w = self->claimWinPanel.Get()) w->ActiveWaterButton();
                        // The link to the win panel serves one claim. Dropping it keeps a later
                        // reward from switching that panel's buttons.
                        self->claimWinPanel = nullptr;
                    },
                    engine::TimeKind::Real);
            };
        }
        ui->AddGem(Gem, Where(GOGem), true, std::move(end));
    }
    struct Fly {
        int amount;
        const std::string& sprite;
        engine::Handle<ScaleButton> target;
        void (UIController::*refresh)();
    };
    const Fly flights[] = {{AB, ui->SrIconAngry, ui->BtnAngry, &UIController::UpdateAngryBtn},
                           {FG, ui->SrIconFastGen, ui->BtnFastGen, &UIController::UpdateFastGenBtn},
                           {AM, ui->SrIconAutoMerge, ui->BtnAutoMerge, &UIController::UpdateAutoMergeBtn}};
    // Must keep the same order as flights, since one index reads both arrays.
    const engine::Handle<engine::Object> rows[] = {GOAB, GOFG, GOAM};
    for (size_t i = 0; i < 3; ++i) {
        const Fly& f = flights[i];
        // Boosters that were not part of the reward send no icon.
        if (f.amount <= 0) continue;
        const engine::Vec3 to = f.target ? f.target->GetObject().Position() : engine::Vec3{};
        // The callback can run after this method has returned and the flights array is gone, so it
        // captures a copy of the member pointer rather than f.
        auto refresh = f.refresh;
        ui->SpawnSomething(
            f.sprite, 1, 1, Where(rows[i]), {to.x, to.y}, nullptr,
            [refresh] {
                if (auto* hub = UIController::Instance()) (hub->*refresh)();
            },
            true, true);
    }
    // Refreshes the booster buttons once more for the whole reward, independently of the flights'
    // own callbacks.
    engine::Engine::Get().DelayCall(
        ButtonsRefreshDelay,
        [] {
            auto* hub = UIController::Instance();
            if (!hub) return;
            hub->UpdateAngryBtn();
            hub->UpdateFastGenBtn();
            hub->UpdateAutoMergeBtn();
            hub->CheckButtons();
        },
        engine::TimeKind::Game);
    // The achievement check runs just when the win panel was the last one opened. The cast brings
    // both pointers to the same base type for the comparison.
    if (ui->ClaimWinPanel && ui->LastPanelOpen == static_cast<PanelUIController*>(ui->ClaimWinPanel.Get()))
        ui->ClaimWinPanel->CheckAchie();
}
