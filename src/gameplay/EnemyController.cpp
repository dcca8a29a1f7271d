/*
 * Runs a pooled enemy through one life after another. SetupData resets what the last life left,
 * picks skeleton and record, and starts a path tween whose callbacks drive the turn, the drawing
 * layer and the game over at its end. DealDamage lowers the health and hands over to Die, which
 * pays the reward, frees the plants aiming here and pools the object before the kill is counted.
 * Boosters and skill effects only change the time scales of walk and animation. A life number
 * separates one use from the next.
 */
#include "gameplay/EnemyController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/SoundController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/BoneFollower.h"
#include "engine/Canvas.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonPlayer.h"
#include "engine/TweenManager.h"
#include "foundation/Extensions.h"
#include "foundation/SmartPool.h"
#include "foundation/Vibration.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "gameplay/FloatingAmount.h"
#include "gameplay/MatchView.h"

using engine::Log;
using engine::Object;
using engine::Vec3;

namespace {

const std::vector<EnemyData>* TableOf(const GamePlayResource& res, EnemyType type) {
    switch (type) {
        case EnemyType::MiniBoss: return &res.EnemyMBDatas;
        case EnemyType::Boss: return &res.EnemyBDatas;
        case EnemyType::Enemy: break;
    }
    return &res.EnemyDatas;
}

const char* KindName(EnemyType type) {
    switch (type) {
        case EnemyType::MiniBoss: return "mini-boss";
        case EnemyType::Boss: return "boss";
        case EnemyType::Enemy: break;
    }
    return "enemy";
}

}  // namespace

// ---------------------------------------------------------------- speed and looks

float EnemyController::SpeedFactor(::EnemyType type, int savedStage, float multiplier, float stage2Multiplier) {
    // Bosses take a fixed factor, whatever the stage.
    if (type == ::EnemyType::Boss) return BossSpeedFactor;
    // The saved stage, not the played one: a boss re-fight keeps the speed of the stage reached.
    if (savedStage == 1) return stage2Multiplier;
    // The remainder is brought into 0 to 4 even for a negative stage. Stage 8 with multiplier 1.15
    // gives 1.15 to the third power, about 1.52; every multiple of five falls back to 1.
    const int within = ((savedStage % 5) + 5) % 5;
    return float(std::pow(double(multiplier), double(within)));
}

// The first two chapters name skeletons by chapter and by blocks of five keys. Chapter 2 with 7
// keys has k = 1: the walker is zombie_2_2, the mini-boss zombie_2_3 and the boss boss_2_2. Later
// chapters use bare level numbers.
std::string EnemyController::SkeletonId(::EnemyType type, int level, int chapter, int keysInChapter) {
    if (chapter <= 2) {
        const int k = keysInChapter / 5;
        const std::string c = std::to_string(chapter);
        switch (type) {
            case ::EnemyType::MiniBoss: return "zombie_" + c + "_" + std::to_string(k + 2);
            case ::EnemyType::Boss: return "boss_" + c + "_" + std::to_string(k + 1);
            case ::EnemyType::Enemy: break;
        }
        return "zombie_" + c + "_" + std::to_string(k + 1);
    }
    switch (type) {
        case ::EnemyType::MiniBoss: return std::to_string(level + 1);
        // Boss numbers start again after 19: level 19 stays 19, level 20 becomes 0 and level 25
        // becomes 5.
        case ::EnemyType::Boss: return std::to_string(level > 19 ? level - 20 : level);
        case ::EnemyType::Enemy: break;
    }
    return std::to_string(level);
}

float EnemyController::SlowRate() const {
    auto* d = DataManager::Instance();
    return d && d->GD().SlowDowning ? 0.5f : 1.f;
}

// Speed works like a duration here: the smaller it is, the faster the legs move. Speed 4 gives a
// rate of 1.2 and speed 2 gives 2.4; the slow booster halves either.
float EnemyController::SpeedRate() const {
    const float speed = Speed > 0 ? Speed : FallbackSpeed;
    return 4 / speed * 1.2f * SlowRate();
}

bool EnemyController::IsAlive() const { return !dead && IsActiveAndEnabled(); }

// ---------------------------------------------------------------- set-up

