/*
 * Runs one plant on the board: its set-up from a level, its growth out of a pot, its firing loop,
 * and the pointer gestures that merge, move, swap or trash it. SetupData fills the plant and puts
 * it on a slot; a potted plant waits for its pot's "explode" animation to complete, and
 * SetupDataNew then starts the firing loop. The loop starts a swing, and the bullet leaves when
 * the skeleton raises "onatk", or at once when the swing is missing. Slot and plant refer to each
 * other, so places change through PlaceOn and LeaveSlot. Plants are pooled and used again, which
 * is why a flying merge checks use counts as well as handles.
 */
#include "gameplay/PlantController.h"

#include <algorithm>
#include <cmath>

#include "analytics/FirebaseEvent.h"
#include "audio/SoundController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Camera.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/TweenManager.h"
#include "foundation/MessageManager.h"
#include "foundation/SmartPool.h"
#include "gameplay/Bullet.h"
#include "gameplay/EnemyPool.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/TrashCan.h"
#include "gameplay/CountdownClock.h"
#include "gameplay/MatchView.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"

namespace {
using engine::Log;
constexpr const char* kTag = "[PlantController] ";

// The levels that fire several bullets a shot: how many, whether their attack animations are
// numbered, and the bone of the first muzzle (the others are "bullet2", "bullet3").
struct MultiShotLevel {
    int level;
    // The attack turn runs from 0 to shots - 1: with 3 shots it goes 0, 1, 2 and back to 0.
    int shots;
    // When false, the swing stays plain "atkR" or "atkL" while the muzzles still take turns, as
    // for level 80.
    bool numbered;
    const char* firstMuzzle;
};
// Levels are zero-based here and in the plant table, so entry 29 is the plant whose label shows
// 30.
constexpr MultiShotLevel kMultiShotLevels[] = {
    {29, 2, true, "bullet1"}, {44, 3, true, "bullet1"}, {69, 2, true, "bullet1"},
    {77, 2, true, "bullet1"}, {80, 2, false, "bullet"},
};
// Null means a single-shot level. A golden pot, whose Level is -1, also finds nothing.
const MultiShotLevel* FindMultiShot(int level) {
    for (const auto& m : kMultiShotLevels)
        if (m.level == level) return &m;
    return nullptr;
}

void PlaySound(const char* name) {
    if (auto* s = SoundController::Instance()) s->PlaySound(name);
}

void PlayOnce(engine::SkeletonPlayer* ske, const char* name) {
    if (ske) ske->SetAnimation(0, name, false);
}

// The last valid table index: 90 records give 89. Without a table it is -1, so every plant of
// level 0 or more counts as fully grown and finds no merge partner.
int TopLevel() {
    auto* res = GamePlayResource::Instance();
    return res ? int(res->PlantDatas.size()) - 1 : -1;
}

void SaveBoard() {
    if (auto* d = DataManager::Instance()) d->UpdateGridPlant();
}

// Counts real time, so it still fires while game time is held. No owner is passed, so a callback
// must look up what it needs when it runs.
void Later(double seconds, std::function<void()> fn) {
    engine::Engine::Get().DelayCall(seconds, std::move(fn), engine::TimeKind::Real);
}

// Attack animations by side and turn; plain literals, so an attack builds no text.
constexpr const char* kAtkRight[] = {"atkR1", "atkR2", "atkR3"};
// Indexed by the attack turn: turn 1 facing left plays "atkL2".
constexpr const char* kAtkLeft[] = {"atkL1", "atkL2", "atkL3"};

bool IsOneOf(const std::string& name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (name == n) return true;
    return false;
}

// Falls back to the object's own position when the aim point is unset, so the left or right choice
// can still be made.
engine::Vec3 AimPoint(const engine::Handle<engine::Object>& point, const engine::Object& fallback) {
    if (auto* o = point.Get()) return o->Position();
    return fallback.Position();
}
}  // namespace

// ---------------------------------------------------------------- helpers

bool PlantController::TutIdContains(const char* part) { return TutorialGate::StepIdContains(part); }

bool PlantController::TutIdIs(const char* id) { return TutorialGate::StepIdIs(id); }

// A query with a side effect: a lock counts only while the trash step is on, and the first call
// after the step removes it.
bool PlantController::AcceptsInput() {
    if (CanTouch) return true;
    if (TutorialGate::TrashStepOn()) return false;
    CanTouch = true;  // the step that locked it is over, however it ended
    return true;
}

// While the trash step shows, its chosen plant is the one plant that may be dragged.
bool PlantController::BlockedByTrashTut() const {
    auto* gate = TutorialGate::Current();
    return gate && gate->TrashStepShows() && gate->TrashStepPlant() != this;
}

// Uses the depth that OnBeginDrag stored in screenPoint.z, so that must be set first. Without a
// camera the screen position is taken as a world position at the plant's own depth.
engine::Vec3 PlantController::PointerWorld(engine::Vec2 screen) const {
    if (auto* cam = engine::Camera::Main()) return cam->ScreenToWorldPoint({screen.x, screen.y, screenPoint.z});
    return {screen.x, screen.y, GetObject().Position().z};
}

// Level is zero-based and the label one-based: level 0 is shown as 1.
void PlantController::RefreshLevelText() {
    if (auto* t = TxtLevel.Get()) t->SetText(Localization::Format("LEVEL", {Level + 1}));
}

// ---------------------------------------------------------------- set-up

