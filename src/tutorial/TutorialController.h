#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ads/AdCoverListener.h"
#include "data/DataManager.h"
#include "data/TutorialState.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"
#include "gameplay/TutorialGate.h"
#include "tutorial/TutorialItem.h"
#include "tutorial/UnLockSlotTutorial.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class GameplayController;
class PlantController;
class ScaleButton;

// Runs the step-by-step tutorials. A step is a TutorialItem template that is copied into the
// tutorial layer, dressed with the hand, the text and the shadow, and wired to its handler; the
// handler of each step says which step follows. It is the match's and the interface's gate to
// the tutorials, answers the game state whether a step shows, and hears of full-screen ads, while
// it lives.
class TutorialController : public engine::SceneSingleton<TutorialController, ComponentCore>,
                           public TutorialGate,
                           public TutorialState,
                           public AdCoverListener {
public:
    // The game state's question (registered while awake): a step is on screen.
    bool IsTutorialShowing() const override { return TutContent && TutContent->ActiveInHierarchy(); }

    // ---- the layer (built with the game scene)
    engine::Handle<engine::Object> lockUI;  // takes every tap during the opening wait
    engine::Handle<ScaleButton> btnBuyPlant, btnUnlock;  // press animations played by the steps
    engine::Handle<ScaleButton> btnAngry, btnAngryFree;    // angry booster: heads-up button, free take
    engine::Handle<ScaleButton> btnXCoin, btnXCoinFree;    // double gold
    engine::Handle<ScaleButton> btnFG, btnFGFree;          // fast generation (only btnFG is pressed)
    engine::Handle<ScaleButton> btnAutoM, btnAutoMFree;    // automatic merge
    engine::Handle<ScaleButton> btnLab, btnLabRS, btnLabFree;  // lab: heads-up button, research, free skip
    engine::Handle<engine::Object> RTHand;  // the pointing hand
    engine::Handle<engine::Object> RTText;  // the text box
    engine::Handle<engine::Text> TxtTutText;
    engine::Handle<engine::Object> TutHolder;  // parent of the step copies
    engine::Object* TutContent = nullptr;      // the tutorial layer; active while a step shows
    engine::Handle<engine::Image> ImgShadow;   // full-screen: while it takes taps only the step's button can be hit
    engine::Handle<engine::Image> blackMask;   // background dimming
    std::vector<engine::Handle<TutorialItem>> Tutorials;  // first-play steps 1 to 7
    engine::Handle<TutorialItem> TrashTut;
    using Steps = std::vector<engine::Handle<TutorialItem>>;
    Steps AngryTuts, FastGenTuts, DoubleRichTuts, AutoMergeTuts, FairyTuts;  // two steps each
    Steps LabTuts, LabAutoTuts;  // three steps each
    Steps SkillTuts;             // no step of the skill tutorial is shown
    engine::Handle<TutorialItem> CurrentTut;  // the step copy now showing; empty once destroyed
    engine::Handle<UnLockSlotTutorial> unLockSlotTutorial;  // the slot purchase, taught once

    // Seconds of real time the first play keeps the screen locked before its first step.
    static constexpr double FirstWaitSeconds = 7.0;
    static constexpr double StepGapSeconds = 0.01;
    // Anchored y of UIController::RtBottomUI with no banner under it (set with the scene). The
    // banner lifts the bar; steps shown over the board follow it by the same amount.
    float BottomBarRestY = -50;
    // Real time a step over a popup it opened waits for the popup's layout before it moves on.
    static constexpr double FreeFormPlaceSeconds = 0.1;  // the booster popups' free forms
    static constexpr double PopupPlaceSeconds = 0.2;     // the lab and the drone popups

    void Awake() override;
    void OnDestroy() override;  // also ends the bus subscription

    // Shows `tut` as the current step; `onClick` (may be empty) runs when its button is pressed.
    TutorialItem* HardTutSetup(TutorialItem* tut, std::function<void()> onClick);
    void StopAllEnemy();
    void ResumeAllEnemy();
    // Whether a step copy shows (a destroyed copy reads as absent).
    bool StepShows() const override { return bool(CurrentTut); }

    // ---- first play
    bool isFirstTut = false;     // the opening wait of the first tutorial
    bool isInHardTUT = false;    // from the merge step to the end of the move step
    std::string currentTUTID;    // "HardTut3" while the merge step shows
    void StartHardTut();
    void HardTut3Done();
    void HardTut5Done();

    // ---- trash step and board hints
    bool ShowingTrashTut = false;  // the trash step shows
    engine::Handle<PlantController> CurrentTrashTutPlant;  // the plant the trash step points at
    int gridTUTCoolDown = 30;   // seconds before the locked-slot hint may show again
    int trashTUTCoolDown = 40;  // seconds before the trash hint may show again
    // Shows the trash step for `plant` on its slot at `pos`, unless another step shows.
    void ShowTrashTut(engine::Vec3 pos, PlantController* plant);
    // The plant went into the trash during the trash step: the step ends as done.
    void TrashTutDone();
    bool CheckPassiveTutGrid();
    void StopPassiveTutGrid();
    bool CheckPassiveTutTrash();
    void StartTrashPassiveTUT();
    void StopTrashPassiveTUT();
    void DecreaseGridTUTCoolDown() { if (gridTUTCoolDown > 0) --gridTUTCoolDown; }
    void DecreaseTrashTUTCoolDown() { if (trashTUTCoolDown > 0) --trashTUTCoolDown; }
    void Start() override;

    // ---- feature tutorials: each points at the feature's button, opens its popup in the free
    // form and takes the free offer for the player. Every starter waits one step gap of game
    // time, so a chain begun under a popup shows when game time runs again.
    void ShowAngryTut();
    void ShowFastGenTut();
    void ShowAutoMergeTut();
    void ShowFairyTut();
    void ShowLabTut();
    void ShowLabAutoTut();
    // The automatic lab line's tutorial when its research is within reach (a control may call it).
    void CheckShowLabAutotut();
    // The double-gold and skill chains are never entered.
    void ShowDoubleRichTut() {}
    void ShowSkillTut() {}
    void ChangeSkillTut3() {}  // the free skill draw ended
    void DoneSkillTut() {}

    // ---- the gate (TutorialControllerGate.cpp)
    const std::string& ShownStepId() const override;
    bool IsLayerActive() const override;
    bool IsLayerShown() const override;
    bool InOpeningWait() const override { return isFirstTut; }
    bool HoldsBuying() const override { return isInHardTUT; }
    const std::string& FirstPlayStepId() const override { return currentTUTID; }
    bool TrashStepShows() const override { return ShowingTrashTut; }
    const PlantController* TrashStepPlant() const override { return CurrentTrashTutPlant.Get(); }
    void OnFirstPlayStart() override { StartHardTut(); }
    void OnPlantsMerged() override;
    void OnPlantMoved() override;
    void OnPlantTrashed() override;
    void OnBoardFull(GameplayController& board) override;
    void OnWaveStarted(int stage, int wave) override;
    void OnSlotLessonDue() override;
    void OnPopupOpened() override;
    void HideSlotHint() override { StopPassiveTutGrid(); }
    void HideTrashHint() override { StopTrashPassiveTUT(); }
    void OnSkillDrawEnded() override { ChangeSkillTut3(); }
    void Teach(Lesson lesson) override;
    void OnAdCovering() override { OnPopupOpened(); }

private:
    engine::RoutineHandle transition_;
    std::string NAME_TUS;  // "TRASH_TUT" from the trash step's start until it is done
    bool IsTUTTrash = false;  // the trash hint shows
    engine::RoutineHandle trashHint_;
    engine::Subscription busSub_;
    engine::Routine ICoolDown();
    engine::Routine ITrashHint();
    void DropTrashStep();
    // Shows the trash step on a full board when throwing the lowest plant away is the way on.
    bool CheckTrashTut(GameplayController& board);

    void SetupNextTut(bool ignoreTimeScale, std::function<void()> begin, std::function<void()> end);
    engine::Routine ISetupNextTut(bool ignoreTimeScale, std::function<void()> begin, std::function<void()> end);
    engine::Routine ITUTDelay(double seconds, std::function<void()> action);
    void DestroyCurrent();
    // Hand and text box laid out from the step; the bottom-bar lift applied. Returns the lift added.
    float LayOutStep(engine::Object& copy, const TutorialItem& step);
    // A step that ends up over a popup takes the lift back: popups do not move with the bar.
    void KeepPopupStepInPlace(engine::Object& copy, const std::string& id, float lifted);
    void PlaceOn(engine::Object& copy, const engine::Object& target);
    void ClickAddPlant(int index);
    TutorialItem* Step(size_t index) const;
    void ShowStep(size_t index, std::function<void()> onClick);
    void HardTut1Click();
    void HardTut2Click();
    void HardTut4Click();
    void HardTut6Click();
    void HardTut7Click();

    // Feature chains. Handlers that lead on are transitions on real time; the last of a chain
    // ends it and stores what it taught.
    void EndFeatureStep();
    void AngryTut1Click();
    void AngryTut2Click();
    void FastGenTut1Click();
    void FastGenTut2Click();
    void AutoMergeTut1Click();
    void AutoMergeTut2Click();
    void DoubleRichTut1Click();
    void DoubleRichTut2Click();
    void FairyTut1Click();
    void FairyTut2Click();
    void LabTut1Click();
    void LabTut2Click();
    void LabTut3Click();
    void LabAutoTut1Click();
    void LabAutoTut2Click();
    void LabAutoTut3Click();
    void SkillTut1Click() {}
    void SkillTut2Click() {}
    void SkillTut3Click() {}
    void SkillTut4Click() {}
    bool onSkillTut3 = false;
    // Puts the copy's button (and the hand beside it) on `target` after `seconds` of real time.
    void PlaceLater(double seconds, engine::Object& copy, const engine::Object* target, engine::Vec3 buttonOffset,
                    engine::Vec3 handOffset);
};