void EnemyController::SetupData(::EnemyType type, int level) {
    // The number moves on at set-up, at death and on disable, so one kept from an earlier life no
    // longer matches.
    ++life_;
    auto* gpc = GameplayController::Instance();
    Object& self = GetObject();
    engine::Object* pool = gpc ? gpc->EnemyLayer.Get() : nullptr;
    // Moved to the enemy layer before the walk starts, because StartWalk converts the waypoints
    // into the parent's space.
    if (pool && self.Parent() != pool) self.SetParent(pool, true);
    Level = level;
    EnemyType = type;

    // Needs Level and EnemyType set above, and runs before the mirroring and the health bone
    // below, which work on the chosen skeleton.
    ChooseSkeleton();

    auto* res = GamePlayResource::Instance();
    const bool flip = res && res->FlipFlop;
    if (auto* ske = SkeEnemy.Get()) ske->SetScaleX(flip ? -1.f : 1.f);
    if (auto* hp = TfHP.Get()) hp->SetLocalScale(flip ? Vec3{-1, 1, 0} : Vec3{1, 1, 0});
    SetBar(BarWidth, BarHeight);
    if (auto* follow = BoneFollowHP.Get()) {
        follow->SetBoneName("HP");
        // The skeleton data may just have changed, so the follower is set up again on its bone.
        follow->Initialize();
    }

    self.SetLocalScale(type == ::EnemyType::Enemy ? Vec3{NormalScale, NormalScale, NormalScale} : Vec3::One());
    // Assigned in place: the pooled enemy keeps its list's memory from life to life.
    if (gpc)
        Path = gpc->Path;
    else
        Path.clear();
    dead = false;
    textShown_ = false;
    TimeShowTextDamage = 0;
    CurrentWaypoint = 0;
    oldMoveTimeScale = 1;

    // Fills Data, from which health and speed are taken next. Data.HP stays untouched during the
    // life as the full value for the health bar.
    PickRecord(level);
    HP = Data.HP;

    auto* d = DataManager::Instance();
    const int saved = d ? d->CurrentStage() : 0;
    float factor = SpeedFactor(type, saved, res ? res->EnemySpeedMultiplier : 1.15f,
                               res ? res->EnemySpeedStage2Multiplier : 1.3f);
    // A zero, negative or non-finite factor would ruin the division below.
    if (!std::isfinite(factor) || factor <= 0) {
        Log::Warning("[Enemy] speed factor " + std::to_string(factor) + " unusable; 1 used");
        factor = 1;
    }
    // Dividing makes the enemy quicker: a record speed of 4 with factor 1.15 becomes about 3.48,
    // and the animation rate rises from 1.2 to 1.38.
    Speed = Data.Speed / factor;
    RefreshAnimationSpeed();

    // Remove a drawing layer left from an earlier life, end a walk still running.
    if (auto* layer = CanvasSelf.Get()) layer->SetEnabled(false);
    if (TMove) TMove.Kill();
    // A recovery still pending from the last life would call Normal in the middle of this one and
    // reset its rates.
    engine::Engine::Get().KillCall(TNormal);
    TNormal = {};

    StartWalk();
}

void EnemyController::ChooseSkeleton() {
    auto* ske = SkeEnemy.Get();
    auto* res = GamePlayResource::Instance();
    if (!ske || !res) return;
    auto* d = DataManager::Instance();
    const int chapter = (d ? d->Chapter() : 0) + 1;
    const int keys = d ? d->KeyByChap() : 0;
    const std::string id = SkeletonId(EnemyType, Level, chapter, keys);
    const bool boss = EnemyType == ::EnemyType::Boss;
    // The lookup logs a miss; the enemy then keeps the first skeleton of its list, or its own.
    auto data = boss ? res->GetBossSkeleton(id) : res->GetEnermySkeleton(id);
    if (!data) {
        if (boss && !res->bossList.empty()) data = res->bossList.front().bossSkeleton;
        if (!boss && !res->enermyList.empty()) data = res->enermyList.front().enermySkeleton;
    }
    // The data is swapped only when the name differs; enemies reused with the same looks keep what
    // they have.
    if (data && data->Name() != ske->SkeletonDataName()) ske->SetSkeletonDataName(data->Name());
    ske->Initialize();
    ske->SetAnimation(0, "run", true);
}