void PlantController::SetupData(int level, GridPlantController* grpc, PlantShowUpType showtype) {
    // Everything below needs a slot to stand on, so a plant without one goes straight back instead
    // of staying loose in the scene.
    if (!grpc) {
        Log::Warning(std::string(kTag) + "set up without a slot; plant returned");
        BackToPool();
        return;
    }
    // Meeting itself on the slot is allowed, so a plant can be set up again where it stands.
    if (auto* other = grpc->CurrentPlant(); other && other != this) {
        Log::Warning(std::string(kTag) + "slot " + std::to_string(grpc->ID) + " already holds a plant; plant returned");
        BackToPool();
        return;
    }
    // A pooled plant may still have a pot wait or firing loop from its earlier use, which would
    // otherwise act on the new one.
    StopAllCoroutines();
    tapWindow_.Kill();
    held_ = false;
    // A merge flight that noted the earlier count no longer matches, and so leaves this new use
    // alone.
    ++use_;

    Level = 0;
    CanTouch = true;
    SetAttackCountAnim(0);
    CurrentTargetEnemy.Reset();
    warnedMuzzle_ = warnedBullet_ = warnedSwing_ = false;
    ClickedOpenPot = IsPot = tapping = beginDrag = Angrying = false;
    lastTapTime = -1;  // no press yet: the first one is never a double tap
    timeBeginDrag = 0;
    if (auto* o = GOEffectAngry.Get()) o->SetActive(false);

    auto* res = GamePlayResource::Instance();
    const int count = res ? int(res->PlantDatas.size()) : 0;
    if (count > 0 && (level < 0 || level >= count)) {
        // With 90 records, level 95 becomes 89 and level -2 becomes 0, so the table lookups below
        // stay in range.
        const int fixed = std::clamp(level, 0, count - 1);
        Log::Warning(std::string(kTag) + "plant level " + std::to_string(level) + " outside the table; level " +
                     std::to_string(fixed) + " used");
        level = fixed;
    } else if (count == 0) {
        Log::Warning(std::string(kTag) + "no plant table; level " + std::to_string(level) + " has no record");
        // Without a table there is no upper limit, but a negative level would still break the
        // remainder and the SkillChance index below.
        level = std::max(level, 0);
    }
    typePlant = showtype;
    Level = level;
    if (count > 0) PlantData = res->PlantDatas[size_t(level)];
    // The skill repeats every three levels: 0, 3 and 6 share one, and level 7 has the same as
    // level 1.
    SkillType = PlantSkillType(level % 3);
    if (showtype != PlantShowUpType::Straight) PlaySound("flower_pot_land");

    if (res && level < int(res->SkillChance.size())) {
        SkillChance = res->SkillChance[size_t(level)];
    } else {
        Log::Warning(std::string(kTag) + "no skill chance for level " + std::to_string(level) + "; 0 used");
        SkillChance = 0;
    }
    IsPot = showtype != PlantShowUpType::Straight;
    // From here on the slot reports this plant as its occupant, even while it is still in its pot.
    PlaceOn(grpc);

    if (auto* ske = SkePlant.Get()) {
        auto data = res ? res->GetPlantSkeleton(Level) : nullptr;
        if (data) ske->SetSkeletonData(data->Name());
        else ske->Initialize();
    }
    // Comes after the skeleton is chosen, because the followers look up their bones in it.
    PointMuzzles();

    if (auto* ske = SkePlant.Get()) {
        ske->SetAnimation(0, "idleL", true);
        double rate = PlantData.Firerate;
        // Written as !(rate > 0) so that NaN is caught along with zero and negative values; the
        // second test catches infinity.
        if (!(rate > 0) || !std::isfinite(rate)) {
            Log::Warning(std::string(kTag) + "fire rate " + std::to_string(rate) + " of level " + std::to_string(Level) +
                         " is unusable; 1 s used");
            rate = 1;
        }
        // Firerate is the number of seconds per shot, so the animation speed is its inverse: 0.5 s
        // plays at speed 2. Angry multiplies this value later, so it must be set before
        // SetupDataNew runs.
        ske->SetTimeScale(float(1 / rate));
    }
    RefreshLevelText();

    if (showtype == PlantShowUpType::Straight) {
        if (auto* ske = SkePlant.Get()) ske->SetVisible(true);
        if (auto* ske = SkePot.Get()) ske->SetVisible(false);
        // With no pot to open, the plant starts firing and can merge straight away.
        SetupDataNew();
    } else {
        if (auto* ske = SkePlant.Get()) ske->SetVisible(false);
        if (auto* pot = SkePot.Get()) {
            pot->SetVisible(true);
            // Pot skeletons are stored one place below the show-up type's value: type value 1 uses
            // entry 0.
            const int index = int(showtype) - 1;
            if (res && index >= 0 && index < int(res->SkeDataAssetsPot.size()) && res->SkeDataAssetsPot[size_t(index)]) {
                pot->SetSkeletonData(res->SkeDataAssetsPot[size_t(index)]->Name());
            } else if (res && !res->SkeDataAssetsPot.empty() && res->SkeDataAssetsPot.front()) {
                Log::Warning(std::string(kTag) + "no pot skeleton " + std::to_string(index) + "; the first one used");
                pot->SetSkeletonData(res->SkeDataAssetsPot.front()->Name());
            } else {
                Log::Warning(std::string(kTag) + "no pot skeleton " + std::to_string(index) + "; the pot keeps its own");
            }
            pot->SetAnimation(0, "fall", false);
        }
        // A golden pot gets no opening routine. It stays shut until the popup from OnPointerDown
        // deals with it or its clock runs out.
        if (showtype == PlantShowUpType::Gold) {
            engine::Object* parent = SkePot ? SkePot->ObjectPtr() : ObjectPtr();
            // Kept until the pot leaves the board: a timed return could take the clock away
            // while a popup holds game time, and the pot would then never expire.
            engine::Object* clock =
                res && res->PfClockProcess
                    ? GamePlayResource::SpawnSomething(res->PfClockProcess, GetObject().Position(), 0,
                                                       float(GoldenPotSeconds), parent, true, true, true)
                    : nullptr;
            if (auto* widget = clock ? clock->GetComponent<CountdownClock>() : nullptr) {
                // Remembered so that ThrowToTrash can return the clock to the pool separately from
                // the plant.
                goClockProcess = clock;
                // The callback holds a handle, not this, because the plant may be gone when the
                // countdown ends.
                engine::Handle<PlantController> self(this);
                widget->StartCountdown(GoldenPotSeconds, [self] {
                    if (auto* p = self.Get()) p->OnGoldenPotExpired();
                });
            } else {
                Log::Warning(std::string(kTag) + "no golden pot clock; the pot does not expire");
            }
            if (auto* t = TxtLevel.Get()) t->SetText("");
            // The pot has no level of its own yet, and -1 matches no ordinary plant. PlantData and
            // the plant skeleton keep the level that was passed in.
            Level = -1;
        } else {
            // The wait is chosen once, when the routine starts; switching AutoMergeing later does
            // not change a wait that is already running.
            const bool fast = DataManager::Instance() && DataManager::Instance()->GD().AutoMergeing;
            if (IsActiveAndEnabled()) RestartCoroutine(runOpenPlant, IOpenPot(fast ? PotOpenAutoMergeSeconds : PotOpenSeconds));
        }
    }

    if (auto* ske = SkePlant.Get()) {
        // These two signals drive the attack: "complete" brings the plant back to idle, and
        // "onatk" releases the bullet. Each subscription has its own member, so a pooled plant
        // that is set up again stores the new one in the same place.
        plantComplete_.s = ske->complete.Subscribe([this](const std::string& n) { OnPlantComplete(n); });
        plantEvent_.s = ske->animationEvent.Subscribe(
            [this](const std::string& a, const std::string& ev) { OnPlantEvent(a, ev); });
    }
    if (auto* pot = SkePot.Get())
        potComplete_.s = pot->complete.Subscribe([this](const std::string& n) { OnPotComplete(n); });
    if (auto* o = focusImg.Get()) o->SetActive(false);
    if (auto* r = attackRange.Get()) r->GetObject().SetActive(false);
}

