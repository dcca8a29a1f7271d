#pragma once
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"

class PlantController;
class TutorialItem;
class TUTElement;

// A scripted player for unattended runs (garden --autoplay) that plays as a finger would: it ends
// the first play, then every half second of game time taps the quick-buy button when the gold
// allows and drags one plant onto another of its level (or, on a full board without a pair, the
// lowest plant onto the trash can), all through the engine's pointer input.
// Every 10 s it logs what the gold counter shows. While a stage-result or reward popup is open it
// taps that popup's way on (a free prize card, the claim or continue button, the skip button)
// every half second of real time, since game time stands still meanwhile; so it taps the steps of
// the feature tutorials. Every 20 s of game time without angry time left (once the angry
// tutorial is done) it taps the angry booster button; a booster popup is bought with gems when
// they suffice, else closed; a golden pot's offer is claimed and the drone's prize taken free,
// for gems, or let go.
class AutoPlay : public ComponentCore {
public:
    static constexpr double StepSeconds = 0.5;
    static constexpr double ReportSeconds = 10;
    static constexpr int DragSteps = 6;        // pointer moves of a drag, one a frame
    static constexpr int TrashDragSteps = 30;  // a throw lasts past the can's delay (0.2 s)
    static constexpr double PopupTapSeconds = 0.5;  // real time
    static constexpr int BoosterEverySteps = 40;    // steps between two taps on the angry button

    void Start() override;
    // One decision: taps the quick-buy button, then picks a merge. Public so a test can step it;
    // a picked merge is dragged by the running routine over the next frames.
    void Step();
    int Taps() const { return taps_; }
    int Bought() const { return bought_; }
    int Drags() const { return drags_; }
    int Merged() const { return merged_; }
    int PopupTaps() const { return popupTaps_; }
    int BoosterTaps() const { return boosterTaps_; }
    // One look at the open popups: taps the first way on it finds; false when there is none.
    bool TapPopup();

    // ---- progress screens: the next gold slot is bought through its popup when the gold is twice
    // its price and opened when its timer is over; the lab is opened when its notice shows.
    int SlotTaps() const { return slotTaps_; }
    int LabTaps() const { return labTaps_; }
    int TutorialTaps() const { return tutorialTaps_; }  // taps on first-play steps
    int FeatureTutorialTaps() const { return featureTaps_; }  // taps on the feature tutorials' steps

    // Screen point of a world position, through the main camera (1:1 without one).
    static engine::Vec2 ScreenOf(engine::Vec3 world);

private:
    engine::Routine IPlay();
    engine::Routine IReport();
    engine::Routine IPopups();
    // Two plants of one level, neither a pot nor held; false when there is no pair.
    bool PickMerge(engine::Vec2& from, engine::Vec2& to) const;
    void PlayTutorialStep();
    bool PlaySlotTutorial();  // on real time: the slot tutorial holds the game
    // On real time too: a feature tutorial's step holds game time until it is tapped.
    bool PlayFeatureStep();
    engine::Handle<TutorialItem> seenStep_;
    engine::Handle<TUTElement> seenSlotElement_;  // shown on the last look; its catchers may still move
    int featureTaps_ = 0;
    int tutorialTaps_ = 0;
    // The lowest plant and the trash can; false without either.
    bool PickTrash(engine::Vec2& from, engine::Vec2& to) const;
    engine::RoutineHandle play_, report_, popups_;
    bool dragPending_ = false;
    engine::Vec2 dragFrom_{}, dragTo_{};
    int taps_ = 0, bought_ = 0, drags_ = 0, merged_ = 0, popupTaps_ = 0;
    int plantsBeforeDrag_ = 0;
    int dragSteps_ = DragSteps;
    int boosterWait_ = 0, boosterTaps_ = 0;

    // The shop and daily popups; once a run it also opens the gem and water shop.
    bool TapShopPopup();
    bool visitedShop_ = false;
    void TapProgress();
    int slotTaps_ = 0, labTaps_ = 0;
};