// Whatever the tables hold, this leaves Data with a finite speed and health above zero, which the
// speed division and the health bar rely on.
void EnemyController::PickRecord(int level) {
    auto* res = GamePlayResource::Instance();
    const std::vector<EnemyData>* table = res ? TableOf(*res, EnemyType) : nullptr;
    if (!table || table->empty()) {
        Log::Error(std::string("[Enemy] no ") + KindName(EnemyType) + " records; a 1 HP walker without reward is used");
        Data = EnemyData{};
        Data.HP = 1;
    } else if (level < 0 || size_t(level) >= table->size()) {
        // The nearest end of the table stands in: with 10 records, level 12 uses record 9 and
        // level -1 uses record 0.
        const size_t at = level < 0 ? 0 : table->size() - 1;
        Log::Warning(std::string("[Enemy] no ") + KindName(EnemyType) + " record for level " + std::to_string(level) +
                     "; level " + std::to_string(at) + " used");
        Data = (*table)[at];
    } else {
        Data = (*table)[size_t(level)];
    }
    if (!std::isfinite(Data.Speed) || Data.Speed <= 0) {
        Log::Warning("[Enemy] " + std::string(KindName(EnemyType)) + " speed " + std::to_string(Data.Speed) +
                     " unusable; " + std::to_string(FallbackSpeed) + " used");
        Data.Speed = FallbackSpeed;
    }
    if (!std::isfinite(Data.HP) || Data.HP <= 0) Data.HP = 1;  // a walker that cannot be hurt never ends its wave
}

void EnemyController::StartWalk() {
    Object& self = GetObject();
    points_.clear();
    if (Path.empty()) {
        Log::Error("[Enemy] no path to walk; " + self.Name() + " stays where it is");
        return;
    }
    Object* parent = self.Parent();
    // Waypoints taken in the enemy's own parent space, so the walk is right whatever holds the path.
    auto local = [parent](const Object* w) { return parent ? parent->InverseTransformPoint(w->Position()) : w->Position(); };
    if (Path.front()) self.SetPosition(Path.front()->Position());
    // Empty entries are dropped, so the waypoint numbers reported by the tween count points_ and
    // not Path.
    for (Object* w : Path)
        if (w) points_.push_back(local(w));
    if (points_.empty()) {
        Log::Error("[Enemy] the path has no waypoints; " + self.Name() + " stays where it is");
        return;
    }
    self.SetLocalPosition(points_.front());

    TMove = engine::TweenManager::Current().MovePath(&self, points_, WalkSeconds());
    // An enemy that spawns while the slow booster runs starts at half rate straight away.
    TMove.SetEase(engine::Ease::Linear)
        .SetTimeScale(SlowRate())
        .OnWaypoint([this](int i) { OnWaypoint(i); })
        .OnComplete([this] { OnComplete(); });
}

void EnemyController::OnWaypoint(int index) {
    CurrentWaypoint = index;
    if (index == OwnLayerWaypoint) {
        // Drawn above the board from here on.
        auto* layer = CanvasSelf.Get();
        if (!layer) {
            // Added the first time it is needed and kept in CanvasSelf; later lives only switch it
            // off in SetupData and on again here.
            layer = GetObject().AddComponent<engine::Canvas>();
            CanvasSelf = layer;
        }
        layer->SetEnabled(true);
        layer->SetSortOrder(OwnLayerSortOrder);
    }
    if (index == TurnBackWaypoint) {
        auto* res = GamePlayResource::Instance();
        const bool flip = res && res->FlipFlop;
        if (auto* ske = SkeEnemy.Get()) ske->SetScaleX(flip ? 1.f : -1.f);
        if (auto* hp = TfHP.Get()) hp->SetLocalScale(flip ? Vec3{1, -1, 0} : Vec3{-1, -1, 0});
    }
}

void EnemyController::OnComplete() {
    // Reaching the end of the path loses the game, but not for an enemy already killed.
    if (dead) return;
    if (auto* gpc = GameplayController::Instance()) gpc->GameOver();
}

// ---------------------------------------------------------------- damage and death

void EnemyController::DealDamage(double damage, bool crit) {
    // A late hit on a dead enemy counts for nothing: it is moved away and handed to the pool
    // again.
    if (dead) {
        GetObject().SetPosition(Extensions::VecDis);
        ReturnToPool();
        return;
    }
    // A NaN would spread into HP, and the test for HP at or below 0 could then never succeed.
    if (!std::isfinite(damage)) {
        Log::Warning("[Enemy] hit of " + std::to_string(damage) + " ignored");
        return;
    }
    HP -= damage;
    if (auto* gpc = GameplayController::Instance()) gpc->TotalDamage += damage;

    const double now = engine::Engine::Get().GameTime();
    // The flag lets the first hit of a life show its number whatever the clock says. Later hits
    // within DamageTextEvery seconds still hurt but show no text.
    if (!textShown_ || now - double(TimeShowTextDamage) >= DamageTextEvery) {
        ShowDamageText(damage, crit);
        textShown_ = true;
        TimeShowTextDamage = float(now);
    }
    const double full = Data.HP > 0 ? Data.HP : 1;
    // The bar shrinks with the remaining share: 30 of 120 HP leaves a quarter of its width. A hit
    // beyond the remaining health stops at 0 instead of giving a negative width.
    SetBar(float(std::max(0.0, double(BarWidth) * HP / full)), BarHeight);
    if (HP <= 0) Die();
}