// Ties each bullet follower to a bone by level. Level 44 gets bullet1, bullet2 and bullet3; level
// 29 gets bullet1 and bullet2; level 72 uses just the first follower, but on bullet2. Other
// single-shot levels use "bullet". It reads Level, so it must run before a golden pot sets that to
// -1.
void PlantController::PointMuzzles() {
    const char* b1 = "bullet";
    const char* b2 = nullptr;
    const char* b3 = nullptr;
    if (const MultiShotLevel* m = FindMultiShot(Level)) {
        b1 = m->firstMuzzle;
        b2 = "bullet2";
        if (m->shots >= 3) b3 = "bullet3";
    } else if (Level == 70) {
        b1 = "bullet1";
    } else if (Level == 72) {
        b1 = "bullet2";
    }
    auto* ske = SkePlant.Get();
    auto bind = [ske](engine::BoneFollower* f, const char* bone) {
        // A null bone means that the level does not use this follower, which is then left as it
        // was.
        if (!f || !bone) return;
        f->SetBoneName(bone);
        f->SetSkeleton(ske);
        if (ske && ske->IsValid()) f->Initialize();
    };
    bind(BulletFollowBone3.Get(), b3);
    bind(BulletFollowBone2.Get(), b2);
    bind(BulletFollowBone.Get(), b1);
}

// Only starts the opening. The plant itself appears when "explode" completes, in OnPotComplete.
// The wait is in game time, so it stands still while that is held.
engine::Routine PlantController::IOpenPot(double seconds) {
    co_await engine::WaitGameSeconds(seconds);
    // Set before the animation, so a tap during the explosion cannot start it again.
    ClickedOpenPot = true;
    PlayOnce(SkePot.Get(), "explode");
}

void PlantController::StopRunOpenPlant() { StopOneCoroutine(runOpenPlant); }

// Carries the pot through its stages: "fall" leads to a looping "idle", and "explode" reveals the
// plant and starts it.
void PlantController::OnPotComplete(const std::string& name) {
    if (name == "fall") {
        if (auto* pot = SkePot.Get()) pot->SetAnimation(0, "idle", true);
        ClickedOpenPot = false;
    } else if (name == "explode") {
        if (auto* o = GOEffectGrow.Get()) o->SetActive(true);
        SetupDataNew();
    }
}

// Swings are started as loops, so this change to idle is what ends them after one pass. The idle
// keeps the side of the swing; "income" ends facing left.
void PlantController::OnPlantComplete(const std::string& name) {
    auto* ske = SkePlant.Get();
    if (!ske) return;
    if (IsOneOf(name, {"atkL", "atkL1", "atkL2", "atkL3", "income"}))
        ske->SetAnimation(0, "idleL", true);
    else if (IsOneOf(name, {"atkR", "atkR1", "atkR2", "atkR3"}))
        ske->SetAnimation(0, "idleR", true);
}

// The target was chosen when the swing began and may have gone since, so it is checked again at
// the moment the bullet should leave.
void PlantController::OnPlantEvent(const std::string&, const std::string& event) {
    if (event != "onatk") return;
    EnemyController* e = CurrentTargetEnemy.Get();
    if (!e || !e->IsActiveAndEnabled()) {
        CurrentTargetEnemy = GetAvailEnemy();  // the target went during the swing: no bullet
        return;
    }
    ReleaseBullet();
}

// Both ways in meet here: a plant that arrives without a pot, and a pot that has burst. Stopping
// the coroutines first ends a pot wait that is still pending and keeps a second firing loop from
// running beside this one.
void PlantController::SetupDataNew() {
    StopAllCoroutines();
    if (auto* ske = SkePlant.Get()) ske->SetVisible(true);
    if (auto* ske = SkePot.Get()) ske->SetVisible(false);
    // Must be cleared before the merge call at the end, because MergePartners passes over pots.
    IsPot = false;
    auto* data = DataManager::Instance();
    // A plant that appears while the booster is on has to join it here.
    if (data && data->GD().Angrying) Angry();
    CurrentTargetEnemy = GetAvailEnemy();
    if (IsActiveAndEnabled()) RestartCoroutine(CShootEnemy, IShootEnemy());
    if (data && data->GD().AutoMergeing)
        if (auto* g = GameplayController::Instance()) g->MergeAuto();
}

engine::Routine PlantController::IShootEnemy() {
    // The interval is read before every wait, so the angry booster acts from the next one.
    for (;;) {
        // The wait comes first, so a new plant does not fire at once. The loop has no end of its
        // own; StopAllCoroutines in SetupData, SetupDataNew and BackToPool stops it.
        co_await engine::WaitGameSeconds(FireInterval());
        ShootEnemy();
    }
}

