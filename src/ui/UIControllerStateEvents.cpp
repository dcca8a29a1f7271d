/*
 * Connects the data manager's events to the hub's buttons, texts and popups, and passes a push
 * reward on to the reward popup. The handlers live in stateEvents_, and each tests the current
 * instance when its event fires, not when it is subscribed.
 */
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "localization/Localization.h"
#include "ui/UIController.h"
#include "ui/popups/LabResearchPanel.h"
#include "ui/popups/OfflineRewardPanel.h"
#include "ui/popups/RewardPanel.h"

// The hub's side of the game state's events: the skill mark, the lab and the offline settlement's
// offers. Only the live hub answers, as the state used to reach it through Instance().
void UIController::SubscribeStateEvents() {
    // Dropping the old handlers first means a second call replaces them; otherwise each event
    // would be handled twice.
    stateEvents_.Clear();
    auto live = [this] { return Instance() == this; };
    stateEvents_.Add(DataManager::OnSkillNoticeChange.Subscribe([this, live](bool on) {
        if (live()) CheckNotifyButtonSkill(on);
    }));
    stateEvents_.Add(DataManager::OnLabResearchDone.Subscribe([this, live] {
        if (!live()) return;
        auto* panel = LabResearchPanel;
        OnUpdateBtnAddPlant();
        CheckButtons();
        // The win animation plays only while the lab popup is not open, and a missing popup counts
        // as closed. The popup itself is refreshed in either case.
        if (!(panel && panel->IsOpen) && SkeChangePlant) Constants::SetAnim(SkeChangePlant, "start_win");
        if (panel) panel->OnUpdate();
    }));
    stateEvents_.Add(DataManager::OnLabTimeChange.Subscribe([this, live](int seconds) {
        if (!live()) return;
        if (TxtLabTime) TxtLabTime->SetText(DataManager::FormatLabTime(seconds));
        // Raised after the label is set, and also when there is no label, so other listeners still
        // get the tick.
        ChangeTextTimeInLab.Invoke();
    }));
    stateEvents_.Add(DataManager::OnOfflineSettle.Subscribe([this, live] {
        if (live() && TfHand && TfHand->ActiveInHierarchy()) CancelShowHand();
    }));
    stateEvents_.Add(DataManager::OnOfflineGoldOffer.Subscribe([this, live](double gold) {
        if (live() && OfflineRewardPanel) OfflineRewardPanel->SetupData(gold);
    }));
}

bool UIController::OfferRemotePushReward(const GamePlayResource& r) {
    if (!RewardPanel) return false;
    // The quantities are matched by position alone, so their order must follow the parameters of
    // SetupData.
    RewardPanel->SetupData(r.RemoteNotiABQty, r.RemoteNotiFGQty, r.RemoteNotiAMQty, r.RemoteNotiDRQty,
                           r.RemoteNotiGemQty, Localization::Translate("NOTI_REMOTE_PUSH_TITLE"), nullptr, "");
    return true;
}
