/*
 * Runs one slot of the board: its lock and price display, its purchase, the range test for the
 * plant on it, and the focus and glow highlights. The saved unlocked count and one shared unlock
 * timer decide the state of a slot. SetupData derives lock, price and effect from them, and OnBuy
 * changes them and calls SetupData again. While the timer runs, a routine keeps the remaining time
 * up to date.
 */
#include "gameplay/GridPlantController.h"

#include <algorithm>

#include "analytics/TrackingController.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/CloneMap.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "foundation/ToolHelper.h"
#include "gameplay/EllipseRange.h"
#include "gameplay/GameplayController.h"
#include "gameplay/MatchView.h"
#include "localization/Localization.h"
#include "gameplay/TutorialGate.h"

namespace {
using engine::Log;
constexpr const char* kTag = "[GridPlantController] ";

bool TrashStepCurrent() { return TutorialGate::StepIdContains("Trash"); }
}  // namespace

// Copies settings and references only. Runtime state such as InitSkeleton, the cached plant,
// subscriptions and coroutines starts fresh, so a clone makes its own subscription in its first
// SetupData. The copied references still name the source's objects until RemapReferences runs; a
// new object reference has to be added in both places.
GridPlantController::GridPlantController(const GridPlantController& o)
    : ComponentCore(o),
      engine::IPointerEnterHandler(o),
      GoFocus(o.GoFocus),
      GOSlotBGChapter1(o.GOSlotBGChapter1),
      GOSlotBGChapter23(o.GOSlotBGChapter23),
      PlantHolder(o.PlantHolder),
      TfToFlip(o.TfToFlip),
      PlantRange(o.PlantRange),
      ellipseRange(o.ellipseRange),
      ID(o.ID),
      IsTrash(o.IsTrash),
      GOLock(o.GOLock),
      TxtPrice(o.TxtPrice),
      IconGold(o.IconGold),
      IconGem(o.IconGem),
      ImgIcon(o.ImgIcon),
      SkeEffect(o.SkeEffect),
      GOTextOpenNow(o.GOTextOpenNow),
      GOTextTimeWait(o.GOTextTimeWait),
      TxtTimeLeft(o.TxtTimeLeft),
      TxtIndex(o.TxtIndex),
      BtnBuy(o.BtnBuy) {}

PlantController* GridPlantController::CurrentPlant() const {
    // Asked many times a frame: an empty slot looks again only after something below it changed.
    const engine::Object& o = GetObject();
    if (!currentPlant_ && o.ChildCount() > 0 && (!emptyChecked_ || emptyAt_ != o.SubtreeVersion())) {
        if (auto* found = o.GetComponentInChildren<PlantController>()) {
            currentPlant_ = found;
        } else {
            emptyChecked_ = true;
            emptyAt_ = o.SubtreeVersion();
        }
    }
    return currentPlant_.Get();
}

engine::Object* GridPlantController::Holder() const {
    if (auto* h = PlantHolder.Get()) return h;
    return ObjectPtr();
}

::UnlockType GridPlantController::UnlockTypeOf(double price) {
    // A price between 0 and 100, both excluded, is in gems: 50 means gems, 100 means gold. A price
    // of 0, also the fallback for an unknown slot, counts as gold.
    return price > 0 && price < 100 ? ::UnlockType::Gem : ::UnlockType::Gold;
}

std::string GridPlantController::FormatTimeLeft(int seconds) {
    if (seconds < 0) seconds = 0;
    // At most three units are shown, and seconds drop out from one day up: 90061 becomes " 1d 1h
    // 1m", 3661 becomes " 1h 1m 1s".
    const int d = seconds / 86400, h = seconds % 86400 / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    if (d > 0) return " " + std::to_string(d) + "d " + std::to_string(h) + "h " + std::to_string(m) + "m";
    if (h > 0) return " " + std::to_string(h) + "h " + std::to_string(m) + "m " + std::to_string(s) + "s";
    if (m > 0) return " " + std::to_string(m) + "m " + std::to_string(s) + "s";
    return " " + std::to_string(s) + "s";
}