void EnemyController::ShowDamageText(double damage, bool crit) {
    auto* res = GamePlayResource::Instance();
    auto* view = MatchView::Current();
    if (!res || !res->PfTextGold) return;
    Object* hp = TfHP.Get();
    const Vec3 at = (hp ? hp->Position() : GetObject().Position()) + Vec3{0, DamageTextLift, 0};
    Object* text = GamePlayResource::SpawnSomething(res->PfTextGold, at, 0, FloatingSeconds, view ? view->FloatingTextLayer() : nullptr);
    if (!text) return;
    text->SetLocalScale({1, 1, 0});
    if (auto* amount = text->GetComponent<FloatingAmount>()) amount->ShowAmount(damage, false, crit);
}

void EnemyController::Die() {
    if (dead) return;
    // Marked dead, given a new life number and taken off the spawned list before the plants below
    // look for another target.
    dead = true;
    ++life_;
    auto* gpc = GameplayController::Instance();
    if (gpc) std::erase(gpc->CurrentEnemySpawned, this);
    CurrentWaypoint = -1;

    // Plants aiming at this enemy choose again.
    if (gpc)
        for (GridPlantController* slot : gpc->GridPlants)
            if (PlantController* plant = slot ? slot->CurrentPlant() : nullptr)
                if (plant->CurrentTargetEnemy.Get() == this) plant->CurrentTargetEnemy = plant->GetAvailEnemy();

    // Stops the walk so that it cannot reach its end and call the game over during the rest of the
    // death.
    if (TMove) TMove.Kill();

    Object* aim = TfBullet.Get();
    Object* hp = TfHP.Get();
    // Read while the enemy still stands on the board; the gold and the death effect both start
    // from here.
    const Vec3 dropAt = aim ? aim->Position() : GetObject().Position();
    // Bosses pay no gold at this point; their death brings back the normal music and ends the
    // warning sound.
    if (EnemyType != ::EnemyType::Boss) {
        double reward = Data.Reward;
        // Mini-bosses of every fifth played stage pay nothing, as the tables are tuned for it.
        if (EnemyType == ::EnemyType::MiniBoss && gpc && gpc->CurrentStage % 5 == 0) reward = 0;
        // The double-gold booster doubles what enemies pay while it runs.
        if (auto* d = DataManager::Instance(); d && d->GD().DoubleRiching) reward *= 2;
        const Vec3 textAt = hp ? hp->Position() : dropAt;
        if (auto* view = MatchView::Current())
            view->EarnGold(reward, "enemy_drop", "", dropAt.xy(), EnemyType == ::EnemyType::MiniBoss, true, textAt.xy());
    } else if (auto* s = SoundController::Instance()) {
        s->PlayBGM("BGM1", true);
        s->StopWarning();
    }
    PlayDeathSound();

    auto* res = GamePlayResource::Instance();
    auto* view = MatchView::Current();
    if (res && res->GOEffectDie)
        GamePlayResource::SpawnSomething(res->GOEffectDie, dropAt, aim ? aim->Rotation() : 0, FloatingSeconds,
                                         view ? view->EffectLayer() : nullptr, false, true);

    if (EnemyType != ::EnemyType::Enemy) Tallwick::Tools::Vibration::Vibrate(BossVibrateMs);

    // Back in the pool before the count: a wave that ends here may spawn again at once.
    ReturnToPool();
    if (gpc) gpc->SetCurrentEnemyKilled(gpc->CurrentEnemyKilled() + 1);
}

void EnemyController::PlayDeathSound() {
    auto* s = SoundController::Instance();
    if (!s) return;
    const bool big = EnemyType != ::EnemyType::Enemy;
    // Past the second chapter a mini-boss wears the skeleton of level + 1 (see SkeletonId), so its
    // level 11 matches the plain enemy's level 12; 23 and 24 pair up the same way.
    if (Level == 12 || (big && Level == 11))
        s->PlaySound("pig");
    else if (Level == 24 || (big && Level == 23))
        s->PlaySound("dog");
    else
        s->PlaySound(engine::Random::Range(0, 2) == 0 ? "zb1" : "zb2");
}

void EnemyController::ReturnToPool() {
    Object& self = GetObject();
    if (auto* pool = Tallwick::Tools::SmartPool::Instance())
        pool->Despawn(&self);
    else
        self.SetActive(false);
}

void EnemyController::OnDisable() {
    // Runs on pooling as well, so no walk callback reaches an inactive enemy.
    if (TMove) TMove.Kill();
    ++life_;
}

