/*
 * Flies a pooled shot from launch to hit. SetupData copies the shooter's numbers, notes the
 * target's life and starts the flight coroutine, which moves the bullet once a frame until it is
 * close enough for BulletDone or the target is lost. FixedUpdate only turns the sprite towards the
 * aim point. Every ending goes through ReturnToPool, which stops the flight and drops the target
 * so that the next launch starts clear.
 */
#include "gameplay/Bullet.h"

#include <cmath>
#include <string>

#include "audio/SoundController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/SkillInfor.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/TrailRenderer.h"
#include "foundation/Constants.h"
#include "foundation/Extensions.h"
#include "foundation/SmartPool.h"
#include "foundation/TWMaths.h"
#include "gameplay/EnemyController.h"
#include "gameplay/PlantController.h"

using engine::Log;
using engine::Object;
using engine::Vec3;

namespace {

// A missing data manager or skill record counts as 0, so the hit simply gets no bonus from it.
float SkillValue(int id) {
    auto* d = DataManager::Instance();
    const SkillInfor* s = d ? d->GetSkillInfor(id) : nullptr;
    return s ? s->value : 0.f;
}

}  // namespace

int Bullet::SkillIdOf(PlantSkillType type) {
    switch (type) {
        case PlantSkillType::Freeze: return 100002;
        case PlantSkillType::Double: return 100003;
        case PlantSkillType::Slow: break;
    }
    return 100001;
}

// Enemies are pooled, so a valid handle is not enough: the same object may already be walking a
// later life. The life number taken at launch tells the two apart.
bool Bullet::TargetAlive() const {
    const EnemyController* e = TargetEnemy.Get();
    return e && e->LifeId() == targetLife_ && e->IsAlive();
}

void Bullet::SetupData(EnemyController* enemy, PlantController* parent) {
    if (!enemy || !enemy->GetObject().ActiveInHierarchy()) {
        ReturnToPool();
        return;
    }
    TargetEnemy = enemy;
    targetLife_ = enemy->LifeId();
    Parent = parent;
    // A reused bullet still holds its last shot; clearing it gives a launch without a shooter
    // level 0, no damage and speed 1.
    shot_ = {};
    if (parent) {
        shot_.level = parent->Level;
        shot_.damage = parent->PlantData.Damage;
        shot_.speed = parent->SpeedBullet;
        shot_.skill = parent->SkillType;
        shot_.skillChance = parent->SkillChance;
    } else {
        Log::Warning("[Bullet] launched without a shooter: no damage, default speed");
    }

    if (auto* trail = Trail.Get()) {
        // The pooled trail may still hold points of the last flight, which would draw a streak to
        // the new start.
        trail->Clear();
        const engine::Color c = Constants::TrailColorOf(shot_.level);  // logs a level past the table
        trail->startColor = c;
        trail->endColor = c;
    }

    target = enemy->TfBullet.Get();
    if (auto* img = ImgBullet.Get()) {
        auto* res = GamePlayResource::Instance();
        const std::vector<SpriteRef>* sprites = res ? &res->SrBullet : nullptr;
        if (sprites && !sprites->empty()) {
            size_t at = size_t(shot_.level);
            if (shot_.level < 0 || at >= sprites->size()) {
                // Levels outside the list use the nearest end: with 10 sprites, level 12 shows
                // sprite 9 and level -1 shows sprite 0.
                at = shot_.level < 0 ? 0 : sprites->size() - 1;
                Log::Warning("[Bullet] no sprite for plant level " + std::to_string(shot_.level) + "; sprite " +
                             std::to_string(at) + " used");
            }
            img->SetSprite((*sprites)[at].name, (*sprites)[at].nativeSize);
            img->SetNativeSize();
        }
        if (auto* trail = Trail.Get()) {
            auto* rt = img->GetObject().GetComponent<engine::RectTransform>();
            const float height = rt ? rt->Size().y : img->NativeSize().y;
            // Taken after the sprite has set its native size, so the trail fits this level's
            // image: a height of 32 gives a width of 32 * 0.0625 = 2.
            trail->startWidth = height * TrailWidthPerPixel;
        }
    }

    Object* aim = target.Get();
    if (!aim || !aim->ActiveInHierarchy()) {
        ReturnToPool();
        return;
    }
    Face();
    RestartCoroutine(moveBullet, IMoveBullet());
}