void GridPlantController::PlayEffect(const char* name, bool loop) {
    if (auto* ske = SkeEffect.Get()) ske->SetAnimation(0, name, loop);
}

void GridPlantController::SetupData(int id) {
    auto* data = DataManager::Instance();
    auto* res = GamePlayResource::Instance();

    // One-time part: SetupData is called again after a purchase and when a slot gets ready, and
    // the subscription and the flip need no repeat.
    if (!InitSkeleton) {
        if (auto* ske = SkeEffect.Get())
            effectComplete_.s = ske->complete.Subscribe([this](const std::string& name) { OnEffectComplete(name); });
        InitSkeleton = true;
        const bool flip = res && res->FlipFlop;
        for (auto& t : TfToFlip)
            if (auto* o = t.Get()) o->SetLocalScale({flip ? -1.f : 1.f, 1, 0});
    }

    const int unlocked = data ? data->GD().SlotUnlockedCount : 0;
    const int timer = data ? data->TimeUnlockSlot() : DataManager::SlotUnlockIdle;
    ID = id;
    // With 4 slots unlocked, ids 0 to 3 are open, 4 can be bought and 5 upwards stay locked.
    Locked = id >= unlocked;
    CanBuy = id == unlocked;
    if (auto* b = BtnBuy.Get()) b->SetInteractable(id >= unlocked);
    if (auto* o = GOLock.Get()) o->SetActive(Locked);

    const int slots = int(SlotDatabase::SlotCount);
    if (id >= 0 && id < slots && res) {
        Price = res->PriceSlot[size_t(id)];
    } else {
        Log::Warning(std::string(kTag) + "no price for slot " + std::to_string(id) + "; price 0 used");
        Price = 0;
    }
    if (auto* t = TxtPrice.Get()) t->SetText(Tallwick::Tools::ToolHelper::FormatDouble(Price));
    if (auto* t = TxtIndex.Get()) t->SetText(std::to_string(ID + 1));

    if (res && id >= 0 && id < int(res->PlantRanges.size())) {
        PlantRange = res->PlantRanges[size_t(id)].Avail;
    } else {
        Log::Warning(std::string(kTag) + "no plant range for slot " + std::to_string(id) + "; it reaches nothing");
        PlantRange.clear();
    }

    UnlockType = UnlockTypeOf(Price);
    if (auto* img = ImgIcon.Get()) img->SetSprite(UnlockType == ::UnlockType::Gem ? IconGem : IconGold);

    // Has to follow the general lock setting above: the slot being unlocked still counts as
    // locked, but its countdown replaces the lock.
    if (CanBuy && timer > 0)
        if (auto* o = GOLock.Get()) o->SetActive(false);
    if (auto* o = GOTextOpenNow.Get()) o->SetActive(CanBuy && timer == DataManager::SlotUnlockReady);
    if (auto* o = GOTextTimeWait.Get()) o->SetActive(CanBuy && timer > 0);

    if (CanBuy) {
        if (timer > 0) {
            PlayEffect("buy", false);
            if (IsActiveAndEnabled()) RestartCoroutine(runTimerGird, IRunTimer());
        } else if (timer == DataManager::SlotUnlockPaid) {
            PlayEffect("open", false);
        } else if (timer == DataManager::SlotUnlockReady) {
            PlayEffect("done", false);
        }
    }

    // Only the newest call may leave a delayed step. The step goes through a handle, as the slot
    // can be gone by then, and reads the state anew. The delay gives an effect such as
    // "unlock_now" time to play before an opened slot hides its skeleton.
    effectDelay_.Kill();
    engine::Handle<GridPlantController> self(this);
    effectDelay_ = engine::Engine::Get().DelayCall(
        EffectDelay,
        [self] {
            GridPlantController* slot = self.Get();
            if (!slot) return;
            auto* d = DataManager::Instance();
            const int count = d ? d->GD().SlotUnlockedCount : 0;
            if (auto* ske = slot->SkeEffect.Get()) ske->SetVisible(slot->Locked);
            if (slot->ID >= count)
                if (auto* b = slot->BtnBuy.Get()) b->SetInteractable(true);
        },
        engine::TimeKind::Real, &GetObject());

    if (auto* gate = TutorialGate::Current()) gate->HideSlotHint();
}