// An expired pot takes the same way out as one dropped on the trash can, which also returns its
// clock.
void PlantController::OnGoldenPotExpired() {
    ClickedOpenPot = true;
    ThrowToTrash(true);
    auto* data = DataManager::Instance();
    // Stages count from 0 in the data and from 1 in the event: stage 4 is logged as "sg5", and
    // without data "sg1" is used.
    const int stage = data ? data->GD().CurrentStage + 1 : 1;
    FirebaseEvent::LogEventBuyGoldenPlant("notClick", "sg" + std::to_string(stage));
}

// ---------------------------------------------------------------- attack

bool PlantController::IsMultiShot(int level) { return FindMultiShot(level) != nullptr; }

bool PlantController::HasNumberedAttack(int level) {
    const MultiShotLevel* m = FindMultiShot(level);
    return m && m->numbered;
}

// Seconds between shots: a rate of 1.5 gives 0.75 while angry. Angry doubles the animation speed
// to match, so the swing still fits the shorter interval.
double PlantController::FireInterval() const {
    double rate = PlantData.Firerate;
    if (!(rate > 0) || !std::isfinite(rate)) rate = 1;  // the set-up has logged it
    return Angrying ? rate / 2 : rate;
}

// Reach belongs to the slot, not the plant. isAttackLogicRange chooses the slot's range test;
// otherwise the enemy's current waypoint decides. A plant without a slot reaches nothing.
bool PlantController::InReach(const EnemyController* e) const {
    const GridPlantController* slot = GridPlantParent.Get();
    if (!slot || !e) return false;
    auto* g = GameplayController::Instance();
    if (g && g->isAttackLogicRange) return slot->IsInRange(e);
    return slot->IsInPlantRange(e->CurrentWaypoint);
}

// Takes the first living enemy in reach in list order, not the nearest one. If there is none, the
// enemy pool may offer a backup; the result can be null.
EnemyController* PlantController::GetAvailEnemy() {
    auto* g = GameplayController::Instance();
    if (!g) return nullptr;
    for (EnemyController* e : g->CurrentEnemySpawned)
        if (e && e->IsAlive() && InReach(e)) return e;
    if (g->enemyPool) return g->enemyPool->GetEnemyBackup(GridPlantParent.Get());
    return nullptr;
}

// Keeps its target for as long as that is alive and in reach, and searches again only when it is
// not, so a plant does not switch between enemies at every shot.
void PlantController::ShootEnemy() {
    auto* g = GameplayController::Instance();
    if (g && !g->isPlantCanAttack) return;
    EnemyController* e = CurrentTargetEnemy.Get();
    if (!e || !e->IsAlive() || !InReach(e)) {
        if (e && !e->IsActiveAndEnabled()) CurrentTargetEnemy.Reset();
        CurrentTargetEnemy = GetAvailEnemy();
        e = CurrentTargetEnemy.Get();
    }
    // Checked again because a backup from the enemy pool has not passed the tests of the search
    // loop.
    if (!e || !e->IsAlive()) return;

    // Strictly greater, so a target exactly above or below the plant is attacked with the left
    // swing.
    const bool right = AimPoint(e->TfBullet, e->GetObject()).x > AimPoint(TfBullet, GetObject()).x;
    const char* name = right ? "atkR" : "atkL";
    if (HasNumberedAttack(Level)) {
        // Keeps the index inside the three names. Level 29 uses turns 0 and 1, so it alternates
        // "atkR1" and "atkR2".
        const int turn = std::clamp(AttackCountAnim(), 0, 2);
        name = right ? kAtkRight[turn] : kAtkLeft[turn];
    }
    auto* ske = SkePlant.Get();
    if (!ske || !ske->HasAnimation(name)) {
        // Without the swing there is no "onatk" event: the shot leaves at once instead.
        if (!warnedSwing_) {
            Log::Warning(std::string(kTag) + "level " + std::to_string(Level) + " has no animation " + name +
                         "; it shoots without it");
            warnedSwing_ = true;
        }
        ReleaseBullet();
        return;
    }
    // Clears what the previous animation left on the skeleton before the swing starts. The loop
    // flag does not repeat the attack, since OnPlantComplete changes it to idle.
    ske->ClearTracks();
    ske->SetToSetupPose();
    ske->SetAnimation(0, name, true);
}

// Moves the turn on, so it must be called once per bullet. Level 44 gives TfBullet, TfBullet2,
// TfBullet3 and then TfBullet again. ShootEnemy reads the same count before this call, which keeps
// the numbered swing and the muzzle in step.
engine::Object* PlantController::NextMuzzle() {
    engine::Object* muzzle = TfBullet.Get();
    if (IsMultiShot(Level)) {
        const int turn = AttackCountAnim();
        // Turn 0 keeps the first muzzle; single-shot levels never get here and always use it.
        if (turn == 1) muzzle = TfBullet2.Get();
        else if (turn >= 2) muzzle = TfBullet3.Get();
        SetAttackCountAnim(turn + 1);
    }
    if (!muzzle) {
        // A missing second or third muzzle does not cost the shot: the first one stands in, or the
        // plant itself when that is unset too.
        muzzle = TfBullet ? TfBullet.Get() : ObjectPtr();
        if (!warnedMuzzle_) {
            Log::Warning(std::string(kTag) + "level " + std::to_string(Level) + " lacks a muzzle; " +
                         (TfBullet ? "the first one" : "the plant itself") + " is used");
            warnedMuzzle_ = true;
        }
    }
    return muzzle;
}

