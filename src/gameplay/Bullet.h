#pragma once
#include <cstdint>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"
#include "gameplay/PlantSkillType.h"

namespace engine {
class Image;
class Object;
class TrailRenderer;
}  // namespace engine
class EnemyController;
class PlantController;

// A plant's shot: a pooled image with a coloured trail that homes in on its target enemy's aim
// point on game time and resolves the hit within 0.2 units. The shooter's damage, skill and
// speed are taken at launch, so a shooter merged or pooled during the flight changes nothing,
// and the target is held to the life it had at launch: an enemy that dies (and perhaps walks
// again from the pool) before the bullet arrives is never hit by it.
class Bullet : public ComponentCore {
public:
    static constexpr float HitDistance = 0.2f;
    static constexpr float TrailWidthPerPixel = 0.03125f * 2;
    static constexpr float FacingOffset = -90;  // the sprite points up
    static constexpr int DamageSkillId = 100004;

    engine::Handle<engine::Image> ImgBullet;
    engine::Handle<EnemyController> TargetEnemy;
    engine::Handle<PlantController> Parent;   // the shooter
    engine::Handle<engine::Object> target;    // the enemy's aim point
    engine::Handle<engine::TrailRenderer> Trail;
    engine::RoutineHandle moveBullet;         // the flight

    // Launches the bullet at `enemy` for `parent`; an enemy that is missing or inactive sends
    // the bullet straight back to the pool.
    void SetupData(EnemyController* enemy, PlantController* parent);
    // The hit: damage with the damage skill, the shooter's skill effect by chance, then back to
    // the pool (also when the target is gone).
    void BulletDone();
    // The target is the living enemy the bullet was launched at.
    bool TargetAlive() const;

    // What the shot carries, taken from the shooter at launch.
    struct Shot {
        int level = 0;
        double damage = 0;
        float speed = 1;
        PlantSkillType skill = PlantSkillType::Slow;
        float skillChance = 0;
    };
    const Shot& Carried() const { return shot_; }

    void FixedUpdate() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

    // Skill id of a plant skill's extra chance (slow 100001, freeze 100002, critical 100003).
    static int SkillIdOf(PlantSkillType type);

private:
    engine::Routine IMoveBullet();
    void Face();
    void ReturnToPool();
    float PlanarDistance() const;

    Shot shot_;
    uint64_t targetLife_ = 0;
};
