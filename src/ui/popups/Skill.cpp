/*
 * Runs the draw that unlocks a skill. The button handlers pass a completion callback to
 * StartGatChaUnlockNewSkill, which picks a locked position and starts the StartGatCha coroutine;
 * that one runs the highlight, writes the unlocked record, calls the callback, then moves
 * indexUnlockSkill on and refreshes the buttons and tiles. SetUpData has to come before a draw,
 * because listIndex holds positions in the sorted skillElements. The highlight has no state of its
 * own: it changes stateSkill in the saved records and calls SetUp on the tiles.
 */
#include "ui/popups/Skill.h"

#include <algorithm>

#include "analytics/FirebaseEvent.h"
#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/SkillGame.h"
#include "data/SkillInfor.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "gameplay/GameplayController.h"
#include "ui/SkillElement.h"
#include "ui/popups/SkillUpgrade.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"
#include "ui/ScaleButton.h"
#include "ui/UIController.h"
#include "ui/popups/ShopPanel.h"

using engine::Log;

namespace {

constexpr const char* kTag = "[Skill] ";

void SetShown(const engine::Handle<ScaleButton>& b, bool on) {
    if (b) b->GetObject().SetActive(on);
}
void SetInteractable(const engine::Handle<ScaleButton>& b, bool on) {
    if (b) b->SetInteractable(on);
}

}  // namespace

std::vector<int> Skill::Weights() {
    std::vector<int> out;
    if (auto* d = DataManager::Instance())
        for (const auto& s : d->GD().skillInfor) out.push_back(std::max(0, s.percentUnlock));
    return out;
}

// A position outside the saved list reads as 0, the same level as a skill not drawn yet.
int Skill::LevelAt(int position) {
    auto* d = DataManager::Instance();
    if (!d || position < 0 || position >= int(d->GD().skillInfor.size())) return 0;
    return d->GD().skillInfor[size_t(position)].level;
}

void Skill::SetUpData() {
    auto* d = DataManager::Instance();
    // Both lists are rebuilt from nothing, so a second set-up leaves no tile in them twice.
    CallBack.clear();
    SetUpElementCallBack.clear();
    for (size_t i = 0; i < skillElements.size(); ++i) {
        SkillElement* e = skillElements[i];
        if (!e) continue;
        // Icons pair with tiles by scene order, so they are assigned before the sort below changes
        // the order of skillElements.
        if (e->iconUnlock && i < iconSkill.size()) e->iconUnlock->SetSprite(iconSkill[i]);
        SetUpElementCallBack.push_back(e);
        e->position = -1;
        if (d) {
            const auto& list = d->GD().skillInfor;
            auto it = std::find_if(list.begin(), list.end(), [e](const SkillInfor& s) { return s.id == e->id; });
            if (it != list.end()) e->position = int(it - list.begin());
        }
        if (e->position < 0) Log::Warning(std::string(kTag) + "no saved record for skill " + std::to_string(e->id));
    }
    // Null tiles go before the sort, since the comparison and the loops after it dereference each
    // entry.
    skillElements.erase(std::remove(skillElements.begin(), skillElements.end(), nullptr), skillElements.end());
    // Tiles without a table entry sort last, and equal ones keep their scene order.
    std::stable_sort(skillElements.begin(), skillElements.end(), [](SkillElement* a, SkillElement* b) {
        auto* ga = a->skillGame();
        auto* gb = b->skillGame();
        return (ga ? ga->IndexUnlock : INT32_MAX) < (gb ? gb->IndexUnlock : INT32_MAX);
    });
    for (auto* e : skillElements) {
        // Sending each tile to the end in turn leaves the siblings in sorted order.
        e->GetObject().SetAsLastSibling();
        e->SetUp();
        if (auto* s = e->skillInfor(); s && (s->stateSkill == StateSkill::Lock || s->stateSkill == StateSkill::TurnOnToUnlock))
            CallBack.push_back(e);
    }
    listIndex.clear();
    listIndex.reserve(10);
    SetListIndexForGatcha();
}

// Positions are collected in ascending order, so the front of listIndex is the lowest locked one,
// which the free draw takes.
void Skill::SetListIndexForGatcha() {
    listIndex.clear();
    for (size_t i = 0; i < skillElements.size(); ++i)
        if (auto* s = skillElements[i]->skillInfor();
            s && (s->stateSkill == StateSkill::Lock || s->stateSkill == StateSkill::TurnOnToUnlock))
            listIndex.push_back(int(i));
}

