#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/EnemyData.h"
#include "engine/CallHandle.h"
#include "engine/Handle.h"
#include "engine/Tween.h"
#include "engine/Vec3.h"
#include "foundation/ComponentCore.h"
#include "gameplay/EnemyType.h"

namespace engine {
class Animator;
class BoneFollower;
class Canvas;
class Image;
class Object;
class ParticleSystem;
class SkeletonPlayer;
}  // namespace engine

// One zombie on the path, taken from the pool and set up by the wave spawner. It walks the
// match's waypoints on game time, takes hits from the plants' bullets, shows a health bar and
// damage numbers, pays gold once when it dies and loses the wave when it reaches the end.
class EnemyController : public ComponentCore {
public:
    static constexpr float BarWidth = 180, BarHeight = 40;
    static constexpr float WalkSecondsPerSpeed = 15;   // the walk lasts Speed x 15 s
    static constexpr float BossSpeedFactor = 0.8f;
    static constexpr float NormalScale = 0.7f;
    static constexpr double DamageTextEvery = 0.25;    // game time between damage numbers
    static constexpr float DamageTextLift = 0.5f;
    static constexpr float FloatingSeconds = 2;        // damage numbers and the death effect
    static constexpr double EffectSeconds = 1;         // real time until a skill effect ends
    static constexpr int OwnLayerWaypoint = 20;        // drawn above the board from here on
    static constexpr int OwnLayerSortOrder = 3;
    static constexpr int TurnBackWaypoint = 13;
    static constexpr int BossVibrateMs = 30;
    static constexpr float FallbackSpeed = 4;          // a record without a usable speed

    // ---- fields (editor references are set on the template)
    ::EnemyType EnemyType = ::EnemyType::Enemy;
    int Level = 0;       // played stage / 5; indexes the enemy tables
    double HP = 0;       // health left
    float Speed = 0;     // the walk's time base: record speed / stage factor
    EnemyData Data;      // the record of the kind and level
    std::vector<engine::Object*> Path;  // waypoints, from the match controller
    engine::Handle<engine::Object> TfBullet;  // aim point, gold drop and death effect
    engine::Handle<engine::Object> TfHP;      // health bar holder
    engine::Handle<engine::SkeletonPlayer> SkeEnemy;
    engine::Handle<engine::Image> ImgHPProgress;  // fill, 180 x 40 when full
    engine::Handle<engine::BoneFollower> BoneFollowBullet, BoneFollowHP;
    engine::Handle<engine::Object> GOStunEffect;
    engine::Handle<engine::Animator> GOCritEffect;
    engine::Handle<engine::Canvas> CanvasSelf;  // own drawing layer from waypoint 20 on
    engine::Handle<engine::ParticleSystem> PSImpact;
    engine::Handle<engine::Object> pivotAttack;  // point tested against the slots' ellipses
    bool dead = false;
    float TimeShowTextDamage = 0;  // game time of the last damage number
    engine::Tween TMove;           // the walk
    int CurrentWaypoint = 0;       // last waypoint passed; -1 after death
    engine::CallHandle TNormal;    // pending end of a skill effect
    float oldMoveTimeScale = 1;    // walk speed kept while the tutorial holds the enemy

    // ---- life
    // Sets a pooled enemy up as `type` of `level` and starts its walk from the first waypoint.
    void SetupData(::EnemyType type, int level);
    // A hit. On an enemy that is already dead it only parks it and returns it to the pool.
    void DealDamage(double damage, bool crit);
    // Death: acts once per life (gold, sound, kill count), then back to the pool.
    void Die();
    // Changes with every set-up and every death or return to the pool, so a bullet or plant
    // aiming at one life does not follow the pooled object into its next one.
    uint64_t LifeId() const { return life_; }
    // Alive on the path: active, not dead.
    bool IsAlive() const;
    // The planned length of the walk in seconds of game time (before time scales).
    double WalkSeconds() const { return double(Speed) * WalkSecondsPerSpeed; }

    // ---- speed
    // 0.5 while the slow-down booster runs, else 1.
    float SlowRate() const;
    // Time scale of the walk animation: 4 / Speed x 1.2 x SlowRate.
    float SpeedRate() const;
    // The stage factor of the speed rule for `type` at saved stage `savedStage`.
    static float SpeedFactor(::EnemyType type, int savedStage, float multiplier, float stage2Multiplier);
    // Name of the skeleton for a kind and level, by chapter (1-based) and keys of the chapter.
    // Chapters 1 and 2 use "zombie_{c}_{k}" / "boss_{c}_{k}"; later ones the level as the id.
    static std::string SkeletonId(::EnemyType type, int level, int chapter, int keysInChapter);

    // ---- booster and tutorial controls
    void SlowBoost();
    void UnslowBoost();
    void StopMove();
    void ResumeMove();

    // ---- skill effects of a hit; each ends 1 s of real time after the last one
    void SlowDown();
    void Stun();
    void DoubleDamage();
    void Normal();

    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void ChooseSkeleton();
    void PickRecord(int level);
    void StartWalk();
    void OnWaypoint(int index);
    void OnComplete();
    void ShowDamageText(double damage, bool crit);
    void SetBar(float width, float height);
    void SetWalkTimeScale(float scale);
    void RefreshAnimationSpeed();
    void ScheduleNormal();
    void ReturnToPool();
    void PlayDeathSound();

    uint64_t life_ = 0;
    bool textShown_ = false;  // a damage number was shown in this life
    std::vector<engine::Vec3> points_;  // the walk's local waypoints, reused between lives
};
