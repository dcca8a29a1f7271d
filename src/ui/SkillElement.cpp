/*
 * Shows one skill's lock state and level, opens its upgrade popup and applies the side effects of
 * an upgrade. The saved record and the table entry are both found through position, so the tile
 * does little until that is set. SetUp draws the state, and while the tile is enabled an upgrade
 * message reaches Handle, which refreshes the level and, for two particular skills, changes lab
 * timers or a saved preference.
 */
#include "ui/SkillElement.h"

#include <algorithm>
#include <cmath>
#include <climits>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/SkillGame.h"
#include "data/SkillInfor.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "ui/popups/SkillUpgrade.h"
#include "localization/Localization.h"

using engine::Log;

SkillInfor* SkillElement::skillInfor() const {
    auto* d = DataManager::Instance();
    if (!d || position < 0) return nullptr;
    auto& list = d->GD().skillInfor;
    return position < int(list.size()) ? &list[size_t(position)] : nullptr;
}

// Bounded by the table's own size, so a skill may have a saved record and still no table entry;
// callers test each separately.
SkillGame* SkillElement::skillGame() const {
    auto* r = GamePlayResource::Instance();
    if (!r || position < 0) return nullptr;
    return position < int(r->SkillGames.size()) ? &r->SkillGames[size_t(position)] : nullptr;
}

// The key numbers do not follow the id order (100001 gives 7, 100004 gives 1), so they cannot be
// computed from the id.
std::string SkillElement::DescriptionKey(int skillId) {
    switch (skillId) {
        case 100001: return "DES_SKILL_7";
        case 100002: return "DES_SKILL_5";
        case 100003: return "DES_SKILL_6";
        case 100004: return "DES_SKILL_1";
        case 100005: return "DES_SKILL_4";
        case 100006: return "DES_SKILL_2";
        case 100007: return "DES_SKILL_8";
        case 100008: return "DES_SKILL_9";
        case 100009: return "DES_SKILL_3";
        default: return {};
    }
}

void SkillElement::ChangeTextLevelSkill() {
    auto* s = skillInfor();
    if (txtLevelSkill && s) txtLevelSkill->SetText(Localization::Format("LEVEL", {s->level}));
}

void SkillElement::SetUp() {
    ChangeTextLevelSkill();
    auto* s = skillInfor();
    if (!s) return;
    auto show = [](engine::Handle<engine::Image>& img, bool on) {
        if (img) img->GetObject().SetActive(on);
    };
    switch (s->stateSkill) {
        case StateSkill::Lock:
            show(iconLock, true);
            if (iconLock) iconLock->SetColor(engine::Color{LockGrey, LockGrey, LockGrey, 1});
            show(iconUnlock, false);
            break;
        case StateSkill::TurnOnToUnlock:
            show(iconLock, true);
            // White removes the LockGrey tint that an earlier Lock state may have left.
            if (iconLock) iconLock->SetColor(engine::Color::White());
            break;
        case StateSkill::Unlock:
        case StateSkill::MaxLevel:
            show(iconUnlock, true);
            show(iconLock, false);
            break;
    }
}

void SkillElement::OpenUpgradePopup() {
    auto* game = skillGame();
    if (!game) {
        Log::Warning("[SkillElement] skill " + std::to_string(id) + " has no table entry; no upgrade popup");
        return;
    }
    // This overwrites the description in the shared table entry, so the text is in place before
    // the popup's SetUp runs.
    if (const std::string key = DescriptionKey(id); !key.empty()) game->Description = Localization::Translate(key);
    if (!skillUpgradePrefab) {
        Log::Warning("[SkillElement] no upgrade popup template");
        return;
    }
    engine::Object* obj = engine::Engine::Get().Instantiate(*skillUpgradePrefab, popup.Get());
    if (obj) obj->SetActive(true);
    if (auto* up = obj ? obj->GetComponent<SkillUpgrade>() : nullptr) up->SetUp(this);
    else Log::Warning("[SkillElement] the upgrade template has no SkillUpgrade");
}

void SkillElement::EnableEffet() {
    if (effect) effect->SetAnimation(0, "start", false);
}

// Changes only the record; the icons follow at the next SetUp.
void SkillElement::TurnLock() {
    if (auto* s = skillInfor()) s->stateSkill = StateSkill::Lock;
}

void SkillElement::OnPointerClick(const engine::PointerEventData&) {
    auto* s = skillInfor();
    if (s && (s->stateSkill == StateSkill::Unlock || s->stateSkill == StateSkill::MaxLevel)) OpenUpgradePopup();
}

void SkillElement::OnEnable() {
    if (auto* bus = MessageManager::Instance()) bus_ = bus->Subscribe(QelMessageType::OnUpgradeSkill, this);
}

void SkillElement::OnDisable() { bus_.Reset(); }

void SkillElement::Handle(const Message& message) {
    if (message.type != QelMessageType::OnUpgradeSkill) return;
    // Runs before the id test, so a message about another skill also refreshes this level text.
    ChangeTextLevelSkill();
    const int* sent = message.DataAt<int>(0);
    auto* s = skillInfor();
    auto* game = skillGame();
    if (!sent || *sent != id || !s) return;
    if (id == LabSkillId && game) {
        const float x = s->level == 1 ? game->ValueLevel1 : game->Raises;
        // NaN, infinity and huge values must not reach the integer cast below, whose result would
        // be undefined.
        if (!std::isfinite(x) || std::fabs(x) > 1e6f) {
            Log::Warning("[SkillElement] lab skill value unusable; running research unchanged");
        } else if (auto* d = DataManager::Instance()) {
            // Drops the fraction before multiplying: -2.5 becomes -2 and adds -120. long long
            // keeps the sum exact until it is clamped to int.
            const long long add = (long long)std::trunc(x) * 60;
            for (auto* line : {&d->GD().LabResearch.Auto, &d->GD().LabResearch.Manual}) {
                if (line->State == LabResearchState::Cooldown)
                    line->Time = int(std::clamp<long long>(line->Time + add, INT_MIN, INT_MAX));
                // Example: 90 left with -120 added gives -30, which becomes 0.
                if (line->Time < 0) line->Time = 0;
            }
        }
    }
    if (id == DroneSkillId && s->level == 1) engine::Prefs::SetInt("RANDOM_DRONE", 0);
}