void PlantController::ReleaseBullet() {
    // Runs before the checks below, so the attack turn moves on even when no bullet can be made.
    engine::Object* muzzle = NextMuzzle();
    auto* pool = Tallwick::Tools::SmartPool::Instance();
    engine::Object* bulletTemplate = PfBullet.Get();
    if (!bulletTemplate || !pool) {
        if (!warnedBullet_) {
            Log::Warning(std::string(kTag) + (bulletTemplate ? "no object pool" : "no bullet template") +
                         "; level " + std::to_string(Level) + " fires nothing");
            warnedBullet_ = true;
        }
        return;
    }
    engine::Vec3 at = muzzle->Position();
    // Bullets start at depth 0, whatever the depth of the muzzle.
    at.z = 0;
    engine::Object* o = pool->Spawn(bulletTemplate, at, 0);
    if (!o) return;
    auto* bullet = o->GetComponent<Bullet>();
    if (!bullet) {
        if (!warnedBullet_) {
            Log::Warning(std::string(kTag) + "the bullet template has no bullet; level " + std::to_string(Level) +
                         " fires nothing");
            warnedBullet_ = true;
        }
        // The object was already taken from the pool, so it has to go back or one would be lost
        // with every shot.
        pool->Despawn(o);
        return;
    }
    if (auto* view = MatchView::Current(); view && view->BulletLayer()) o->SetParent(view->BulletLayer(), true);
    // Set after the change of parent, so the bullet does not keep a scale that came from moving
    // between layers.
    o->SetLocalScale({1, 1, 1});
    bullet->SetupData(CurrentTargetEnemy.Get(), this);
}

void PlantController::Angry() {
    // The speed is multiplied, not set, so a second call would make it four times as fast while
    // Normal halves it just once.
    if (Angrying) return;
    Angrying = true;
    if (auto* ske = SkePlant.Get()) ske->SetTimeScale(ske->TimeScale() * 2);
    if (auto* o = GOEffectAngry.Get()) o->SetActive(true);
}

// Undoes the speed change only when Angry made it: a speed of 0.5 goes to 1 and back to 0.5. The
// effect is hidden either way.
void PlantController::Normal() {
    if (Angrying) {
        Angrying = false;
        if (auto* ske = SkePlant.Get()) ske->SetTimeScale(ske->TimeScale() / 2);
    }
    if (auto* o = GOEffectAngry.Get()) o->SetActive(false);
}

void PlantController::SetAttackCountAnim(int value) {
    // The count runs over the level's bullets and starts again.
    if (const MultiShotLevel* m = FindMultiShot(Level); m && value == m->shots) value = 0;
    // Wrapping depends on the current Level and happens exactly at the shot count, which works
    // because NextMuzzle moves on by one each time.
    attackCountAnim_ = value;
}

// ---------------------------------------------------------------- slots and holding

void PlantController::PlaceOn(GridPlantController* grpc) {
    // Links both ends, plant to slot and slot to plant. It does not empty the slot the plant came
    // from; the caller calls LeaveSlot first or, as in SwapPlant, puts another plant there.
    GridPlantParent = grpc;
    grpc->SetCurrentPlant(this);
    // The parent is set first, because the local scale and position below are measured from it.
    GetObject().SetParent(grpc->Holder(), false);
    GetObject().SetLocalScale({1, 1, 1});
    GetObject().SetLocalPosition({0, 0, 0});
    held_ = false;
}

// The slot clears its occupant only if that is still this plant, so a late call cannot push out a
// newer one. GridPlantParent itself stays set.
void PlantController::LeaveSlot() {
    if (auto* slot = GridPlantParent.Get()) slot->ReleasePlant(this);
}

// Changes the parent but not the slot's occupant, so the plant still has a home to return to if
// the drop is refused.
void PlantController::Hold() {
    auto* g = GameplayController::Instance();
    if (g && g->currentPlantTemp) GetObject().SetParent(g->currentPlantTemp.Get(), true);
    held_ = true;
}

// Gives the plant back to its slot without centring it; OnEndDrag decides afterwards where it
// lands.
void PlantController::Unhold() {
    if (!held_) return;
    held_ = false;
    if (auto* slot = GridPlantParent.Get()) GetObject().SetParent(slot->Holder(), true);
}

// The way home for every refused drop: back under its own slot and centred. Without a slot the
// plant stays where it is.
void PlantController::ResetPosition() {
    held_ = false;
    auto* slot = GridPlantParent.Get();
    if (!slot) return;
    if (GetObject().Parent() != slot->Holder()) GetObject().SetParent(slot->Holder(), false);
    GetObject().SetLocalPosition({0, 0, 0});
}

// Lists, in board order, the slots whose plant could merge with this one: same level, out of its
// pot, not golden and below the top level, which has nothing to grow into. It does not check
// whether this plant itself is a pot; MergeAuto does that.
std::vector<GridPlantController*> PlantController::MergePartners() const {
    std::vector<GridPlantController*> out;
    auto* g = GameplayController::Instance();
    if (!g) return out;
    const int top = TopLevel();
    for (auto* slot : g->GridPlants) {
        auto* q = slot ? slot->CurrentPlant() : nullptr;
        if (!q || q == this || q->Level != Level || q->IsPot || q->Level >= top || q->typePlant == PlantShowUpType::Gold)
            continue;
        if (q->IsHeld() || !q->GetObject().ActiveInHierarchy()) continue;  // a plant in another hand stays there
        out.push_back(slot);
    }
    return out;
}

void PlantController::ShowGlowOfPartners() {
    ListGPCLevel = MergePartners();
    for (auto* slot : ListGPCLevel) slot->ShowGlow(true);
}

// Goes over the whole board instead of ListGPCLevel, so a glow is also removed from a slot that
// stopped being a partner since it was lit.
void PlantController::HideAllGlow() {
    if (auto* g = GameplayController::Instance())
        for (auto* slot : g->GridPlants)
            if (slot && slot->GlowTile) slot->ShowGlow(false);
}

void PlantController::BackToPool() {
    // Makes delayed merges that noted the old count treat this plant as gone, even though their
    // handles may still find the object.
    ++use_;
    StopAllCoroutines();
    tapWindow_.Kill();
    held_ = beginDrag = false;
    // Must come before the reset below, because LeaveSlot finds the slot through GridPlantParent.
    LeaveSlot();
    GridPlantParent.Reset();
    if (auto* pool = Tallwick::Tools::SmartPool::Instance()) pool->Despawn(&GetObject(), true);
}

// ---------------------------------------------------------------- input

