/*
 * Builds in code the two objects that the pool copies for combat. Each builder makes an inactive
 * root, hangs the parts under it and stores them in the handles of its main component. Since the
 * parts sit inside the copied tree, that component's RemapReferences can point a copy's handles at
 * the copy's own parts.
 */
#include "gameplay/CombatTemplates.h"

#include "engine/Animator.h"
#include "engine/BoneFollower.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonPlayer.h"
#include "engine/TrailRenderer.h"
#include "gameplay/Bullet.h"
#include "gameplay/EnemyController.h"

using engine::Object;

Object* CombatTemplates::BuildEnemyTemplate() {
    engine::Engine& eng = engine::Engine::Get();
    eng.BeginBuild();
    Object* pf = eng.CreateObject("PfEnemy");
    pf->SetActive(false);
    auto* enemy = pf->AddComponent<EnemyController>();
    auto* ske = eng.CreateObject("SkeEnemy", pf)->AddComponent<engine::SkeletonPlayer>();
    enemy->SkeEnemy = ske;

    Object* aim = eng.CreateObject("TfBullet", pf);
    // The offset places the aim point above the root; the follower added below ties it to the
    // skeleton's bone, so bullets home in on the moving body.
    aim->SetLocalPosition({0, 60, 0});
    enemy->TfBullet = aim;
    auto* followAim = aim->AddComponent<engine::BoneFollower>();
    followAim->SetSkeleton(ske);
    followAim->SetBoneName("bullet");
    enemy->BoneFollowBullet = followAim;

    Object* hp = eng.CreateObject("TfHP", pf);
    hp->SetLocalPosition({0, 140, 0});
    enemy->TfHP = hp;
    auto* followHP = hp->AddComponent<engine::BoneFollower>();
    followHP->SetSkeleton(ske);
    followHP->SetBoneName("HP");
    enemy->BoneFollowHP = followHP;
    Object* bar = eng.CreateObject("ImgHPProgress", hp);
    bar->AddComponent<engine::RectTransform>()->SetSize({EnemyController::BarWidth, EnemyController::BarHeight});
    enemy->ImgHPProgress = bar->AddComponent<engine::Image>();

    Object* stun = eng.CreateObject("GOStunEffect", pf);
    // Effects start hidden: the controller shows them on a skill hit and hides them again in
    // Normal.
    stun->SetActive(false);
    enemy->GOStunEffect = stun;
    Object* crit = eng.CreateObject("GOCritEffect", pf);
    crit->SetActive(false);
    enemy->GOCritEffect = crit->AddComponent<engine::Animator>();
    // Placed under the aim point, so the particles burst where bullets arrive. They stay silent
    // until Bullet::BulletDone plays them.
    auto* impact = eng.CreateObject("PSImpact", aim)->AddComponent<engine::ParticleSystem>();
    impact->playOnAwake = false;
    enemy->PSImpact = impact;
    enemy->pivotAttack = eng.CreateObject("pivotAttack", pf);

    eng.DontDestroyOnLoad(pf);
    eng.EndBuild();
    return pf;
}

Object* CombatTemplates::BuildBulletTemplate() {
    engine::Engine& eng = engine::Engine::Get();
    eng.BeginBuild();
    Object* pf = eng.CreateObject("PfBullet");
    pf->SetActive(false);
    // A starting size only: Bullet::SetupData applies the native size of the sprite it picks.
    pf->AddComponent<engine::RectTransform>()->SetSize({32, 32});
    auto* bullet = pf->AddComponent<Bullet>();
    bullet->ImgBullet = pf->AddComponent<engine::Image>();
    bullet->Trail = pf->AddComponent<engine::TrailRenderer>();
    eng.DontDestroyOnLoad(pf);
    eng.EndBuild();
    return pf;
}
