#pragma once
#include <string>

#include "data/DataManager.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/SceneSingleton.h"
#include "engine/Vec3.h"

namespace engine {
class Object;
}
#include "foundation/ComponentCore.h"
#include "tutorial/TutorialItem.h"

class PlantController;

// Runs the step-by-step tutorials.
// Members arrive with the work that needs them.
class TutorialController : public engine::SceneSingleton<TutorialController, ComponentCore> {
public:
    engine::Object* TutContent = nullptr;  // the tutorial layer; active while a step shows
    engine::Handle<TutorialItem> CurrentTut;  // the step copy now showing; empty once destroyed

    // Tells the game state whether a step shows (the offline offer waits for it).
    void Awake() override {
        SceneSingleton::Awake();
        showingSub_.Clear();
        showingSub_.Add(DataManager::AskTutorialShowing.Subscribe([this](bool& showing) {
            if (Instance() == this && TutContent && TutContent->ActiveInHierarchy()) showing = true;
        }));
    }
    void OnDestroy() override {
        showingSub_.Clear();
        SceneSingleton::OnDestroy();
    }

    // ---- first play, trash step and board hints. Placeholders until the tutorials are built:
    // each call is counted and changes nothing (the hints report that they did not show).
    bool isFirstTut = false;     // the opening wait of the first tutorial
    bool isInHardTUT = false;    // from the merge step to the end of the move step
    bool ShowingTrashTut = false;  // the trash step shows
    engine::Handle<PlantController> CurrentTrashTutPlant;  // the plant the trash step points at
    void StartHardTut() { ++hintCalls_.startHardTut; }
    // Booster tutorials offered after lost waves. Placeholders: counted.
    void ShowAngryTut() { ++hintCalls_.showAngryTut; }
    void ShowFastGenTut() { ++hintCalls_.showFastGenTut; }
    void ShowFairyTut() { ++hintCalls_.showFairyTut; }
    // Offered by the booster popups. The double-gold chain is never entered; the auto-merge
    // steps arrive with the tutorials.
    void ShowDoubleRichTut() {}
    void ShowAutoMergeTut() {}
    // Shows the trash step for `plant` on its slot at `pos`, unless another step shows.
    void ShowTrashTut(engine::Vec3 pos, PlantController* plant) {
        ++hintCalls_.showTrashTut;
        (void)pos;
        (void)plant;
    }
    bool CheckPassiveTutGrid() { ++hintCalls_.checkPassiveTutGrid; return false; }
    bool CheckPassiveTutTrash() { ++hintCalls_.checkPassiveTutTrash; return false; }
    struct HintCalls {
        int startHardTut = 0, showFairyTut = 0, showTrashTut = 0, checkPassiveTutGrid = 0, checkPassiveTutTrash = 0;
        int showAngryTut = 0, showFastGenTut = 0;
    };
    const HintCalls& HintCallCounts() const { return hintCalls_; }

    // ---- board hooks of the trash step, the first-play steps and the hints. Placeholders until
    // the tutorials are built: each call is counted.
    std::string currentTUTID;  // id of the current first-play step ("HardTut3"...)
    // The plant went into the trash during the trash step: the step ends as done.
    void TrashTutDone() {
        ++boardCalls_.trashTutDone;
        ShowingTrashTut = false;
    }
    void HardTut3Done() { ++boardCalls_.hardTut3Done; }
    // The free skill draw ended (skill tutorial). Placeholder: counted.
    void ChangeSkillTut3() { ++changeSkillTut3Calls_; }
    int ChangeSkillTut3Calls() const { return changeSkillTut3Calls_; }
    void HardTut5Done() { ++boardCalls_.hardTut5Done; }
    void StopPassiveTutGrid() { ++boardCalls_.stopPassiveTutGrid; }
    void StopTrashPassiveTUT() { ++boardCalls_.stopTrashPassiveTUT; }
    struct BoardCalls {
        int trashTutDone = 0, hardTut3Done = 0, hardTut5Done = 0, stopPassiveTutGrid = 0, stopTrashPassiveTUT = 0;
    };
    const BoardCalls& BoardCallCounts() const { return boardCalls_; }

private:
    engine::Subscriptions showingSub_;  // a copy subscribes when it wakes
    HintCalls hintCalls_;
    BoardCalls boardCalls_;
    int changeSkillTut3Calls_ = 0;

public:
};
