/*
 * Turns booster uses into steps on a strip; the count lives in GameData and the strip draws it.
 * Start() subscribes to the class-wide hooks and then hides the object, and an open request picks
 * the kind that later SetPoint calls raise. A raise goes through Read() to GetPoint(), then either
 * animates the fill and ends in CallBack(), or pays at once on the fifth step. On the animated
 * path a full strip closes, pays, empties its counter and, if it was showing, reopens, spread over
 * two delayed calls.
 */
#include "ui/Progressbar.h"

#include <string>
#include <utility>

#include "analytics/RovaTracking.h"
#include "data/DataManager.h"
#include "data/GameData.h"
#include "data/GamePlayResource.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Text.h"
#include "engine/TweenManager.h"
#include "ui/UIController.h"

using engine::Log;
using engine::Vec3;

namespace {
// Points into the record itself, so GetPoint() writes the new count straight back; null means the
// kind has no counter.
int* CounterOf(GameData& gd, TypeBooster type) {
    switch (type) {
        case TypeBooster::OnAngry: return &gd.buyAngry;
        case TypeBooster::OnDouble: return &gd.buyDouble;
        case TypeBooster::OnFastGen: return &gd.buyFastGen;
        case TypeBooster::OnAutoMerge: return &gd.buyAutoMerge;
        case TypeBooster::OnFairy: return &gd.buyFairy;
        case TypeBooster::OnGolden: return &gd.buyGolden;
        case TypeBooster::unset: break;
    }
    return nullptr;
}
}  // namespace

int Progressbar::GetPoint(GameData& gd, TypeBooster type, int raise, bool isCheck) {
    int* counter = CounterOf(gd, type);
    if (!counter) return 0;
    const int v = *counter + raise;
    // With raise 1, a count of 4 gives 5, and 5 gives 6, which wraps to 1. With isCheck and raise
    // 0, a 5 becomes 0 while a 3 stays 3, so resetting a counter that is not full changes nothing.
    const int next = isCheck ? (v > 4 ? 0 : v) : (v < 6 ? v : 1);
    *counter = next;
    return next;
}

int Progressbar::Read(TypeBooster type, int raise, bool isCheck) {
    DataManager* d = dm();
    if (!d) {
        Log::Error("[Progressbar] no DataManager: the booster step is not counted");
        return 0;
    }
    return GetPoint(d->GD(), type, raise, isCheck);
}

int Progressbar::Reward() const {
    auto* res = gpr();
    return res ? res->GemReward.GemWatch5TimeAds : 0;
}

// ---- life cycle

void Progressbar::Start() {
    // Taken before the arrow is reparented, because SetRedArrow() reapplies this offset under each
    // new parent.
    if (redArrow) localPosRedArrow = redArrow->LocalPosition();
    openSub_ = OpenProgressBar.Subscribe([this](Vec3 p, bool anim, TypeBooster t, std::function<void()> cb, bool on) {
        OpenProgress(p, anim, t, std::move(cb), on);
    });
    closeSub_ = CloseProgressBar.Subscribe([this] { CloseProgress(); });
    pointSub_ = SetPoint.Subscribe([this] { PointHandle(); });
    GetObject().SetActive(false);
}

void Progressbar::OnEnable() {
    if (txtGemReward) txtGemReward->SetText("X" + std::to_string(Reward()));
}

// The hooks are static and outlive the strip, and their handlers capture this, so the
// subscriptions must end here.
void Progressbar::OnDestroy() {
    openSub_.Reset();
    closeSub_.Reset();
    pointSub_.Reset();
    fill_.Kill();
}

// ---- hooks

void Progressbar::OpenProgress(Vec3 position, bool anim, TypeBooster type, std::function<void()> callBack,
                               bool isActive) {
    typeBooster = type;
    onAnim = anim;
    if (imgProgressbar) imgProgressbar->SetPosition(position);
    posTemp = position;
    GetObject().SetActive(isActive);
    if (callBack) completeCallBack = std::move(callBack);
    // A copy: the callback may open the strip again.
    if (auto cb = completeCallBack) cb();
    SetUpOnStart();
}

void Progressbar::CloseProgress() { GetObject().SetActive(false); }

