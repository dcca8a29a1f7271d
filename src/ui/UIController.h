#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class PanelUIController;
class ClaimWinPanel;
class LoadingController;
class NativeAdsController;
class OfflineRewardPanel;
class RewardPanel;
class LabResearchPanel;

// The interface hub: start-up of the heads-up display, popup registry and currency counters.
// Members arrive with the work that needs them.
class UIController : public engine::SceneSingleton<UIController, ComponentCore> {
public:
    // ---- scene references
    engine::Object* TfHand = nullptr;                 // the hint hand; active while a hint runs
    engine::Text* TxtLabTime = nullptr;               // heads-up lab countdown
    engine::SkeletonGraphic* SkeChangePlant = nullptr;  // lab button skeleton ("start_win" on a level-up)
    ::OfflineRewardPanel* OfflineRewardPanel = nullptr;
    ::RewardPanel* RewardPanel = nullptr;
    ::LabResearchPanel* LabResearchPanel = nullptr;

    std::vector<PanelUIController*> listPanelsForBack;  // popups open now, newest last
    std::vector<PanelUIController*> Panels;             // every popup opened so far (only grows)
    PanelUIController* LastPanelOpen = nullptr;         // root of the current back chain; null once popped
    engine::Object* GOPopUps = nullptr;                 // the popup layer, active while a popup shows
    engine::Text* TxtGold = nullptr;                    // gold counter; its parent is the counter group
    engine::Text* TxtGem = nullptr;                     // gem counter; its parent is the counter group
    NativeAdsController* nativeAd = nullptr;            // heads-up native ad; may be absent
    ::ClaimWinPanel* ClaimWinPanel = nullptr;           // the stage-won popup
    engine::Object* Canvas = nullptr;                   // interface canvas; its grandparent is the interface root
    ::LoadingController* LoadingController = nullptr;   // loading overlay of the game scene

    // A popup holds the screen. Setting it true also cancels the hint hand.
    bool isShowUI() const { return _isShowUI; }
    void SetIsShowUI(bool value) {
        _isShowUI = value;
        if (value) CancelShowHand();
    }

    // Lab cards add their timer refresh; the lab tick raises it every second of research.
    static inline engine::Event<> ChangeTextTimeInLab;

    // Placeholders until the hub is built: each call is only counted.
    void CheckNotifyButtonSkill(bool onTurn) { ++calls_.checkNotifyButtonSkill; lastNotifySkill_ = onTurn; }
    void OnUpdateBtnAddPlant() { ++calls_.onUpdateBtnAddPlant; }
    void CheckButtons() { ++calls_.checkButtons; }
    void CancelShowHand() { ++calls_.cancelShowHand; }

    struct CallCounts {
        int checkNotifyButtonSkill = 0, onUpdateBtnAddPlant = 0, checkButtons = 0, cancelShowHand = 0;
    };
    const CallCounts& Calls() const { return calls_; }
    bool LastNotifySkill() const { return lastNotifySkill_; }

private:
    bool _isShowUI = false;
    CallCounts calls_;
    bool lastNotifySkill_ = false;

public:
};
