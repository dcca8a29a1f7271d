#pragma once
#include <string>
#include <string_view>

#include "foundation/RegisteredPort.h"

class GameplayController;
class PlantController;

// What the match and the interface ask of the tutorials and tell them, named by what the game
// means. The tutorial side implements it and registers itself while it lives; without one no
// step shows and nothing is taught.
class TutorialGate : public RegisteredPort<TutorialGate> {
public:
    // The lessons a feature teaches once, each begun by what unlocks it.
    enum class Lesson { Angry, FastGen, AutoMerge, DoubleRich, Fairy, Lab, Skill };

    virtual ~TutorialGate() { Unregister(this); }

    // ---- queries
    // A step copy shows.
    virtual bool StepShows() const = 0;
    // The id of the step copy now showing; empty when none shows.
    virtual const std::string& ShownStepId() const = 0;
    // The tutorial layer is switched on (IsLayerActive) or on and seen in the scene (IsLayerShown).
    virtual bool IsLayerActive() const = 0;
    virtual bool IsLayerShown() const = 0;
    // The first play's opening wait, before its first step.
    virtual bool InOpeningWait() const = 0;
    // The first play drives the buys: the player's own buys are held.
    virtual bool HoldsBuying() const = 0;
    // The first play's step id ("HardTut3" while the merge step shows); empty outside it.
    virtual const std::string& FirstPlayStepId() const = 0;
    // The trash step shows, and the plant it points at (null when none).
    virtual bool TrashStepShows() const = 0;
    virtual const PlantController* TrashStepPlant() const = 0;

    // The same questions for whoever asks, answered as "no step shows" without a tutorial.
    static bool StepIdIs(std::string_view id) { return Current() && Current()->ShownStepId() == id; }
    static bool StepIdContains(std::string_view part) {
        return Current() && Current()->ShownStepId().find(part) != std::string::npos;
    }
    static bool LayerActive() { return Current() && Current()->IsLayerActive(); }
    static bool LayerShown() { return Current() && Current()->IsLayerShown(); }
    static bool TrashStepOn() { return Current() && Current()->TrashStepShows(); }

    // ---- what happened
    // The first play begins (the save has not finished it).
    virtual void OnFirstPlayStart() = 0;
    virtual void OnPlantsMerged() = 0;
    virtual void OnPlantMoved() = 0;
    virtual void OnPlantTrashed() = 0;
    // A plant found no free slot on `board`.
    virtual void OnBoardFull(GameplayController& board) = 0;
    // A wave of `stage` (both from 0) begins.
    virtual void OnWaveStarted(int stage, int wave) = 0;
    // The break after the second wave of the third stage is over: the slot purchase may be taught.
    virtual void OnSlotLessonDue() = 0;
    // A popup or a full-screen ad comes over the board.
    virtual void OnPopupOpened() = 0;
    // The board's hints go: the locked-slot hint (a slot set up or tapped), the trash hint (a
    // drag ended outside the trash step).
    virtual void HideSlotHint() = 0;
    virtual void HideTrashHint() = 0;
    // The free skill draw ended.
    virtual void OnSkillDrawEnded() = 0;
    virtual void Teach(Lesson lesson) = 0;

protected:
    TutorialGate() = default;
    TutorialGate(const TutorialGate&) = default;
    TutorialGate& operator=(const TutorialGate&) = default;
};
