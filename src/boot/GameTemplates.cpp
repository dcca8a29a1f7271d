/*
 * Fills the empty template slots of the configuration holder and leaves filled ones alone, so a
 * second call with the same holder builds no duplicates. Simple templates start from one helper
 * that makes a hidden, persistent root; the plant, bullet and enemy come from their own builders.
 * All creation runs between BeginBuild and EndBuild, so an early return added in between would
 * skip EndBuild.
 */
#include "boot/GameTemplates.h"

#include "boot/GameSceneLayout.h"
#include "boot/SceneWidgets.h"
#include "data/GamePlayResource.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "gameplay/CombatTemplates.h"
#include "gameplay/EnemyController.h"
#include "gameplay/PlantController.h"
#include "ui/ClockProcess.h"
#include "ui/SpawnableItem.h"
#include "ui/TextGold.h"

using engine::Object;

namespace {

// A hidden template root that survives scene loads.
Object* Template(const char* name) {
    engine::Engine& eng = engine::Engine::Get();
    // Hidden before anything is attached, so components added later land on an inactive object.
    Object* t = eng.CreateObject(name);
    t->SetActive(false);
    eng.DontDestroyOnLoad(t);
    return t;
}

}  // namespace

void GameTemplates::Build(GamePlayResource& res) {
    engine::Engine& eng = engine::Engine::Get();
    eng.BeginBuild();
    if (!res.PfPlant) res.PfPlant = GameSceneLayout::BuildPlantTemplate();
    // Checked apart from the plant slot: a plant that was already set but has no bullet still gets
    // one.
    if (auto* plant = res.PfPlant->GetComponent<PlantController>(); plant && !plant->PfBullet)
        plant->PfBullet = CombatTemplates::BuildBulletTemplate();

    // Only an enemy built here gets the flash states; one already in the slot keeps its animator
    // as it is. "Crit" runs 0.4 seconds without looping and falls back to the looping "Idle". An
    // animator that already has "Crit" is not overwritten.
    if (!res.PfEnemy) {
        res.PfEnemy = CombatTemplates::BuildEnemyTemplate();
        // The critical-hit flash plays once and hides again.
        if (auto* enemy = res.PfEnemy->GetComponent<EnemyController>())
            if (auto* crit = enemy->GOCritEffect.Get(); crit && !crit->HasState("Crit"))
                crit->SetController(engine::AnimatorController().AddState("Idle", 1, true).AddState("Crit", 0.4f, false, "Idle").SetDefaultState("Idle"));
    }

    if (!res.PfSpawnableItem) {
        Object* t = Template("PfSpawnableItem");
        auto* item = t->AddComponent<SpawnableItem>();
        item->Img = SceneWidgets::Picture("Img", t);
        item->Particle = SceneWidgets::Obj("Trail", t);
        res.PfSpawnableItem = t;
    }
    if (!res.PfTextGold) {
        Object* t = Template("PfTextGold");
        auto* tg = t->AddComponent<TextGold>();
        tg->IconGold = SceneWidgets::Obj("Icon", t);
        tg->TxtGold = SceneWidgets::Label("Txt", t);
        res.PfTextGold = t;
    }
    if (!res.PfClockProcess) {
        Object* t = Template("PfClockProcess");
        auto* clock = t->AddComponent<ClockProcess>();
        clock->Prg = SceneWidgets::Picture("Prg", t);
        clock->Prg->SetFillMethod(engine::Image::FillMethod::Radial360);
        clock->Txt = SceneWidgets::Label("Txt", t);
        res.PfClockProcess = t;
    }
    // These five are bare hidden roots with no component or child added here.
    if (!res.GOGlowTileUI) res.GOGlowTileUI = Template("GOGlowTileUI");
    if (!res.GOEffectMerge) res.GOEffectMerge = Template("GOEffectMerge");
    if (!res.GOEffectDie) res.GOEffectDie = Template("GOEffectDie");
    if (!res.GOImpact) res.GOImpact = Template("GOImpact");
    if (!res.GOResourceFly) res.GOResourceFly = Template("GOResourceFly");
    eng.EndBuild();
}