void GridPlantController::OnEffectComplete(const std::string& name) {
    if (name == "buy") PlayEffect("cooldown", true);
    else if (name == "done") PlayEffect("done_idle", true);
}

// Refreshes the countdown text until the timer is no longer positive, then just ends; the ready
// look comes from another SetupData call.
engine::Routine GridPlantController::IRunTimer() {
    for (;;) {
        auto* data = DataManager::Instance();
        const int left = data ? data->TimeUnlockSlot() : 0;
        if (left <= 0) {
            isunlocking = false;
            co_return;
        }
        if (auto* t = TxtTimeLeft.Get()) t->SetText(FormatTimeLeft(left));
        isunlocking = true;
        co_await delayUpdate();
    }
}

// A tap on the next slot can open a popup, pay gems, start the wait or finish the unlock,
// depending on the timer. An idle gold slot goes to the popup and pays nothing here. A ready or
// paid slot is let through whatever the balance.
void GridPlantController::OnBuy() {
    if (auto* gate = TutorialGate::Current()) gate->HideSlotHint();
    if (TrashStepCurrent()) return;
    auto* data = DataManager::Instance();
    if (!data) {
        Log::Warning(std::string(kTag) + "OnBuy without DataManager; nothing bought");
        return;
    }
    GameData& gd = data->GD();
    auto* view = MatchView::Current();

    if (!CanBuy) {
        if (ID >= gd.SlotUnlockedCount)
            if (view) view->PostNotice(Localization::Format("UNLOCK_GRID", {gd.SlotUnlockedCount + 1}));
        return;
    }
    const int timer = data->TimeUnlockSlot();
    if (UnlockType == ::UnlockType::Gold && timer == DataManager::SlotUnlockIdle) {
        if (!(view && view->OpenSlotUnlock())) Log::Warning(std::string(kTag) + "no slot-unlock popup");
        return;
    }
    if (timer > 0) {
        if (gd.SlotUnlockedCount < 6) return;
        if (!(view && view->OpenSlotUnlock())) Log::Warning(std::string(kTag) + "no slot-unlock popup");
        return;
    }

    const bool settled = timer == DataManager::SlotUnlockReady || timer == DataManager::SlotUnlockPaid;
    if (UnlockType == ::UnlockType::Gold) {
        if (data->Gold() < Price && !settled) {
            if (view) view->PostNotice(Localization::Translate("ENOUGH_GOLD"));
            return;
        }
    } else if (Price > data->Gem() && !settled) {
        if (!(view && view->OpenGemShop())) Log::Warning(std::string(kTag) + "no shop popup");
        return;
    }

    // Idle gold slots have returned above, so an idle timer here means a gem slot, charged once
    // before its wait begins.
    if (timer == DataManager::SlotUnlockIdle) {
        const int paid = int(Price);
        data->SetGem(int(data->Gem() - Price));
        if (auto* track = TrackingController::Instance()) track->LogSpendGem("unlock_slot", paid);
    }

    int wait = 0;
    auto* res = GamePlayResource::Instance();
    if (res && ID >= 0 && ID < int(res->UnlockSlotCost.Time.size())) {
        wait = res->UnlockSlotCost.Time[size_t(ID)];
    } else {
        Log::Warning(std::string(kTag) + "no unlock time for slot " + std::to_string(ID) + "; unlocked at once");
    }
    // A gem slot with a wait of 600 starts the timer and stays locked; a later tap, with the timer
    // ready, reaches the other branch. Without a wait the slot opens at once.
    if (wait > 0 && timer == DataManager::SlotUnlockIdle) {
        data->SetTimeUnlockSlot(wait);
        SetupData(ID);
    } else {
        ++gd.SlotUnlockedCount;
        // The timer is shared by the board, so it must be idle again before SetupData reads it and
        // before the next slot uses it.
        data->SetTimeUnlockSlot(DataManager::SlotUnlockIdle);
        PlayEffect("unlock_now", false);
        SetupData(ID);
    }
    // After an unlock the count is the index of the following slot, which becomes buyable without
    // its own SetupData. If just the wait began, it is this slot's index and nothing changes.
    if (gd.SlotUnlockedCount <= 11)
        if (auto* g = GameplayController::Instance();
            g && gd.SlotUnlockedCount >= 0 && gd.SlotUnlockedCount < int(g->GridPlants.size()))
            if (auto* next = g->GridPlants[size_t(gd.SlotUnlockedCount)]) next->CanBuy = true;
}