// ---------------------------------------------------------------- booster, tutorial and skill controls

void EnemyController::SetWalkTimeScale(float scale) { TMove.SetTimeScale(scale); }

void EnemyController::RefreshAnimationSpeed() {
    if (auto* ske = SkeEnemy.Get()) ske->SetTimeScale(SpeedRate());
}

// Each booster call scales what the walk has now, so two slow-downs compound.
void EnemyController::SlowBoost() {
    SetWalkTimeScale(TMove.TimeScale() * 0.5f);
    // The animation rate comes from the SlowDowning flag and not from the walk's scale, so it
    // follows the booster only if the flag was switched before this call.
    RefreshAnimationSpeed();
}

void EnemyController::UnslowBoost() {
    // Undoes exactly one SlowBoost: 1 goes to 0.5 and back to 1. The two calls must therefore come
    // in pairs.
    SetWalkTimeScale(TMove.TimeScale() * 2);
    RefreshAnimationSpeed();
}

void EnemyController::StopMove() {
    // The current rate is kept for ResumeMove, so an enemy stopped while slowed walks on slowed.
    if (TMove) oldMoveTimeScale = TMove.TimeScale();
    SetWalkTimeScale(0);
    RefreshAnimationSpeed();
}

void EnemyController::ResumeMove() {
    SetWalkTimeScale(oldMoveTimeScale);
    RefreshAnimationSpeed();
}

void EnemyController::ScheduleNormal() {
    auto& eng = engine::Engine::Get();
    // The skill effects share one recovery call. A new effect restarts the wait, so a critical hit
    // during a stun prolongs the stun too.
    eng.KillCall(TNormal);
    TNormal = eng.DelayCall(EffectSeconds, [this] { Normal(); }, engine::TimeKind::Real, &GetObject());
}

void EnemyController::SlowDown() {
    // Set from the booster's rate and not from the current scale, so repeated slow hits do not
    // compound: 0.5 normally, 0.25 with the slow booster, however many land.
    SetWalkTimeScale(SlowRate() * 0.5f);
    if (auto* ske = SkeEnemy.Get()) ske->SetTimeScale(0.5f);
    ScheduleNormal();
}

void EnemyController::Stun() {
    auto* ske = SkeEnemy.Get();
    // Normal does nothing without a skeleton, so a stun applied here could not be lifted again.
    if (!ske) return;
    SetWalkTimeScale(0);
    ske->SetTimeScale(0);
    if (auto* fx = GOStunEffect.Get()) fx->SetActive(true);
    ske->SetTintColor({0.5f, 0.5f, 0.5f, 1});
    ScheduleNormal();
}

void EnemyController::DoubleDamage() {
    if (!SkeEnemy) return;
    if (auto* crit = GOCritEffect.Get()) {
        crit->GetObject().SetActive(true);
        // Puts the animator back to its start, so a critical during an earlier one plays from the
        // beginning.
        crit->Rebind();
        crit->Play("Crit");
    }
    ScheduleNormal();
}

void EnemyController::Normal() {
    auto* ske = SkeEnemy.Get();
    if (!ske) return;
    // Rates are worked out anew from the booster's present state and not restored from saved
    // values, so a booster that began or ended during the effect is respected.
    SetWalkTimeScale(SlowRate());
    ske->SetTimeScale(SpeedRate());
    ske->SetTintColor(engine::Color::White());
    if (auto* fx = GOStunEffect.Get()) fx->SetActive(false);
    if (auto* crit = GOCritEffect.Get()) crit->GetObject().SetActive(false);
    ske->ResetMaterial();
}

// ---------------------------------------------------------------- health bar and copies

void EnemyController::SetBar(float width, float height) {
    auto* img = ImgHPProgress.Get();
    if (!img) return;
    if (auto* rt = img->GetObject().GetComponent<engine::RectTransform>()) rt->SetSize({width, height});
}

void EnemyController::RemapReferences(const engine::CloneMap& map) {
    auto remap = [&map](auto& h) {
        if (auto* p = h.Get()) h = map.Remap(p);
    };
    remap(TfBullet);
    remap(TfHP);
    remap(SkeEnemy);
    remap(ImgHPProgress);
    remap(BoneFollowBullet);
    remap(BoneFollowHP);
    remap(GOStunEffect);
    remap(GOCritEffect);
    remap(CanvasSelf);
    remap(PSImpact);
    remap(pivotAttack);
    // The copied handles would refer to the original's walk and recovery call; cleared, the copy
    // cannot steer or kill them.
    TMove = {};
    TNormal = {};
}