float Bullet::PlanarDistance() const {
    const Object* aim = target.Get();
    // Without an aim point the distance is 0, which the flight reads as arrival; BulletDone then
    // checks for itself whether there is a living enemy to hurt.
    if (!aim) return 0;
    return engine::Vec2::Distance(GetObject().Position().xy(), aim->Position().xy());
}

engine::Routine Bullet::IMoveBullet() {
    if (!TargetEnemy || !target) {
        ReturnToPool();
        co_return;
    }
    float distance = PlanarDistance();
    for (;;) {
        // Tested before the first move too, so a bullet launched within 0.2 units hits at once.
        if (distance <= HitDistance) {
            BulletDone();
            co_return;
        }
        Object* aim = target.Get();
        if (!aim || !TargetAlive()) {
            ReturnToPool();
            co_return;
        }
        Object& self = GetObject();
        const Vec3 from{self.Position().x, self.Position().y, 0};
        const Vec3 to{aim->Position().x, aim->Position().y, 0};
        // MoveTowards does not overshoot, so a long frame ends on the aim point and the distance
        // below reads as a hit.
        self.SetPosition(Vec3::MoveTowards(from, to, engine::Engine::Get().DeltaTime() * shot_.speed));
        // Measured after the move: the walk steps after the routines, so a distance taken before
        // the move never falls under the hit distance behind a target faster than that per frame.
        distance = PlanarDistance();
        co_await engine::NextFrame();
    }
}

void Bullet::BulletDone() {
    const double base = shot_.damage;
    const float bonus = SkillValue(DamageSkillId);
    if (EnemyController* enemy = TargetAlive() ? TargetEnemy.Get() : nullptr) {
        // The player's skill value and the plant's own chance add up and lose their fraction: 2.5
        // + 10.4 gives 12 out of 100.
        const int chance = int(SkillValue(SkillIdOf(shot_.skill)) + shot_.skillChance);
        const bool triggered = Extensions::OnCheckRandom(chance, 100);
        // The damage skill is a percentage of the base: base 200 with bonus 15 gives 230, and a
        // critical then doubles that to 460.
        double damage = base + double(bonus * float(base) / 100.f);
        bool crit = false;
        auto* sound = SoundController::Instance();
        auto play = [sound](const char* name) {
            if (sound) sound->PlaySound(name);
        };
        if (triggered) {
            switch (shot_.skill) {
                case PlantSkillType::Freeze:
                    play("skill_freeze");
                    enemy->Stun();
                    break;
                case PlantSkillType::Double:
                    play("skill_crit");
                    enemy->DoubleDamage();
                    damage *= 2;
                    crit = true;
                    break;
                case PlantSkillType::Slow:
                    play("skill_slow");
                    enemy->SlowDown();
                    break;
            }
        } else {
            play("hit");
        }
        auto* impact = enemy->PSImpact.Get();
        // Last of the enemy's changes, because a killing hit runs the whole death and pools the
        // enemy inside this call; the skill effects above need it still alive.
        enemy->DealDamage(damage, crit);
        if (impact) impact->Play();
    }
    ReturnToPool();
}

void Bullet::Face() {
    const Object* aim = target.Get();
    if (!aim) return;
    Object& self = GetObject();
    const Vec3 d = aim->Position() - self.Position();
    self.SetRotation(Tallwick::Tools::TWMaths::CalculateAngle(d.xy()) + FacingOffset);
}

void Bullet::FixedUpdate() {
    if (target) Face();
}

void Bullet::ReturnToPool() {
    // The flight itself calls this as well, and leaves with co_return straight afterwards.
    StopOneCoroutine(moveBullet);
    target.Reset();
    TargetEnemy.Reset();
    if (auto* pool = Tallwick::Tools::SmartPool::Instance())
        pool->Despawn(&GetObject());
    else
        GetObject().SetActive(false);
}

void Bullet::OnDisable() {
    // Covers a bullet switched off by other means than ReturnToPool, so it holds no enemy while
    // inactive.
    target.Reset();
    TargetEnemy.Reset();
}

void Bullet::RemapReferences(const engine::CloneMap& map) {
    if (auto* p = ImgBullet.Get()) ImgBullet = map.Remap(p);
    if (auto* p = Trail.Get()) Trail = map.Remap(p);
    // Only the image and trail belong to the copied object. Target, shooter and flight belong to
    // one launch, and a copy must not inherit them.
    TargetEnemy.Reset();
    Parent.Reset();
    target.Reset();
    moveBullet = {};
}