void GridPlantController::ShowGlow(bool show) {
    if (!GlowTile) {
        if (!show) return;
        auto* res = GamePlayResource::Instance();
        if (!res || !res->GOGlowTileUI) {
            Log::Warning(std::string(kTag) + "no glow template; slot " + std::to_string(ID) + " does not glow");
            return;
        }
        engine::Object* glow = engine::Engine::Get().Instantiate(*res->GOGlowTileUI, &GetObject());
        glow->SetLocalPosition({0, 0, 0});
        glow->SetLocalScale({1, 1, 1});
        glow->SetSiblingIndex(1);
        GlowTile = glow;
    }
    GlowTile->SetActive(show);
}

bool GridPlantController::IsInPlantRange(int waypoint) const {
    return std::find(PlantRange.begin(), PlantRange.end(), waypoint) != PlantRange.end();
}

bool GridPlantController::IsInRange(const EnemyController* e) const {
    if (!e) return false;
    EllipseRange* range = ellipseRange.Get();
    // Without an ellipse the enemy's waypoint is looked up in PlantRange; with one, the enemy's
    // attack pivot, or its own position if it has none, must lie inside.
    if (!range) return IsInPlantRange(e->CurrentWaypoint);
    const engine::Object* pivot = e->pivotAttack.Get();
    return range->Contains(pivot ? pivot->Position() : e->GetObject().Position());
}

void GridPlantController::StartSuggetion() {
    StopOneCoroutine(focusCoroutine);
    if (!IsActiveAndEnabled()) return;
    focusCoroutine = StartCoroutine(IFocus());
}

engine::Routine GridPlantController::IFocus() {
    if (auto* o = GoFocus.Get()) o->SetActive(true);
    co_await engine::WaitGameSeconds(FocusSeconds);
    if (auto* o = GoFocus.Get()) o->SetActive(false);
}

void GridPlantController::StopSuggetion() {
    // A routine that ended has already switched the focus off. One stopped midway does not reach
    // that step, so it is done here.
    if (!focusCoroutine.IsRunning()) return;
    StopOneCoroutine(focusCoroutine);
    focusCoroutine = {};
    if (auto* o = GoFocus.Get()) o->SetActive(false);
}

void GridPlantController::OnPointerEnter(const engine::PointerEventData&) {
    auto* g = GameplayController::Instance();
    // During a merge CurrentGridPlant keeps its value, and this handler does not put a trash slot
    // there.
    if (!g || g->mergePartnerFlying || g->MergingAuto || IsTrash) return;
    g->CurrentGridPlant = this;
}

void GridPlantController::OnDestroy() {
    // Both callbacks refer to this slot, so they end with it.
    effectComplete_.s.Reset();
    effectDelay_.Kill();
}

void GridPlantController::RemapReferences(const engine::CloneMap& map) {
    // Empty handles stay empty; the others move from the source's objects to those of the clone.
    auto remap = [&](auto& h) {
        if (auto* p = h.Get()) h = map.Remap(p);
    };
    remap(GoFocus);
    remap(GOSlotBGChapter1);
    remap(GOSlotBGChapter23);
    remap(PlantHolder);
    remap(ellipseRange);
    for (auto& t : TfToFlip) remap(t);
    remap(GOLock);
    remap(TxtPrice);
    remap(ImgIcon);
    remap(SkeEffect);
    remap(GOTextOpenNow);
    remap(GOTextTimeWait);
    remap(TxtTimeLeft);
    remap(TxtIndex);
    remap(BtnBuy);
}