void Skill::SetPrice(int price) {
    gemUnlockNewSkill = price;
    if (txtGemUnlock) txtGemUnlock->SetText(price == 0 ? "" : std::to_string(price));
}

void Skill::CheckAndUpdateButtonUnLock() {
    auto* d = DataManager::Instance();
    if (!d) return;
    GameData& gd = d->GD();
    SetShown(btnUnlockFree, gd.indexUnlockSkill == 0);
    SetShown(btnUnlock, gd.indexUnlockSkill != 0);
    auto first = std::find_if(gd.skillInfor.begin(), gd.skillInfor.end(), [](const SkillInfor& s) { return s.level == 0; });
    // With no record left at level 0 there is nothing to sell, so the paid button goes and the
    // price is cleared.
    if (first == gd.skillInfor.end()) {
        SetShown(btnUnlock, false);
        SetInteractable(btnUnlock, false);
        SetPrice(0);
        return;
    }
    first->stateSkill = StateSkill::Lock;
    SetInteractable(btnUnlock, true);
    const auto* res = GamePlayResource::Instance();
    const std::vector<int> empty;
    const auto& prices = res ? res->NeedGem.GemUnlockSkill : empty;
    const int i = gd.indexUnlockSkill;
    // The price is looked up by indexUnlockSkill: at 2 the third entry applies. A negative entry
    // counts as 0.
    if (i >= 0 && i < int(prices.size())) {
        SetPrice(std::max(0, prices[size_t(i)]));
    } else {
        // Past the table: the last price holds for every later draw.
        const int fallback = prices.empty() ? 0 : std::max(0, prices.back());
        Log::Warning(std::string(kTag) + "no draw price at " + std::to_string(i) + "; " + std::to_string(fallback) +
                     " gems used");
        SetPrice(fallback);
    }
}

void Skill::OnEnable() {
    SetListIndexForGatcha();
    CheckAndUpdateButtonUnLock();
    InvokeSetUp();
}

void Skill::OnOpen() {
    if (Anim) Anim->Play("Appear");
    auto* d = DataManager::Instance();
    if (d && d->onNotiBtnSkill()) d->SetOnNotiBtnSkill(false);
    PanelUIController::OnOpen();
    if (d) d->GD().DoneSkillTut = true;
}

void Skill::OnClose() {
    PanelUIController::OnClose();
    if (Anim) Anim->Play("Disappear");
}

void Skill::UnlockNewSkill() {
    auto* d = DataManager::Instance();
    // A second draw during a run would restart the coroutine midway, so it is refused here.
    if (!d || Drawing()) return;
    if (d->Gem() < gemUnlockNewSkill) {
        // The button stays off until CheckAndUpdateButtonUnLock runs again, as it does in
        // OnEnable.
        SetInteractable(btnUnlock, false);
        auto* ui = UIController::Instance();
        if (ui && ui->ShopPanel) ui->ShopPanel->OnGemShop();
        return;
    }
    // The gems are taken when the coroutine reaches this callback, after the record is unlocked
    // but before the next price is set, so the amount is still the price of this draw.
    StartGatChaUnlockNewSkill(false, [this] {
        if (auto* dm = DataManager::Instance()) dm->SetGem(dm->Gem() - gemUnlockNewSkill);
    });
}

void Skill::UnLockFreeNewSkill() {
    if (Drawing()) return;
    StartGatChaUnlockNewSkill(true, [] {
        if (auto* gate = TutorialGate::Current()) gate->OnSkillDrawEnded();
    });
}

void Skill::StartGatChaUnlockNewSkill(bool onFree, std::function<void()> completeCallBack) {
    if (listIndex.empty()) {
        Log::Warning(std::string(kTag) + "no locked skill left to draw");
        return;
    }
    // The close button is off for the length of the run; StartGatCha turns it on again both on its
    // early exit and after the unlock.
    SetInteractable(btnClose, false);
    SetInteractable(btnUnlock, false);
    SetInteractable(btnUnlockFree, false);
    // The free draw has a fixed result, the lowest locked position; a paid draw goes through the
    // weights.
    choosenIndexGatcha = onFree ? listIndex.front() : ChoosenIndexSkill(listIndex, true);
    if (!IsActiveAndEnabled()) {
        Log::Warning(std::string(kTag) + "popup inactive: the draw does not run");
        // No coroutine will start, so the close button has to come back here.
        SetInteractable(btnClose, true);
        return;
    }
    RestartCoroutine(runGatCha, StartGatCha(ListIndexJump(), std::move(completeCallBack), onFree));
}

