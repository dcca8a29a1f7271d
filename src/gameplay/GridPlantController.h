#pragma once
#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Handle.h"
#include "engine/IPointerEnterHandler.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Text.h"
#include "foundation/ComponentCore.h"
#include "gameplay/PlantController.h"
#include "gameplay/UnlockType.h"

class EllipseRange;

// One board slot (index 0..11). Slot i is unlocked exactly when i < SlotUnlockedCount of the
// save record; the slot at SlotUnlockedCount is the one for sale and shows the board's single
// unlock timer. A slot holds at most one plant, kept as an explicit occupant: a plant that is
// held or dragged stays the occupant of its slot until it is moved, merged or thrown away.
// Entering the slot with the pointer makes it the drop target of a dragged plant.
class GridPlantController : public ComponentCore, public engine::IPointerEnterHandler {
public:
    static constexpr double EffectDelay = 0.3;  // real time
    static constexpr double FocusSeconds = 3;   // game time

    GridPlantController() = default;
    // A copy takes the scene references and settings, not the plant or running state.
    GridPlantController(const GridPlantController& o);

    engine::Handle<engine::Object> GoFocus;
    engine::Handle<engine::Object> GOSlotBGChapter1, GOSlotBGChapter23;
    engine::Handle<engine::Object> PlantHolder;  // parent of the slot's plant (the slot itself when unset)
    std::vector<engine::Handle<engine::Object>> TfToFlip;
    std::vector<int> PlantRange;  // waypoints this slot's plant reaches
    engine::Handle<EllipseRange> ellipseRange;  // the attack ellipse; without one PlantRange decides
    int ID = 0;                   // slot index 0..11
    bool Locked = false;
    bool IsTrash = false;  // the marker on the trash can: never a drop target
    bool isunlocking = false;
    engine::Handle<engine::Object> GOLock;
    engine::Handle<engine::Text> TxtPrice;
    bool CanBuy = false;  // the next slot for sale
    std::string IconGold, IconGem;
    engine::Handle<engine::Image> ImgIcon;
    engine::Handle<engine::SkeletonPlayer> SkeEffect;
    engine::Handle<engine::Object> GOTextOpenNow;
    engine::Handle<engine::Object> GOTextTimeWait;
    engine::Handle<engine::Text> TxtTimeLeft;
    engine::Handle<engine::Text> TxtIndex;
    double Price = 0;
    engine::Handle<engine::Button> BtnBuy;
    ::UnlockType UnlockType = ::UnlockType::Gold;
    bool InitSkeleton = false;
    engine::RoutineHandle runTimerGird;
    engine::RealSecondsWait delayUpdate{1};
    engine::Handle<engine::Object> GlowTile;
    engine::RoutineHandle focusCoroutine;

    // (Re)builds the slot's look for index `id` from the save record and the tables.
    void SetupData(int id);
    // The slot's buy button.
    void OnBuy();

    // The plant standing on (or held from) the slot, or none. Without a recorded occupant, a
    // plant found under the slot is taken as it (and remembered).
    PlantController* CurrentPlant() const;
    void SetCurrentPlant(PlantController* plant) { currentPlant_ = plant; }
    // Clears the occupant only when it is `plant`.
    void ReleasePlant(const PlantController* plant) {
        if (currentPlant_.Get() == plant) currentPlant_.Reset();
    }
    // Where the slot's plant is parented.
    engine::Object* Holder() const;

    void ShowGlow(bool show);
    // The fallback reach test: whether the slot's plant reaches path waypoint `waypoint`.
    bool IsInPlantRange(int waypoint) const;
    // Whether the slot's plant may shoot `e`: inside the attack ellipse, or without one, on a
    // waypoint of PlantRange.
    bool IsInRange(const EnemyController* e) const;
    void StartSuggetion();
    void StopSuggetion();

    void OnPointerEnter(const engine::PointerEventData& e) override;
    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // A slot price is paid in gems exactly when 0 < price < 100.
    static ::UnlockType UnlockTypeOf(double price);
    // The time left as the slot shows it: " 1d 1h 1m", " 1h 0m 0s", " 3m 5s", " 59s".
    static std::string FormatTimeLeft(int seconds);

private:
    engine::Routine IRunTimer();
    engine::Routine IFocus();
    void OnEffectComplete(const std::string& name);
    void PlayEffect(const char* name, bool loop);

    mutable engine::Handle<PlantController> currentPlant_;
    mutable bool emptyChecked_ = false;  // found no plant while the subtree was at emptyAt_
    mutable uint32_t emptyAt_ = 0;
    // Copies start unsubscribed.
    struct Sub {
        engine::Subscription s;
        Sub() = default;
        Sub(const Sub&) {}
        Sub& operator=(const Sub&) { return *this; }
    } effectComplete_;
    engine::CallHandle effectDelay_;

public:
};
