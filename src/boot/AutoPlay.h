#pragma once
#include <array>
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"

class PlantController;
class TutorialItem;
class MissionPanel;
class PanelUIController;
class TUTElement;
class ScaleButton;
namespace engine {
class Object;
}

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
// Over a long run it also visits, one at a time every 10 s of game time, each screen the heads-up
// display opens (settings, chapter map, missions, the plant, water and gem shops, a rewarded
// video, the lab, the skills), does there what a player would (a claim, a draw and an upgrade
// it can pay) and closes it, logging "autoplay: opened <screen>" at each opening. The skills are
// visited again while the gems pay for a draw or an upgrade. An offline reward is claimed.
class AutoPlay : public ComponentCore {
public:
    static constexpr double StepSeconds = 0.5;
    static constexpr double ReportSeconds = 10;
    static constexpr int DragSteps = 6;        // pointer moves of a drag, one a frame
    static constexpr int TrashDragSteps = 30;  // a throw lasts past the can's delay (0.2 s)
    static constexpr double PopupTapSeconds = 0.5;  // real time
    static constexpr int BoosterEverySteps = 40;    // steps between two taps on the angry button
    static constexpr int TourEverySteps = 20;       // steps between two screen visits
    static constexpr double SkillsAgainSeconds = 60;  // game time before the skills are visited again
    // The screens of the tour, in the order they are visited.
    enum class Screen { Settings, Map, Missions, PlantShop, WaterShop, GemShop, Video, Lab, Skills, Count };
    static const char* ScreenName(Screen s);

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

    // Times the tour opened a screen; draws and upgrades bought in the skills; mission claims.
    int Opened(Screen s) const { return opened_[size_t(s)]; }
    int SkillDraws() const { return skillDraws_; }
    int SkillUpgrades() const { return skillUpgrades_; }
    int Claims() const { return claims_; }
    int OfflineAnswers() const { return offlineAnswers_; }

    // Screen point of a world position, through the main camera (1:1 without one).
    static engine::Vec2 ScreenOf(engine::Vec3 world);

private:
    static bool Shown(const engine::Object* o);  // on screen
    bool TapCentre(engine::Object& o);           // one popup tap on the object's centre
    // A tap on a shown, interactable button (also under the finger, when asked); false otherwise.
    bool TapButton(ScaleButton* b, bool onlyUnderFinger = false);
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

    // The shop and daily popups: their free offers taken, then closed.
    bool TapShopPopup();
    void TapProgress();
    int slotTaps_ = 0, labTaps_ = 0;

    // ---- the tour of the screens
    // Opens the next screen due through its heads-up button; false when none is due.
    bool VisitNext();
    bool Due(Screen s) const;
    engine::Object* ButtonOf(Screen s) const;
    bool TapTourPopup();  // on real time, inside a visited screen
    bool TapSkills();
    bool TapMissions(MissionPanel& missions);
    MissionPanel* Missions() const;
    bool CloseLeftOpen();
    static constexpr double LeftOpenSeconds = 8;  // real time
    engine::Handle<PanelUIController> leftOpen_;
    double leftOpenSince_ = 0;
    void MarkOpened(Screen s);
    std::array<int, size_t(Screen::Count)> opened_{}, missed_{};
    static constexpr int MaxMisses = 3;
    int tourWait_ = 0;
    double lastSkillsVisit_ = -1e9;
    bool drewThisVisit_ = false, upgradedThisVisit_ = false, upgradeLooked_ = false, achievementsSeen_ = false;
    int skillDraws_ = 0, skillUpgrades_ = 0, claims_ = 0, offlineAnswers_ = 0;
    bool offlineSeen_ = false;
    mutable engine::Handle<MissionPanel> missions_;
};
