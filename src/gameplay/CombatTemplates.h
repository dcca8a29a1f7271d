#pragma once

namespace engine {
class Object;
}

// The pooled templates of combat, as the scene data would hold them: the enemy (skeleton, aim
// point, health bar on the bone "HP", stun and crit effects, hit particles) and the bullet
// (image and trail). Both are inactive and survive scene loads, like the configuration holder
// that names them; only their pooled copies run.
class CombatTemplates {
public:
    static engine::Object* BuildEnemyTemplate();
    static engine::Object* BuildBulletTemplate();
};
