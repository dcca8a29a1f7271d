#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/PlantData.h"
#include "engine/BoneFollower.h"
#include "engine/CallHandle.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Handle.h"
#include "engine/IBeginDragHandler.h"
#include "engine/IDragHandler.h"
#include "engine/IEndDragHandler.h"
#include "engine/IPointerDownHandler.h"
#include "engine/IPointerUpHandler.h"
#include "engine/RectTransform.h"
#include "engine/Routine.h"
#include "engine/SkeletonPlayer.h"
#include "engine/Text.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"
#include "foundation/IMessageHandle.h"
#include "gameplay/EnemyController.h"
#include "gameplay/PlantShowUpType.h"
#include "gameplay/PlantSkillType.h"

class GridPlantController;

// One plant (or closed pot) on the board, taken from the pool and set up on a slot.
//
// The player presses, drags and drops it: onto an equal plant it merges into the next level,
// onto an empty unlocked slot it moves, onto another plant it swaps, onto the trash can it is
// thrown away; anything else puts it back. A second press within 0.4 s pulls the first equal
// partner onto it. A pressed plant floats under the match controller's holder, but its slot
// keeps it as its occupant, so nothing else is placed there and a save still counts it.
class PlantController : public ComponentCore,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler,
                        public IMessageHandle {
public:
    static constexpr float DefaultTapTime = 0.4f;
    static constexpr double DragTrashDelay = 0.2;      // game time of dragging before the can comes out
    static constexpr double PotOpenSeconds = 1;        // game time until a pot opens by itself
    static constexpr double PotOpenAutoMergeSeconds = 0.5;
    static constexpr int GoldenPotSeconds = 7;
    static constexpr double MergeFlySeconds = 0.3;     // a double tap's partner flies this long
    static constexpr double DroneCheckDelay = 0.2;     // real time
    static constexpr double MergeSaveDelay = 0.05;     // real time
    static constexpr double HardTut3HintDelay = 0.5;   // real time

    // ---- fields (editor references are set on the template)
    int Level = 0;  // 0-based plant level; -1 for a golden pot
    engine::Handle<engine::SkeletonPlayer> SkePlant;  // editor
    engine::Handle<engine::SkeletonPlayer> SkePot;    // editor
    ::PlantData PlantData;
    engine::Handle<engine::Text> TxtLevel;
    engine::Handle<GridPlantController> GridPlantParent;  // the slot the plant belongs to
    engine::Handle<engine::Object> PfBullet;              // editor
    engine::Handle<engine::Object> TfBullet, TfBullet2, TfBullet3;
    engine::Handle<engine::BoneFollower> BulletFollowBone, BulletFollowBone2, BulletFollowBone3;
    engine::Handle<engine::Object> GOEffectAngry;
    engine::Handle<engine::Object> GOEffectGrow;
    PlantShowUpType typePlant = PlantShowUpType::Straight;
    float SpeedBullet = 1;
    engine::Handle<EnemyController> CurrentTargetEnemy;
    PlantSkillType SkillType = PlantSkillType::Slow;
    float SkillChance = 0;
    bool CanTouch = true;  // cleared on the other plants by the trash step
    int attackCountAnim_ = 0;
    engine::Handle<engine::Object> goClockProcess;  // a golden pot's clock
    engine::Handle<engine::Object> focusImg;
    engine::Handle<engine::RectTransform> attackRange;
    bool ClickedOpenPot = false;
    bool IsPot = false;
    engine::RoutineHandle runOpenPlant;
    engine::RoutineHandle CShootEnemy;
    engine::Vec3 screenPoint{};
    engine::Vec3 offset{};
    std::vector<GridPlantController*> ListGPCLevel;  // slots holding a merge partner
    bool tapping = false;
    float tapTime = DefaultTapTime;
    float lastTapTime = 0;
    float timeBeginDrag = 0;
    bool beginDrag = false;
    bool Angrying = false;

    // ---- set-up
    // Puts this plant onto `grpc` with `level`, appearing as `showtype`. A slot that already
    // holds another plant refuses it (logged): the plant goes back to the pool.
    void SetupData(int level, GridPlantController* grpc, PlantShowUpType showtype);
    // Shows the plant itself and starts its shot loop (also the end of a pot's opening).
    void SetupDataNew();
    void StopRunOpenPlant();

    // ---- board moves
    // Pulls the first merge partner onto this plant; false when there is none, or when a pull is
    // already flying and `force` is false.
    bool MergeAuto(bool force);
    // Merges this plant with the plant on the match controller's drop target.
    void Merge();
    // Moves this plant onto `grpc`, which must be empty (or its own slot).
    void MoveToNewGrid(GridPlantController* grpc);
    void ResetPosition();
    void ThrowToTrash(bool anim);

    // The slots holding a merge partner of this plant, in slot order.
    std::vector<GridPlantController*> MergePartners() const;
    // Pressed or dragged right now: floating above the board.
    bool IsHeld() const { return held_; }
    // Changes with every set-up and every return to the pool, so a pooled object that comes back
    // as another plant is not taken for the plant it was.
    uint64_t UseId() const { return use_; }
    // Whether input reaches the plant. The trash step's lock holds only while that step shows,
    // so however the step ends, the plants answer again.
    bool AcceptsInput();

    // ---- attack
    // The first living enemy in spawn order that the slot reaches, else the enemy pool's
    // fallback search, else none.
    EnemyController* GetAvailEnemy();
    // Whether the slot reaches `e`: its ellipse while the match uses range logic, else its
    // waypoint list.
    bool InReach(const EnemyController* e) const;
    // One attack: keeps or re-chooses the target and starts the attack animation towards it.
    // The bullet leaves at the animation's "onatk" event.
    void ShootEnemy();
    // Seconds between two attacks: the fire rate, halved while angry.
    double FireInterval() const;
    void Angry();
    void Normal();
    int AttackCountAnim() const { return attackCountAnim_; }
    void SetAttackCountAnim(int value);
    // Levels that shoot from two or three muzzles in turn, and those of them with numbered
    // attack animations.
    static bool IsMultiShot(int level);
    static bool HasNumberedAttack(int level);

    // ---- input and messages
    void OnPointerDown(const engine::PointerEventData& e) override;
    void OnPointerUp(const engine::PointerEventData& e) override;
    void OnBeginDrag(const engine::PointerEventData& e) override;
    void OnDrag(const engine::PointerEventData& e) override;
    void OnEndDrag(const engine::PointerEventData& e) override;
    void Handle(const Message& message) override;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine IOpenPot(double seconds);
    engine::Routine IShootEnemy();
    void OnPlantComplete(const std::string& name);
    void OnPlantEvent(const std::string& animation, const std::string& event);
    void OnPotComplete(const std::string& name);
    void OnGoldenPotExpired();
    void SwapPlant();
    // Merges this plant into `target`'s plant `expected`; refused when it is no longer there.
    void MergeInto(GridPlantController* target, PlantController* expected);
    // Occupant bookkeeping: this plant onto `grpc` under its holder at local 0.
    void PlaceOn(GridPlantController* grpc);
    void LeaveSlot();
    void Hold();
    void Unhold();
    void ShowGlowOfPartners();
    void HideAllGlow();
    void BackToPool();
    void RefreshLevelText();
    void PointMuzzles();
    // The muzzle of the next shot (advancing the turn on multi-shot levels).
    engine::Object* NextMuzzle();
    void ReleaseBullet();
    void Subscribe();
    engine::Vec3 PointerWorld(engine::Vec2 screen) const;
    bool BlockedByTrashTut() const;
    static bool TutIdContains(const char* part);
    static bool TutIdIs(const char* id);

    // Copies start unsubscribed.
    struct Sub {
        engine::Subscription s;
        Sub() = default;
        Sub(const Sub&) {}
        Sub& operator=(const Sub&) { return *this; }
    };
    Sub plantComplete_, plantEvent_, potComplete_, message_;
    engine::CallHandle tapWindow_;
    engine::Vec2 lastPointer_{};
    bool held_ = false;
    uint64_t use_ = 0;
    bool warnedMuzzle_ = false, warnedBullet_ = false, warnedSwing_ = false;  // one log line per set-up
};