void PlantController::OnPointerDown(const engine::PointerEventData& e) {
    if (!AcceptsInput()) return;
    lastPointer_ = e.position;
    if (IsPot) {
        // A golden pot only opens its offer. It is not held, so OnPointerUp has nothing to undo
        // for it.
        if (typePlant == PlantShowUpType::Gold) {
            auto* view = MatchView::Current();
            if (!(view && view->OfferGoldenPot(this))) Log::Warning(std::string(kTag) + "no golden-plant popup");
            return;
        }
        if (ClickedOpenPot) return;
        // The tap replaces the timed opening; with the routine still running, "explode" would
        // start a second time.
        StopOneCoroutine(runOpenPlant);
        if (auto* pot = SkePot.Get()) {
            pot->ClearTracks();
            pot->SetToSetupPose();
            pot->SetAnimation(0, "explode", false);
        }
        ClickedOpenPot = true;
    } else {
        ShowGlowOfPartners();
        const float now = float(engine::Engine::Get().GameTime());
        if (!tapping) {
            tapping = true;
            engine::Handle<PlantController> self(this);
            tapWindow_ = engine::Engine::Get().DelayCall(
                tapTime,
                [self] {
                    if (auto* p = self.Get()) p->tapping = false;
                },
                engine::TimeKind::Real, &GetObject());
        }
        // Two presses less than tapTime apart count as a double tap: if tapTime were 0.3, presses
        // at 10.0 and 10.2 would count and presses at 10.0 and 10.3 would not.
        if (now - lastTapTime < tapTime) {
            tapping = false;
            tapWindow_.Kill();
            // A double tap pulls a matching plant to this one. It returns at once, while the
            // partner is still flying.
            MergeAuto(false);
        }
        lastTapTime = now;
        if (!GetObject().ActiveInHierarchy()) return;  // merged away meanwhile
    }
    if (auto* r = attackRange.Get()) r->GetObject().SetActive(true);
    // Marks the plant as in hand, so MergePartners on other plants passes over it.
    Hold();
}

void PlantController::OnPointerUp(const engine::PointerEventData&) {
    if (IsPot && typePlant == PlantShowUpType::Gold) return;
    HideAllGlow();
    if (auto* view = MatchView::Current()) view->CancelHint();
    if (auto* gate = TutorialGate::Current(); gate && gate->FirstPlayStepId() == "HardTut3")
        Later(HardTut3HintDelay, [] {
            if (auto* g = GameplayController::Instance()) g->ShowHand();
        });
    if (auto* r = attackRange.Get()) r->GetObject().SetActive(false);
    // Runs before OnEndDrag, so the plant is under its slot again when the drop is decided.
    Unhold();
}

void PlantController::OnBeginDrag(const engine::PointerEventData& e) {
    auto* g = GameplayController::Instance();
    // A refused start leaves beginDrag false, and OnDrag and OnEndDrag then ignore the rest of the
    // gesture.
    if ((g && g->mergePartnerFlying) || !AcceptsInput() || BlockedByTrashTut()) return;
    beginDrag = true;
    timeBeginDrag = float(engine::Engine::Get().GameTime());
    if (auto* can = TrashCan::Instance()) {
        can->isTouching = true;
        can->StopThisCorotine();
    }
    const engine::Vec3 pos = GetObject().Position();
    // Must come before the offset below: PointerWorld needs the depth stored here.
    if (auto* cam = engine::Camera::Main()) screenPoint = cam->WorldToScreenPoint(pos);
    else screenPoint = pos;
    // Keeps the point where the plant was grabbed: with the plant at x 2.0 and the pointer at x
    // 1.7 the offset is 0.3, so the plant does not jump under the pointer.
    offset = pos - PointerWorld(e.position);
    lastPointer_ = e.position;
    ShowGlowOfPartners();
}

void PlantController::OnDrag(const engine::PointerEventData& e) {
    if (!beginDrag) return;  // a drag whose start was refused moves nothing
    lastPointer_ = e.position;
    // The trash can comes out only after the drag has lasted DragTrashDelay, so a quick move
    // between slots does not bring it up.
    if (engine::Engine::Get().GameTime() - timeBeginDrag >= DragTrashDelay)
        if (auto* can = TrashCan::Instance(); can && !can->IsOut()) can->TurnOnTrash(false);
    if (!AcceptsInput() || BlockedByTrashTut()) return;
    GetObject().SetPosition(PointerWorld(e.position) + offset);
}

// Decides the drop in a fixed order: a running merge flight, then the trash can, then a tutorial
// step, then the slot under the pointer. The earlier cases must come first because the slot
// remembered in CurrentGridPlant can still be set during them.
void PlantController::OnEndDrag(const engine::PointerEventData&) {
    if (!beginDrag) return;
    if (!AcceptsInput() || BlockedByTrashTut()) return;
    auto* g = GameplayController::Instance();
    auto* can = TrashCan::Instance();
    auto* gate = TutorialGate::Current();
    // While a partner flies, MergeAuto has put its own target into CurrentGridPlant, so that slot
    // says nothing about where this plant was dropped.
    if (!g || g->mergePartnerFlying) {
        ResetPosition();
        beginDrag = false;
        if (can) can->isTouching = false;
        return;
    }
    if (TutIdContains("Trash")) {
        if (can) can->TurnOnTrash(false);
    } else {
        if (can) can->TurnOffTrash();
        if (gate) gate->HideTrashHint();
    }
    if (can) can->isTouching = false;
    HideAllGlow();

    if (g->TrashColling) {
        const bool noStep = !gate || !gate->IsLayerShown();
        // While the tutorial layer is shown, a throw counts only if the trash step is showing;
        // otherwise the drop goes on to the slot rules.
        if (noStep || (gate && gate->TrashStepShows())) {
            beginDrag = false;
            ThrowToTrash(true);
            // The plant is back in the pool by now, so none of the slot handling below may run.
            return;
        }
    }

    const bool trashStep = gate && gate->TrashStepShows();
    if (gate && gate->StepShows() && !TutIdContains("HardTut") && !TutIdContains("TrashTut")) {
        ResetPosition();
    } else if (GridPlantController* t = g->CurrentGridPlant.Get(); !t) {
        ResetPosition();  // the pointer never entered a slot
    } else {
        // This can be the dragged plant itself: a held plant remains the occupant of its slot.
        PlantController* q = t->CurrentPlant();
        auto* data = DataManager::Instance();
        // With 5 slots unlocked, IDs 0 to 4 accept a plant and 5 upward are locked. Without save
        // data all slots count as locked.
        const bool locked = !data || t->ID >= data->GD().SlotUnlockedCount;
        const bool ownSlot = t == GridPlantParent.Get();
        if (q && q->IsHeld() && q != this) {
            // Another finger may be holding that plant, and merging or swapping would pull it
            // away.
            ResetPosition();  // that plant is in another hand
        } else if (q && q->Level == Level && !ownSlot && !q->IsPot && !IsPot && Level < TopLevel() &&
                   typePlant != PlantShowUpType::Gold) {
            if (trashStep) ResetPosition();
            else MergeInto(t, q);
        } else if (q || locked) {
            // Reached when the slot is taken but no merge is possible, or when it is locked. A
            // different plant changes places with this one, while the own slot, a locked slot or
            // the trash step sends it home.
            if (ownSlot || locked || trashStep) ResetPosition();
            else SwapPlant();
        } else {
            if (trashStep) ResetPosition();
            else MoveToNewGrid(t);
        }
    }
    if (g->TrashColling && can) can->PlayDone();
    beginDrag = false;
}

