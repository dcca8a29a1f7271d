/*
 * Shows one skill's level, value and upgrade price, and sells the next level for gems. SetUp ties
 * the popup to a tile and calls SetState, which chooses the visible group and has ShowValues work
 * out level, num1, num2 and price. Upgrade charges and stores those cached numbers instead of
 * working them out again, then calls SetState to bring them up to date. If the record changes
 * elsewhere, SetState has to run before the next purchase.
 */
#include "ui/popups/SkillUpgrade.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <climits>
#include <functional>
#include <string>

#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/SkillGame.h"
#include "data/SkillInfor.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SkeletonGraphic.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "ui/SkillElement.h"
#include "localization/Localization.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ShopPanel.h"

using engine::Log;

SkillGame* SkillUpgrade::skillGame() const { return skillElement ? skillElement->skillGame() : nullptr; }
SkillInfor* SkillUpgrade::skillInfor() const { return skillElement ? skillElement->skillInfor() : nullptr; }

std::string SkillUpgrade::Numeral(float value, const std::string& unit) {
    return (value >= 0 ? "+" : "") + Localization::FloatText(value) + unit;
}

void SkillUpgrade::BindButtons() {
    // Old subscriptions go first; otherwise a second SetUp would make one click run Upgrade twice.
    clicks_.Clear();
    auto bind = [this](const engine::Handle<ScaleButton>& b, std::function<void()> fn) {
        if (auto* inner = b ? b->GetObject().GetComponent<engine::Button>() : nullptr)
            clicks_.Add(inner->OnClick().Subscribe(std::move(fn)));
    };
    bind(btnUpgrade, [this] { Upgrade(); });
    bind(btnBack, [this] { Back(); });
}

void SkillUpgrade::SetUp(SkillElement* element) {
    BindButtons();
    skillElement = element;
    auto* s = skillInfor();
    if (!s || !skillGame()) {
        Log::Warning("[SkillUpgrade] no skill record or table entry; nothing shown");
        // Passing Lock hides the state groups, and SetState returns before ShowValues, which reads
        // the record and the table entry without a check.
        SetState(StateSkill::Lock);
        return;
    }
    if (icon && element->iconUnlock) icon->SetSprite(element->iconUnlock->Sprite());
    SetState(s->stateSkill);
}

void SkillUpgrade::ShowValues(bool max) {
    auto* s = skillInfor();
    auto* g = skillGame();
    level = s->level;
    // The value grows by Raises per level from level 1: a first value of 5 with raises of 2 gives
    // 9 at level 3, and num2 becomes 11.
    num1 = g->ValueLevel1 + g->Raises * float(level - 1);
    // The description gets the size of the value without its sign; the numerals below keep the
    // sign.
    if (txtDes) txtDes->SetText(Localization::FormatText(g->Description, {std::fabs(num1)}));
    if (txtLevel) txtLevel->SetText(Localization::Format("LEVEL", {level}));
    if (max) {
        if (txtMaxStat) txtMaxStat->SetText(Numeral(num1, g->Unit));
        if (txtPrice) txtPrice->SetText("");
        if (btnUpgrade) btnUpgrade->SetInteractable(false);
        return;
    }
    num2 = num1 + g->Raises;
    if (txtNumeral1) txtNumeral1->SetText(Numeral(num1, g->Unit));
    if (txtNumeral2) txtNumeral2->SetText(Numeral(num2, g->Unit));
    // Level 1 pays FirstGemUpgrade and each level after it adds NextGemUpgrade: 100 and 50 give
    // 200 at level 3. The sum is made in long long and then clamped, so a large table entry cannot
    // overflow the int price.
    const long long p = (long long)g->FirstGemUpgrade + (long long)(level - 1) * g->NextGemUpgrade;
    price = int(std::clamp<long long>(p, 0, INT_MAX));
    if (txtPrice) txtPrice->SetText(std::to_string(price));
    if (btnUpgrade) btnUpgrade->SetInteractable(true);
}