void Progressbar::SetUpOnStart() {
    const int step = Read(typeBooster, 0, false);
    pointUseBooster = step;
    if (step > 0) {
        // Step 3 shows markers 0 and 1 here, sets the slider to 2, then adds marker 2 with the
        // arrow on it; the last loop hides index 3 and up. Step 5 shows markers 0 to 3 and puts
        // the arrow on the reward icon.
        for (int k = 1; k < step; ++k) ShowMarker(k - 1, true);
        ShowArrow(true);
        SetSlide(float(step - 1));
        if (step < Steps) {
            ShowMarker(step - 1, true);
            SetRedArrow(step - 1 < int(unlocks.size()) ? unlocks[size_t(step - 1)].Get() : nullptr);
        } else {
            SetRedArrow(gemReward.Get());
        }
    } else {
        ShowArrow(false);
        SetSlide(0);
    }
    for (int i = step; i < int(unlocks.size()); ++i) ShowMarker(i, false);
}

void Progressbar::PointHandle() {
    if (typeBooster == TypeBooster::unset) return;  // nothing opened yet: no kind to count
    // Raised before the animation, so the record already holds the new step while the fill is
    // still moving.
    const int step = Read(typeBooster, 1, false);
    pointUseBooster = step;
    ShowArrow(false);
    if (onAnim) {
        // A quick second use replaces the running fill, and the new one starts from the slider
        // value reached so far.
        fill_.Kill();
        engine::Handle<Progressbar> self(this);
        fill_ = engine::TweenManager::Current()
                    .To([this] { return slideValue_; }, [this](float v) { SetSlide(v); }, float(step - 1), FillSeconds)
                    .SetRealTime()
                    .LinkTo(&GetObject())
                    .OnComplete([self, step] {
                        if (auto* bar = self.Get()) bar->CallBack(step);
                    });
    } else if (step == Steps) {
        Pay({0, 0, 0});
        Read(typeBooster, 0, true);
    }
}

// Steps 1 to 4 run the stored callback here; the fifth reaches it only through the reopening after
// the payment.
void Progressbar::CallBack(int step) {
    ShowArrow(true);
    SetSlide(float(step - 1));
    if (step < Steps) {
        ShowMarker(step - 1, true);
        SetRedArrow(step - 1 < int(unlocks.size()) ? unlocks[size_t(step - 1)].Get() : nullptr);
        if (auto cb = completeCallBack) cb();
        return;
    }
    SetRedArrow(gemReward.Get());
    // The kind that paid is the one reset, even if another opens the strip meanwhile.
    const TypeBooster paid = typeBooster;
    engine::Handle<Progressbar> self(this);
    auto& eng = engine::Engine::Get();
    eng.DelayCall(
        PayDelay,
        [self, paid] {
            Progressbar* bar = self.Get();
            if (!bar) return;
            // Read before the close is raised, since closing hides the object and the reopening
            // depends on this value.
            bar->isEnable = bar->GetObject().ActiveSelf();
            CloseProgressBar.Invoke();
            bar->Pay(bar->gemReward ? bar->gemReward->Position() : Vec3{});
            engine::Engine::Get().DelayCall(
                ResetDelay,
                [self, paid] {
                    Progressbar* b = self.Get();
                    if (!b) return;
                    // Emptied before the reopening, so that SetUpOnStart() reads 0 for this kind
                    // and draws an empty strip.
                    b->Read(paid, 0, true);
                    if (b->isEnable) OpenProgressBar.Invoke(b->posTemp, b->onAnim, b->typeBooster, b->completeCallBack, true);
                },
                engine::TimeKind::Real, &bar->GetObject());
        },
        engine::TimeKind::Real, &GetObject());
}

void Progressbar::Pay(Vec3 from) {
    const int gems = Reward();
    if (auto* hub = uic())
        hub->AddGem(gems, {from.x, from.y}, true, nullptr);
    else
        Log::Error("[Progressbar] no interface hub: the " + std::to_string(gems) + " reward gems are not paid");
    const int stage = dm() ? dm()->CurrentStage() + 1 : 1;
    if (auto* t = RovaTracking::Instance()) t->EarnGem(stage, "PlayGame", "UserBooster", gems);
}

// ---- look

void Progressbar::SetRedArrow(engine::Object* parent) {
    if (!redArrow || !parent) return;
    redArrow->SetParent(parent, false);
    redArrow->SetLocalPosition(localPosRedArrow);
}

void Progressbar::SetSlide(float v) {
    // Kept even without a fill image, because the tween reads its start from here. Step 3 passes
    // 2, which fills 2 / 4 = 0.5.
    slideValue_ = v < 0 ? 0 : v;
    if (slide) slide->SetFillAmount(slideValue_ / float(Steps - 1));
}

void Progressbar::ShowArrow(bool on) {
    if (redArrow) redArrow->SetActive(on);
}

void Progressbar::ShowMarker(int index, bool on) {
    if (index >= 0 && index < int(unlocks.size()) && unlocks[size_t(index)]) unlocks[size_t(index)]->SetActive(on);
}