// A pause in the middle of a drag is treated as a release at the last known pointer position, so
// the plant does not stay loose. The order matters: OnPointerUp puts it back under its slot, then
// OnEndDrag settles the drop.
void PlantController::OnApplicationPause(bool paused) {
    if (!paused || !beginDrag) return;
    engine::PointerEventData e;
    e.position = lastPointer_;
    e.dragging = true;
    OnPointerUp(e);
    OnEndDrag(e);
}

// ---------------------------------------------------------------- moves

bool PlantController::MergeAuto(bool force) {
    // Flies the first partner in board order to this plant. True means that the flight has
    // started; the merge itself happens when it ends.
    auto* g = GameplayController::Instance();
    // Force skips only the check for a running flight; the conditions below still apply.
    if (!g || (g->mergePartnerFlying && !force)) return false;
    // A pot, a golden pot or a plant in the middle of a drag is no merge target.
    if (IsPot || typePlant == PlantShowUpType::Gold || beginDrag || !GridPlantParent) return false;
    const auto partners = MergePartners();
    if (partners.empty()) return false;
    GridPlantController* target = GridPlantParent.Get();
    PlantController* partner = partners.front()->CurrentPlant();
    g->CurrentGridPlant = target;
    // Blocks new drags, drops and unforced merges until the flight ends.
    g->mergePartnerFlying = true;
    const engine::Vec3 from = partner->GetObject().Position(), to = GetObject().Position();
    engine::Handle<PlantController> p(partner), self(this);
    engine::Handle<GridPlantController> t(target), home(partners.front());
    // A pooled plant can be set up again during the flight, and its handle would then lead to a
    // different plant. Comparing the counts at the end reveals that.
    const uint64_t partnerUse = partner->UseId(), targetUse = UseId();
    // A value tween, so the merge still happens (or is called off) if the partner goes meanwhile.
    engine::TweenManager::Current()
        .Value(0, 1, MergeFlySeconds,
               [p, from, to](float k) {
                   if (auto* q = p.Get(); q && q->GetObject().ActiveInHierarchy())
                       q->GetObject().SetPosition(engine::Vec3::Lerp(from, to, k));
               })
        .OnComplete([p, self, t, home, partnerUse, targetUse] {
            // Cleared before any check, because an early return that left it set would block drags
            // from then on.
            if (auto* gc = GameplayController::Instance()) gc->mergePartnerFlying = false;
            PlantController* q = p.Get();
            // The partner was reused, moved or trashed during the flight, so it is no longer this
            // merge's to touch.
            if (!q || q->UseId() != partnerUse || !home || home->CurrentPlant() != q) return;
            PlantController* target = self.Get();
            if (t && target && target->UseId() == targetUse && t->CurrentPlant() == target) {
                // The partner is the one that merges, so the new plant appears on the slot of the
                // plant that was tapped.
                q->MergeInto(t.Get(), target);
            } else {
                Log::Info(std::string(kTag) + "merge target is gone; partner goes home");
                q->ResetPosition();
            }
        });
    return true;
}

// Merges into whatever stands on the current drop target. An empty slot passes null on, which
// MergeInto answers by putting the plant back.
void PlantController::Merge() {
    auto* g = GameplayController::Instance();
    GridPlantController* t = g ? g->CurrentGridPlant.Get() : nullptr;
    if (!t) {
        Log::Warning(std::string(kTag) + "merge without a drop target; plant put back");
        ResetPosition();
        return;
    }
    MergeInto(t, t->CurrentPlant());
}

// Uses up both plants and creates one of the next level on the target slot: two of level 4 give
// one of level 5. `expected` is the plant the caller decided on; if the slot holds another one by
// now, nothing is merged.
void PlantController::MergeInto(GridPlantController* target, PlantController* expected) {
    auto* g = GameplayController::Instance();
    if (!g || !target || !expected || expected == this || target->CurrentPlant() != expected) {
        Log::Warning(std::string(kTag) + "merge target is gone; plant put back");
        ResetPosition();
        return;
    }
    // Both slots are emptied before the new plant is added, because SetupData turns a plant away
    // from a slot that is still taken.
    expected->BackToPool();
    LeaveSlot();
    ++Level;
    const int level = Level;

    PlantController* born = g->AddPlant(PlantShowUpType::Straight, level, target->ID, false);
    if (born) PlayOnce(born->SkePlant.Get(), "income");

    auto* data = DataManager::Instance();
    // Strictly below, so a level is announced the first time it is reached and not on later
    // merges.
    if (data && data->GD().HighestPlantLevel < level) {
        data->SetHighestPlantLevel(level);
        if (auto* view = MatchView::Current())
            view->AnnounceNewPlant(level, [] {
                if (engine::Engine::Get().Scenes().ActiveSceneName() == "ModeDefense")
                    FirebaseEvent::LogEventAdFullDefense("unlockPlant");
            });
        // Applies to records from level 3 upward, which the label shows as 4; reaching level 1 or
        // 2 does not set the flag or clear the count.
        if (level > 2) {
            data->GD().GoldenPlantBorn = true;
            data->SetAutoPlantBornCount(0);
        }
    }

    PlaySound("merge_success");
    auto* res = GamePlayResource::Instance();
    if (res && res->GOEffectMerge) {
        const float turn = TfBullet ? TfBullet->Rotation() : 0.f;
        GamePlayResource::SpawnSomething(res->GOEffectMerge, target->GetObject().Position() + engine::Vec3{0, 1, 0},
                                         turn, 2, born ? born->ObjectPtr() : nullptr, false, true);
    }

    Later(DroneCheckDelay, [] {
        if (auto* gc = GameplayController::Instance()) gc->CheckGetDrone();
    });
    if (auto* gate = TutorialGate::Current()) gate->OnPlantsMerged();
    // Written now, so no save in between can miss the merge, and again once the board has settled.
    SaveBoard();
    Later(MergeSaveDelay, SaveBoard);

    if (auto* can = TrashCan::Instance()) {
        can->isTouching = false;
        can->PlayDone();
    }
    beginDrag = false;
    // Comes last because the steps above still read this plant's own members, such as TfBullet for
    // the effect's rotation.
    BackToPool();
}