// With weights 10, 20, 30 and list 0, 1, 2, a roll up to 10 gives 0 and 11 to 30 gives 1. Position
// 2 has the window 21 to 50, but the earlier entry wins the overlap, so it gets 31 to 50; a roll
// of 51 or more gives -1.
int Skill::PickByWindow(const std::vector<int>& list, const std::vector<int>& weights, int r) {
    // A position outside the table weighs 0, which keeps the look at p - 1 in range.
    auto w = [&](int p) { return p >= 0 && p < int(weights.size()) ? weights[size_t(p)] : 0; };
    if (list.empty()) return -1;
    // Once position 0 is unlocked its weight is 0, and a roll of 1 or more passes this line.
    if (r <= w(0)) return list.front();
    for (size_t k = 1; k < list.size(); ++k) {
        const int p = list[k];
        const long long low = (long long)w(p - 1) + 1, high = (long long)w(p - 1) + w(p);
        if (r >= low && r <= high) return p;
    }
    return -1;
}

int Skill::ChoosenIndexSkill(const std::vector<int>& list, bool onChooseNewSkill) const {
    if (list.empty()) return -1;
    // Past this line the list has at least two entries, which the direct reads of list[0] and
    // list[1] below rely on.
    if (list.size() < 2) return list.front();
    auto uniform = [&] { return list[size_t(engine::Random::Range(0, int(list.size())))]; };
    // The highlight run asks with false: its tiles are for show, so the weights play no part.
    if (!onChooseNewSkill) return uniform();
    auto* d = DataManager::Instance();
    const int drawNo = d ? d->GD().indexUnlockSkill : 0;
    if (drawNo == 3 || drawNo == 4) {
        const int l1 = LevelAt(1), l2 = LevelAt(2);
        if (drawNo == 3 && l1 == 0 && l2 == 0) return list[size_t(engine::Random::Range(0, 2))];
        if (l1 == 0 && l2 >= 1) return list[0];
        if (l1 >= 1 && l2 == 0) return list[1];
    }
    auto* g = GameplayController::Instance();
    const int s = g ? int(g->ListPercentUnlock.size()) : 0;
    // Every locked skill weighs 0: no roll from an empty range, an even pick instead.
    if (s <= 0) return uniform();
    // The roll's upper end is the size of ListPercentUnlock, while the windows come from the saved
    // weights. A roll that no window holds turns into an even pick, so the result is still an
    // entry of the list.
    const int picked = PickByWindow(list, Weights(), engine::Random::RangeInclusive(1, s));
    return picked >= 0 ? picked : uniform();
}

// Each step leaves out the pick just made, so the run never names the same position twice in a
// row: with 2, 5 and 7 locked and 5 picked, the next comes from 2 and 7. With a single locked
// position nothing is left after the first pick, and the run has one entry.
std::vector<int> Skill::ListIndexJump() const {
    std::vector<int> run;
    std::vector<int> candidates = listIndex;
    for (int i = 0; i < countJump && !candidates.empty(); ++i) {
        const int pick = ChoosenIndexSkill(candidates, false);
        run.push_back(pick);
        candidates = listIndex;
        candidates.erase(std::remove(candidates.begin(), candidates.end(), pick), candidates.end());
    }
    return run;
}

void Skill::InvokeCallBack() {
    // The loop walks a copy, so a change to CallBack during TurnLock could not upset the
    // iteration.
    for (auto* e : std::vector<SkillElement*>(CallBack)) e->TurnLock();
}

void Skill::InvokeSetUp() {
    for (auto* e : std::vector<SkillElement*>(SetUpElementCallBack)) e->SetUp();
}