void SkillUpgrade::SetState(StateSkill state) {
    _state = state;
    // The groups go off first, so each branch below turns on just its own; Lock and TurnOnToUnlock
    // leave them hidden.
    for (auto* o : {Unlock.Get(), maxBtn.Get(), gemBtn.Get()})
        if (o) o->SetActive(false);
    if (txtMaxStat) txtMaxStat->GetObject().SetActive(false);
    if (txtLock) txtLock->GetObject().SetActive(false);
    if (!skillInfor() || !skillGame()) return;
    if (state == StateSkill::MaxLevel) {
        if (maxBtn) maxBtn->SetActive(true);
        if (txtMaxStat) txtMaxStat->GetObject().SetActive(true);
        ShowValues(true);
    } else if (state == StateSkill::Unlock) {
        if (Unlock) Unlock->SetActive(true);
        if (gemBtn) gemBtn->SetActive(true);
        ShowValues(false);
    }
}

void SkillUpgrade::Upgrade() {
    auto* s = skillInfor();
    auto* g = skillGame();
    auto* d = DataManager::Instance();
    // A popup at MaxLevel or Lock stops here, so price and num2 are used only after
    // ShowValues(false) has set them.
    if (!s || !g || !d || _state != StateSkill::Unlock) return;
    if (d->Gem() < price) {
        auto* ui = UIController::Instance();
        if (ui && ui->ShopPanel) ui->ShopPanel->OnGemShop();
        return;
    }
    d->SetGem(d->Gem() - price);
    if (effect) effect->SetAnimation(0, "start", false);
    // Value and level are written before the message goes out, so a listener that reads the record
    // finds the new ones.
    s->value = num2;
    s->level = level + 1;
    if (auto* bus = MessageManager::Instance()) bus->SendMessage(Message(QelMessageType::OnUpgradeSkill, {s->id}));
    // With LevelMax 5, buying from level 4 reaches 5 and switches the popup to its maximum layout.
    const StateSkill next = level + 1 >= g->LevelMax ? StateSkill::MaxLevel : StateSkill::Unlock;
    s->stateSkill = next;
    SetState(next);
    if (auto* ui = UIController::Instance()) ui->CreateValueToSkill.Invoke();
    const std::string stage = "sg" + std::to_string(d->CurrentStage() + 1);
    FirebaseEvent::LogEventUpgradeSkill("skill" + skillElement->skillName, stage);
    if (auto* t = RovaTracking::Instance()) t->SpendGem(d->CurrentStage() + 1, "Skill", price);
}

void SkillUpgrade::Back() {
    if (Anim && Anim->Play("Disappear")) return;
    DestroyPopup();  // no animation to end it
}

void SkillUpgrade::DestroyPopup() { GetObject().Destroy(); }

void SkillUpgrade::OnEnable() {
    if (Anim) Anim->Play("Appear");
    if (btnUpgrade) posButtonUpgrade = btnUpgrade->GetObject().Position();
}

void SkillUpgrade::RemapReferences(const engine::CloneMap& map) {
    ComponentCore::RemapReferences(map);
    // A copy starts with handles to the template's parts, and each is pointed at the copy's
    // matching part. A new handle field needs a line here too, or the copy would go on driving the
    // template's widget. Empty handles are left alone.
    auto remap = [&](auto& h) {
        if (auto* p = h.Get()) h = map.Remap(p);
    };
    remap(Anim);
    remap(icon);
    remap(txtLevel);
    remap(txtDes);
    remap(txtLock);
    remap(txtNumeral1);
    remap(txtNumeral2);
    remap(txtMaxStat);
    remap(txtPrice);
    remap(Unlock);
    remap(maxBtn);
    remap(gemBtn);
    remap(btnUpgrade);
    remap(btnBack);
    remap(effect);
}