void PlantController::MoveToNewGrid(GridPlantController* grpc) {
    if (!grpc) {
        ResetPosition();
        return;
    }
    // Refuses a taken slot, since PlaceOn would overwrite its occupant and leave that plant
    // without a slot that knows it.
    if (auto* other = grpc->CurrentPlant(); other && other != this) {
        Log::Warning(std::string(kTag) + "slot " + std::to_string(grpc->ID) + " is taken; plant put back");
        ResetPosition();
        return;
    }
    // Must come first: PlaceOn overwrites GridPlantParent, and the old slot could then no longer
    // be found to be emptied.
    LeaveSlot();
    PlaceOn(grpc);
    SaveBoard();
    PlayOnce(SkePlant.Get(), "income");
    if (auto* gate = TutorialGate::Current()) gate->OnPlantMoved();
}

void PlantController::SwapPlant() {
    auto* g = GameplayController::Instance();
    GridPlantController* t = g ? g->CurrentGridPlant.Get() : nullptr;
    GridPlantController* own = GridPlantParent.Get();
    PlantController* q = t ? t->CurrentPlant() : nullptr;
    if (!t || !own || !q || q == this) {
        ResetPosition();
        return;
    }
    // Both places change at once, so no slot ever has two plants or none in between.
    q->PlaceOn(own);
    // No LeaveSlot is needed, as each slot's occupant is overwritten by the other plant.
    PlaceOn(t);
    SaveBoard();
    PlayOnce(q->SkePlant.Get(), "income");
    PlayOnce(SkePlant.Get(), "income");
    if (auto* gate = TutorialGate::Current()) gate->OnPlantMoved();
}

void PlantController::ThrowToTrash(bool anim) {
    if (auto* clock = goClockProcess.Get()) {
        auto* view = MatchView::Current();
        // The clock hangs below the pot, so it is moved to the effect layer before the two go back
        // to the pool separately.
        if (view && view->EffectLayer()) clock->SetParent(view->EffectLayer(), true);
        if (auto* pool = Tallwick::Tools::SmartPool::Instance()) pool->Despawn(clock);
    }
    goClockProcess.Reset();
    BackToPool();
    // Saved after the plant has left its slot, so the record shows the slot as empty.
    SaveBoard();
    // The flag concerns just the trash can's animation; the plant is removed either way.
    if (anim)
        if (auto* can = TrashCan::Instance()) can->PlayDone();
    Later(DroneCheckDelay, [] {
        if (auto* gc = GameplayController::Instance()) gc->CheckGetDrone();
    });
    if (auto* gate = TutorialGate::Current()) gate->OnPlantTrashed();
    // Removing a plant ends the trash step's lock, so the plants left on the board accept input
    // again.
    if (auto* g = GameplayController::Instance())
        for (auto* slot : g->GridPlants)
            if (auto* p = slot ? slot->CurrentPlant() : nullptr) p->CanTouch = true;
    if (auto* o = focusImg.Get()) o->SetActive(false);
    if (auto* data = DataManager::Instance()) data->GD().DoneTrashTut = true;
}

// ---------------------------------------------------------------- messages and life cycle

void PlantController::Handle(const Message& message) {
    if (message.type != QelMessageType::OnUpdateTranslateLanguage) return;
    // An empty label stays empty: it belongs to a golden pot, whose Level of -1 would otherwise be
    // shown as 0.
    if (auto* t = TxtLevel.Get(); t && !t->GetText().empty()) RefreshLevelText();
}

void PlantController::Subscribe() {
    if (auto* bus = MessageManager::Instance()) message_.s = bus->Subscribe(QelMessageType::OnUpdateTranslateLanguage, this);
}

// Paired with OnDisable, so a plant hears language changes only while it is enabled and subscribes
// afresh when it is used again.
void PlantController::OnEnable() {
    Subscribe();
    auto* res = GamePlayResource::Instance();
    if (res)
        if (auto* r = attackRange.Get()) {
            // One factor scales both axes: a base of 3 by 2 with a factor of 1.5 gives 4.5 by 3.
            const auto& c = res->attackRangeConfig;
            r->SetSizeDelta({c.baseHorizontal * c.multiflyer, c.baseVertical * c.multiflyer});
        }
}

void PlantController::OnDisable() { message_.s.Reset(); }

// After a copy, points the handles at the copy's own parts instead of the source's; unset handles
// are skipped. PfBullet is not in the list, as it is a template and not a part of the plant. A new
// handle to a child object has to be added here.
void PlantController::RemapReferences(const engine::CloneMap& map) {
    auto remap = [&](auto& h) {
        if (auto* p = h.Get()) h = map.Remap(p);
    };
    remap(SkePlant);
    remap(SkePot);
    remap(TxtLevel);
    remap(TfBullet);
    remap(TfBullet2);
    remap(TfBullet3);
    remap(BulletFollowBone);
    remap(BulletFollowBone2);
    remap(BulletFollowBone3);
    remap(GOEffectAngry);
    remap(GOEffectGrow);
    remap(focusImg);
    remap(attackRange);
}