// The list and the callback are taken by value because the coroutine goes on after its caller has
// returned.
engine::Routine Skill::StartGatCha(std::vector<int> listJump, std::function<void()> completeCallBack, bool /*onFree*/) {
    // Kept in a local, so a later write to choosenIndexGatcha cannot move a draw that is under
    // way.
    const int chosen = choosenIndexGatcha;
    if (chosen < 0 || chosen >= int(skillElements.size())) {
        Log::Warning(std::string(kTag) + "drawn position " + std::to_string(chosen) + " has no tile");
        SetInteractable(btnClose, true);
        co_return;
    }
    SkillElement* tile = skillElements[size_t(chosen)];
    // A run of fewer than two entries, as when one locked tile is left, skips the highlight and
    // unlocks at once.
    if (listJump.size() >= 2) {
        // The loop takes one step more than the list has, and that last step lights the drawn
        // tile. Waits grow by 0.01 s: ten jumps make eleven steps of 0.01 to 0.11 s, 0.66 s
        // together.
        for (size_t i = 0; i <= listJump.size(); ++i) {
            // The tiles are locked again before the next one is lit, so the highlight moves on
            // instead of piling up.
            InvokeCallBack();
            SkillElement* lit = i < listJump.size() && listJump[i] >= 0 && listJump[i] < int(skillElements.size())
                                    ? skillElements[size_t(listJump[i])]
                                    : tile;
            if (auto* s = lit->skillInfor()) s->stateSkill = StateSkill::TurnOnToUnlock;
            InvokeSetUp();
            co_await engine::WaitRealSeconds(double(i + 1) * 0.01);
        }
    }
    // The drawn tile must leave CallBack first, or the call below and those of later draws would
    // lock it again.
    CallBack.erase(std::remove(CallBack.begin(), CallBack.end(), tile), CallBack.end());
    InvokeCallBack();
    tile->EnableEffet();
    SetUpSkillWhenUnlockComplete(chosen);
    if (completeCallBack) completeCallBack();
    co_await engine::NextFrame();

    SetInteractable(btnClose, true);
    auto* d = DataManager::Instance();
    // The index moves on here, but gemUnlockNewSkill keeps this draw's price until
    // CheckAndUpdateButtonUnLock runs below, so the tracking call still reports the right amount.
    if (d) ++d->GD().indexUnlockSkill;
    if (auto* ui = UIController::Instance()) ui->CreateValueToSkill.Invoke();
    const int stage = d ? d->CurrentStage() + 1 : 1;
    std::string described;
    if (auto* g = tile->skillGame(); g && tile->skillInfor())
        described = Localization::FormatText(g->Description, {tile->skillInfor()->value});
    FirebaseEvent::LogEventUnlockSkill("skill" + tile->skillName, described, "sg" + std::to_string(stage));
    // Every draw is reported, the free one at its price (0).
    if (auto* t = RovaTracking::Instance()) t->SpendGem(stage, "Skill", gemUnlockNewSkill);
    co_await engine::NextFrame();

    // This can put a record back to Lock, so it runs before listIndex is rebuilt from the record
    // states.
    CheckAndUpdateButtonUnLock();
    SetListIndexForGatcha();
    InvokeSetUp();
}

void Skill::SetUpSkillWhenUnlockComplete(int index) {
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!d || index < 0 || index >= int(d->GD().skillInfor.size())) {
        Log::Warning(std::string(kTag) + "no saved skill at " + std::to_string(index));
        return;
    }
    SkillInfor& s = d->GD().skillInfor[size_t(index)];
    s.level = 1;
    s.stateSkill = StateSkill::Unlock;
    // A weight of 0 takes the skill out of later weighted draws; it is cleared before
    // SetListPercentUnlockSkill runs below.
    s.percentUnlock = 0;
    if (res && index < int(res->SkillGames.size())) s.value = res->SkillGames[size_t(index)].ValueLevel1;
    else Log::Warning(std::string(kTag) + "no table entry at " + std::to_string(index) + "; value kept");
    if (auto* bus = MessageManager::Instance()) bus->SendMessage(Message(QelMessageType::OnUpgradeSkill, {s.id}));
    if (auto* g = GameplayController::Instance()) g->SetListPercentUnlockSkill();
}

// Also stores the tile it finds in skillTut, which OpenUpgradePopupForTut needs. When no tile is
// in the Unlock state it returns null and leaves skillTut as it was.
engine::Object* Skill::SkillElementTut() {
    for (auto* e : skillElements)
        if (auto* s = e->skillInfor(); s && s->stateSkill == StateSkill::Unlock) {
            skillTut = e;
            return &e->GetObject();
        }
    return nullptr;
}

void Skill::OpenUpgradePopupForTut() {
    if (skillTut) skillTut->OpenUpgradePopup();
}
