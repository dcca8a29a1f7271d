/*
 * Runs the main hub: starts the interface over several frames, pays gold and gems, and keeps
 * counters, buttons, drone, hint hand and native ad in step with the game state. A payment changes
 * the balance in DataManager; the change event then sends flying icons whose landings move
 * LastGold or LastGem towards the real balance. CheckButtons and its helpers read stage, boosts
 * and tutorial flags afresh when called. The start-up, drone, button and ad routines are restarted
 * rather than stacked. Start has to run before StartUI, because it fills CreateValueToSkill.
 */
#include "ui/UIController.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include "ads/AdsController.h"
#include "analytics/RovaTracking.h"
#include "audio/SoundController.h"
#include "data/DataFactory.h"
#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "foundation/Constants.h"
#include "foundation/MessageManager.h"
#include "foundation/SmartPool.h"
#include "foundation/ToolHelper.h"
#include "foundation/Vibration.h"
#include "gameplay/GameplayController.h"
#include "gameplay/PlantShowUpType.h"
#include "gameplay/TrashCan.h"
#include "localization/Localization.h"
#include "sdk/AdActionType.h"
#include "ui/NoticeUI.h"
#include "ui/ScaleButton.h"
#include "ui/SpawnableItem.h"
#include "ui/TextGold.h"
#include "ui/popups/AngryPanel.h"
#include "ui/popups/AutoMergePanel.h"
#include "ui/popups/DoubleGemPanel.h"
#include "ui/popups/PopupNativeAd.h"
#include "ui/popups/Skill.h"
#include "ui/popups/FastGenPanel.h"
#include "ads/NativeAdsController.h"
#include "data/SkillInfor.h"
#include "engine/Animator.h"
#include "engine/RectTransform.h"
#include "engine/SkeletonGraphic.h"
#include "engine/TrailRenderer.h"
#include "engine/TweenManager.h"
#include "foundation/Extensions.h"
#include "gameplay/GridPlantController.h"
#include "ui/popups/DronePanel.h"

using engine::Log;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr Vec3 kTrashOnWideScreens{392, 739, 0};

void ShowNotice(const char* key) {
    if (auto* notice = NoticeUI::Instance()) notice->ShowNotice(Localization::Translate(key));
}
}  // namespace

// ---- life cycle

void UIController::Awake() {
    Base::Awake();
    MatchView::Register(this);
    PopupHost::Register(this);
    Panels.clear();
    listPanelsForBack.clear();
    SubscribeStateEvents();
}

void UIController::Start() {
    // Water is followed from here, while gold and gems wait for IStartUI, which first stores the
    // balances their handlers compare against.
    if (auto* d = DataManager::Instance())
        waterSub_ = d->OnWaterChange.Subscribe([this] { OnWaterChange(); });
    // The popups are read when the action runs, so a popup set later still counts.
    CreateValueToSkill.Add([this] {
        if (AngryPanel) AngryPanel->CreateValue();
    });
    CreateValueToSkill.Add([this] {
        if (FastGenPanel) FastGenPanel->CreateValue();
    });
    CreateValueToSkill.Add([this] {
        if (AutoMergePanel) AutoMergePanel->CreateValue();
    });
    if (auto* bus = MessageManager::Instance())
        busSub_ = bus->Subscribe(QelMessageType::OnUpdateTranslateLanguage, this);
}

void UIController::OnDestroy() {
    // Start-up is stopped first, as resuming it would subscribe again through this hub. The
    // listeners captured a bare this, so the subscriptions must be dropped before the object dies.
    StopOneCoroutine(startUI_);
    goldSub_.Reset();
    gemSub_.Reset();
    waterSub_.Reset();
    highestSub_.Reset();
    angryTextSub_.Reset();
    autoMergeTextSub_.Reset();
    busSub_.Reset();
    stateEvents_.Clear();
    CreateValueToSkill.Clear();
    // Only the live hub owns the lab tick's listeners; an older copy going away leaves them.
    if (Instance() == this) ChangeTextTimeInLab.Clear();
    MatchView::Unregister(this);
    PopupHost::Unregister(this);
    Base::OnDestroy();
}

// Finds the button component in three steps, so repeated calls do not add a second one: the live
// instance, then one already on this object, then a new one.
QuickBuyPlantButton* UIController::QuickBuy() {
    if (auto* q = QuickBuyPlantButton::Instance()) return q;
    if (auto* q = GetObject().GetComponent<QuickBuyPlantButton>()) return q;  // added, not yet awake
    return GetObject().AddComponent<QuickBuyPlantButton>();
}

// ---- start-up

void UIController::StartUI() {
    // Both sides are converted before dividing; integer division would turn 1080 by 1920 into 0
    // instead of 0.5625.
    const float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
    if (double(aspect) >= StartAspect) {
        if (CanvasScaler) CanvasScaler->SetMatchWidthOrHeight(1);
        if (auto* trash = TrashCan::Instance()) trash->GetObject().SetLocalPosition(kTrashOnWideScreens);
    }
    // Lowered before the routine starts and raised in its last step, so it reads false for the
    // whole start-up, a repeated one included.
    startUIDone_ = false;
    RestartCoroutine(startUI_, IStartUI());
}

engine::Routine UIController::IStartUI() {
    co_await engine::NextFrame{};

    // Frame 1: counters, their events, booster values and the two timers.
    engine::Input::SetMultiTouchEnabled(false);
    // Emptied first because start-up may run again. DisableAllButtons and EnableAllButtons work
    // from this list, so a ScaleButton created later is not covered until the next start-up.
    BtnsUI.clear();
    for (auto* b : engine::Engine::Get().FindObjectsOfType<ScaleButton>()) BtnsUI.emplace_back(b);
    DataManager* d = DataManager::Instance();
    if (d) {
        // The stored balances are set before the subscriptions below; otherwise the first change
        // would be measured from an old value and fly icons for gold already owned.
        LastGold = d->Gold();
        LastGem = d->Gem();
        LastWater = d->Water();
        if (TxtGem) TxtGem->SetText(Constants::FormatNum(LastGem));
        if (TxtWater) TxtWater->SetText(Constants::FormatNum(LastWater));
        ShowGold(LastGold);
        // Assigning replaces an earlier subscription, so a second start-up does not double them.
        goldSub_ = d->OnGoldChange.Subscribe([this] { OnGoldChange(); });
        gemSub_ = d->OnGemChange.Subscribe([this] { OnGemChange(); });
        highestSub_ = d->OnHighestPlantLevelChange.Subscribe([this] { OnUpdateBtnAddPlant(); });
    } else {
        Log::Error("[UIController] no DataManager at start-up: the counters stay as they are");
    }
    CreateValueToSkill.Invoke();
    // The tiles take their saved records before the skills popup can first show.
    if (SkillPanel) SkillPanel->SetUpData();
    UpdateAngryBtn();
    UpdateFastGenBtn();
    UpdateAutoMergeBtn();
    if (AngryPanel) AngryPanel->OnTextChange();
    if (AutoMergePanel) AutoMergePanel->OnTextChange();
    if (d) {
        angryTextSub_ = d->OnTimeAngryChange.Subscribe([this] {
            if (AngryPanel) AngryPanel->OnTextChange();
        });
        autoMergeTextSub_ = d->OnTimeAutoMergeChange.Subscribe([this] {
            if (AutoMergePanel) AutoMergePanel->OnTextChange();
        });
        // A timer already running is left alone: starting one ticks at once, so a restart here
        // would count a second that has not passed.
        if (!d->runTimerBooster.IsRunning()) d->StartUpdateTimerBooster(true);
        if (d->TimeFastGen() > 0)
            if (auto* g = GameplayController::Instance()) g->StartFastGen(true);
        if (!d->runTimer.IsRunning()) d->StartUpdateTimer();
    }
    co_await engine::NextFrame{};

    // Frame 2: background, buttons, sound, ads and the offline settlement.
    d = DataManager::Instance();
    GenerateBGChapter();
    if (auto* g = GameplayController::Instance(); g && stageTimeline && g->CurrentStage > 0)
        stageTimeline->SetActive(true);
    CheckButtons();
    CheckFlip();
    if (d) CheckNotifyButtonSkill(d->onNotiBtnSkill());
    if (auto* s = SoundController::Instance()) s->Init();
    // The banner and the native ad need the tutorial marked done in both the prefs and the save
    // record, and no permanent removal of ads.
    if (engine::Prefs::GetInt("DoneHardTut") == 1 && d && d->DoneHardTut() && !d->PermRemoveAds()) {
        Log::Info("Load banner when start");
        if (auto* a = AdsController::Instance()) a->ShowBanner();
        OpenNative();
    } else if (engine::Prefs::GetInt("RemoveAds") != 1 && d) {
        d->PermRemoveAds();  // takes over an ads-free player class
    }
    if (auto* f = DataFactory::Instance(); f && f->CheckCalcOfflineTime) {
        // Cleared first: the absence is owed once, even if the interface starts again.
        f->CheckCalcOfflineTime = false;
        if (d) d->CalcOfflineTime(f->OfflineSeconds);
    }
    co_await engine::NextFrame{};

    // Frame 3: the match may go on.
    Log::Info("Load UI on done ...");
    // Set in the last frame, after counters, buttons and the offline settlement, so the match does
    // not see a half-built interface.
    if (auto* g = GameplayController::Instance()) g->UILoaded = true;
    startUIDone_ = true;
}

// ---- paying the player

void UIController::AddGold(double gold, const std::string& source, const std::string& sourceDetail, Vec2 pos,
                           bool show, bool spawn, Vec2 posText) {
    // The gold change handler reads these two members, not arguments, so they must be in place
    // before the balance moves.
    ShowGoldUI = show;
    ShowGoldPos = pos;
    if (auto* d = DataManager::Instance())
        d->AddGold(gold, source, sourceDetail);
    else
        Log::Error("[UIController] AddGold without a DataManager: nothing paid");
    // Ends only the sound and the floating text; the payment is made, and the coin flight follows
    // from the balance change.
    if (!spawn) return;
    if (auto* s = SoundController::Instance()) s->PlaySound("coin");
    auto* res = GamePlayResource::Instance();
    if (!res || !res->PfTextGold) {
        Log::Warning("[UIController] no floating gold template: the amount is not shown");
        return;
    }
    engine::Object* text = GamePlayResource::SpawnSomething(res->PfTextGold, {posText.x, posText.y, 0}, 0,
                                                           float(FloatingGoldSeconds), texts.Get());
    if (!text) return;
    if (auto* tg = text->GetComponent<TextGold>()) tg->SetText(gold, true, false);
    text->SetLocalScale({1, 1, 0});
}

void UIController::AddGem(int Gem, Vec2 pos, bool show, std::function<void()> action) {
    // The action is run by OnGemChange once per landing icon, not once per payment, and passing
    // none clears the one from the payment before.
    endAction = std::move(action);
    ShowGemUI = show;
    ShowGemPos = pos;
    if (auto* d = DataManager::Instance()) {
        // Kept inside the int range: a huge reward must not wrap the balance negative.
        const long long sum = (long long)d->Gem() + Gem;
        d->SetGem(int(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    } else {
        Log::Error("[UIController] AddGem without a DataManager: nothing paid");
    }
    if (auto* s = SoundController::Instance()) s->PlaySound("gem");
}

// Price of the next purchase: the level's base cost times its growth factor raised to the number
// already bought. With base 100, factor 1.5 and 2 bought, that is 100 * 2.25 = 225. Missing growth
// or counts leave the base price, and a level outside the table is priced as its nearest end.
double UIController::PlantPrice(int level) {
    auto* res = GamePlayResource::Instance();
    const int n = res ? int(res->PlantDatas.size()) : 0;
    if (n == 0) {
        Log::Warning("[UIController] no plant table: no price for plant level " + std::to_string(level) + "; 0 used");
        return 0;
    }
    if (level < 0 || level >= n) {
        const int fixed = level < 0 ? 0 : n - 1;
        Log::Warning("[UIController] plant level " + std::to_string(level) + " outside the table; priced as " +
                     std::to_string(fixed));
        level = fixed;
    }
    const double base = res->PlantDatas[size_t(level)].CostBase;
    const auto& next = res->PlantDatabase.CostNext;
    double factor = 1;
    if (level < int(next.size())) factor = next[size_t(level)];
    else Log::Warning("[UIController] no price growth for plant level " + std::to_string(level) + "; 1 used");
    int bought = 0;
    if (auto* dm = DataManager::Instance()) {
        const auto& counts = dm->GD().PlantBuyCount;
        if (level < int(counts.size())) bought = counts[size_t(level)];
    }
    return base * std::pow(factor, double(bought));
}

double UIController::HighestPlantCost() const {
    auto* d = DataManager::Instance();
    return PlantPrice(d ? d->HighestCanBuyLevelPlant() : 0);
}

// ---- counters

void UIController::ShowGold(double gold) {
    if (TxtGold) TxtGold->SetText(Tallwick::Tools::ToolHelper::FormatDouble(gold));
}

void UIController::ShowGem(int gem) {
    if (TxtGem) TxtGem->SetText(Constants::FormatNum(gem));
}

// Gives the icon's world x and y. On false, out is untouched, and callers rely on that: they
// preload it with the start position, so the icons land where they began.
bool UIController::TargetOf(const Ref<engine::Object>& icon, Vec2& out) {
    if (!icon) return false;
    const Vec3 p = icon->Position();
    out = {p.x, p.y};
    return true;
}

// Safety net behind the flights: if their routine is stopped, the closing callback does not run
// and the text would stay on a partial sum. The delay asks for real time and rewrites only the
// text from the current balance, leaving LastGold and LastGem alone.
void UIController::ScheduleSettle(bool gold) {
    engine::Handle<UIController> self(this);
    engine::Engine::Get().DelayCall(
        SettleSeconds,
        [self, gold] {
            UIController* hub = self.Get();
            DataManager* d = DataManager::Instance();
            if (!hub || !d) return;
            if (gold)
                hub->ShowGold(d->Gold());
            else
                hub->ShowGem(d->Gem());
        },
        engine::TimeKind::Real, &GetObject());
}

// Shows a changed gold balance. A rise is split over a random number of coins that raise the
// counter as they land; the closing callback then sets the exact figure.
void UIController::OnGoldChange() {
    OnUpdateBtnAddPlant();
    DataManager* d = DataManager::Instance();
    if (!d) return;
    const double gold = d->Gold();
    if (!(gold > LastGold)) {  // a decrease (or a broken value) shows at once
        LastGold = gold;
        ShowGold(gold);
        return;
    }
    const int n = engine::Random::RangeInclusive(FlyIconsMin, FlyIconsMax);
    // For a rise from 100 to 160 with n = 4, each coin adds 15.
    const double share = (gold - LastGold) / n;
    // Copied now, since a later payment can overwrite ShowGoldUI while these coins are in the air.
    const bool show = ShowGoldUI;
    Vec2 target = ShowGoldPos;
    if (!TargetOf(TfIconGold, target)) Log::Warning("[UIController] no gold counter icon: coins land where they start");
    SpawnSomething(
        SrIconGold, n, CounterFlySpeed, ShowGoldPos, target,
        [this] {
            // Overlapping flights add to the same LastGold. If the balance goes 100, 160, then 200
            // while LastGold is 130, the remaining shares and the new ones would add up to 230;
            // reading the balance here brings it back to 200.
            if (auto* dm = DataManager::Instance()) LastGold = dm->Gold();
            ShowGold(LastGold);
        },
        [this, share, show] {
            LastGold += share;
            ShowGold(LastGold);
            if (show) Tallwick::Tools::Vibration::Vibrate(ArrivalVibrateMs);
        },
        show, false);
    ScheduleSettle(true);
}

void UIController::OnGemChange() {
    OnUpdateBtnAddPlant();
    DataManager* d = DataManager::Instance();
    if (!d) return;
    const int gem = d->Gem();
    if (gem <= LastGem) {
        LastGem = gem;
        if (TxtGem) TxtGem->SetText(std::to_string(gem));
        return;
    }
    const int n = engine::Random::RangeInclusive(FlyIconsMin, FlyIconsMax);
    const int share = int(((long long)gem - LastGem) / n);  // truncated: a small payment adds 0 per icon
    const bool show = ShowGemUI;
    Vec2 target = ShowGemPos;
    if (!TargetOf(TfIconGem, target)) Log::Warning("[UIController] no gem counter icon: gems land where they start");
    SpawnSomething(
        SrIconGem, n, CounterFlySpeed, ShowGemPos, target,
        [this] {
            // Whole-number shares can fall short: 10 gems over 4 icons add 2 each and stop at 8,
            // so the last step takes the real 10.
            if (auto* dm = DataManager::Instance()) LastGem = dm->Gem();
            ShowGem(LastGem);
        },
        [this, share, show] {
            LastGem = int(std::clamp<long long>((long long)LastGem + share, INT_MIN, INT_MAX));
            ShowGem(LastGem);
            // A copy: the action may call AddGem, which replaces endAction while it runs.
            if (auto act = endAction) act();
            if (show) Tallwick::Tools::Vibration::Vibrate(ArrivalVibrateMs);
        },
        show, false);
    ScheduleSettle(false);
}

void UIController::OnWaterChange() {
    DataManager* d = DataManager::Instance();
    if (!d) return;
    LastWater = d->Water();
    if (TxtWater) TxtWater->SetText(std::to_string(LastWater));
}

// ---- flying icons

void UIController::SpawnSomething(const std::string& sprite, int qty, float speed, Vec2 pos, Vec2 des,
                                  std::function<void()> callback, std::function<void()> itemCallback, bool show,
                                  bool particle) {
    // The flight is skipped for an inactive hub, but the callbacks still run, at once and in the
    // usual order: one per icon, then the closing one. Counters and waiting actions still
    // complete.
    if (!IsActiveAndEnabled()) {
        Log::Warning("[UIController] flight asked of an inactive hub: every icon lands at once");
        for (int i = 0; i < qty; ++i)
            if (itemCallback) itemCallback();
        if (callback) callback();
        return;
    }
    StartCoroutine(ISpawnSomething(sprite, qty, speed, pos, des, std::move(callback), std::move(itemCallback), show,
                                   particle));
}

// Spawns one icon per frame, starts its flight, then waits for the flights and runs callback a
// frame later. Text and callbacks are taken by value because the routine outlives the call that
// started it; references into the caller would dangle after the first wait.
engine::Routine UIController::ISpawnSomething(std::string sprite, int qty, float speed, Vec2 pos, Vec2 des,
                                              std::function<void()> callback, std::function<void()> itemCallback,
                                              bool show, bool particle) {
    auto* res = GamePlayResource::Instance();
    engine::Object* templ = res ? res->PfSpawnableItem : nullptr;
    std::vector<engine::RoutineHandle> flights;
    // A negative qty is treated as 0 here; cast straight to size_t it would ask for a huge block.
    flights.reserve(size_t(std::max(qty, 0)));
    // Each icon calls the one callback of this routine, which waits for every flight before it
    // ends: a pointer is all a flight needs to keep, where a copy of the callback would be an
    // allocation per icon.
    const std::function<void()>* each = &itemCallback;
    for (int i = 0; i < qty; ++i) {
        engine::Object* icon = templ ? Tallwick::Tools::SmartPool::Instance()->Spawn(templ, {pos.x, pos.y, 0}, 0) : nullptr;
        SpawnableItem* item = icon ? icon->GetComponent<SpawnableItem>() : nullptr;
        // A spawned object without the component goes back to the pool. The icon still counts as
        // landed and still takes its frame, so the number of item callbacks stays qty.
        if (!item) {
            if (icon) Tallwick::Tools::SmartPool::Instance()->Despawn(icon);
            if (!noTemplateLogged_) {
                Log::Warning("[UIController] no flying icon template: icons land without flying");
                noTemplateLogged_ = true;
            }
            if (itemCallback) itemCallback();
            co_await engine::NextFrame{};
            continue;
        }
        if (spawSomething) icon->SetParent(spawSomething.Get(), true);
        // Hidden icons get scale 0 but still fly and land, so the counter rises at the same pace.
        icon->SetLocalScale(show ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
        // Either the trail or the picture is seen: with particle set, the picture's alpha is 0.
        // Both are set on each use, because a pooled icon may still carry the look of its last
        // flight.
        if (item->Particle) item->Particle->SetActive(particle);
        if (item->Img) item->Img->SetColor({1, 1, 1, particle ? 0.f : 1.f});
        std::function<void()> arrival;
        if (itemCallback) arrival = [each] { (*each)(); };
        // Run on the hub, not on the icon, so that the routine does not depend on an icon that
        // goes back to the pool when it lands.
        flights.push_back(StartCoroutine(item->IMove(sprite, des, speed, std::move(arrival))));
        co_await engine::NextFrame{};
    }
    // The order of waiting does not matter, since callback needs the last landing whichever it is.
    // itemCallback also has to outlive the flights, which hold a pointer to it.
    for (const auto& h : flights) co_await engine::WaitRoutine(h);
    co_await engine::NextFrame{};
    if (callback) callback();
}

// ---- free gems and displays

void UIController::WatchGemAd() {
    // The click is tracked before the readiness check, so it counts even when there is no video to
    // show.
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::click, "FreeGem");
    auto* a = AdsController::Instance();
    if (a && a->IsRewardVideoAdsReady()) {
        // The reward may arrive after this hub is gone; the handle then reads as empty and the
        // callback does nothing.
        engine::Handle<UIController> self(this);
        a->ShowRewardVideo(
            [self] {
                if (auto* hub = self.Get()) hub->OnWatchDone();
            },
            nullptr);
    } else {
        ShowNotice("VIDEO_LOAD");
    }
}

void UIController::OnWatchDone() {
    const int gems = engine::Random::RangeInclusive(FreeGemsMin, FreeGemsMax);
    if (DoubleGemPanel) {
        DoubleGemPanel->SetupData(gems);
    } else {
        // The video was watched: pay the gems rather than lose them.
        Log::Warning("[UIController] no free-gems popup: " + std::to_string(gems) + " gems paid directly");
        AddGem(gems);
    }
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(DataManager::StageNumber(), Rova::Models::AdActionType::view, "FreeGem");
    if (auto* d = DataManager::Instance()) d->StepDailyMission(DailyMissionRequest::GetFreeGem);
}

void UIController::ActiveGemObject() {
    if (gemObject) gemObject->SetActive(true);
    if (waterObject) waterObject->SetActive(false);
}

void UIController::ActiveWaterObject() {
    if (gemObject) gemObject->SetActive(false);
    if (waterObject) waterObject->SetActive(true);
}

void UIController::Handle(const Message& message) {
    if (message.type == QelMessageType::OnUpdateTranslateLanguage) CheckButtons();
}

// ---- developer test buttons

void UIController::TestAddGem() { AddGem(1000, {0, 0}, true, nullptr); }

void UIController::TestAddGold1Hour() { AddGold(HighestPlantCost() * 1000000, "cheat", "", {0, 0}, true, true, {0, 0}); }

void UIController::TestCompleteWave() {
    if (auto* g = GameplayController::Instance()) g->FinishTest(1);
}

void UIController::TestBackStage() {
    if (auto* g = GameplayController::Instance()) g->FinishTest(-1);
}

void UIController::TestAddGoldenPlant() {
    auto* g = GameplayController::Instance();
    auto* d = DataManager::Instance();
    if (!g || !d) return;
    if (!g->AddPlant(PlantShowUpType::Gold, d->AutoLevelPlant(), false, PlantShowUpType::None, -1)) ShowNotice("NOT_SPACE");
}

void UIController::TestAddPlant() {
    auto* g = GameplayController::Instance();
    auto* d = DataManager::Instance();
    if (!g || !d) return;
    if (!g->AddPlant(PlantShowUpType::Auto, d->HighestPlantLevel(), false, PlantShowUpType::None, -1)) ShowNotice("NOT_SPACE");
}

void UIController::TestWin() {
    auto* g = GameplayController::Instance();
    if (!g) return;
    g->TestStopSpawEnemy();
    if (g->CurrentWave >= 0 && size_t(g->CurrentWave) < g->CurrentWaveData.size())
        g->SetCurrentEnemyKilled(g->CurrentWaveData[size_t(g->CurrentWave)]);
}

void UIController::TestLose() {
    auto* g = GameplayController::Instance();
    if (!g) return;
    g->TestStopSpawEnemy();
    g->GameOver();
}

// ---- heads-up buttons and gates

namespace {
// These helpers accept an empty handle and then do nothing, so a widget not set in the scene does
// not break a refresh.
void Show(const engine::Handle<engine::Object>& o, bool on) {
    if (o) o->SetActive(on);
}
template <class C>
void ShowOwner(const engine::Handle<C>& c, bool on) {
    if (c) c->GetObject().SetActive(on);
}
void Grey(const engine::Handle<engine::Image>& img, bool grey) {
    if (!img) return;
    if (grey)
        img->SetMaterial(ScaleButton::GreyMaterial());
    else
        img->ClearMaterial();
}
void Loop(const engine::Handle<engine::SkeletonGraphic>& ske, const char* anim, bool loop) {
    if (ske) ske->SetAnimation(0, anim, loop);
}
void SetText(const engine::Handle<engine::Text>& t, const std::string& text) {
    if (t) t->SetText(text);
}
// Takes a stage number counted from 1; callers holding a 0-based index add 1 first.
std::string UnlockAt(int stageNumber) { return Localization::Format("TEXT_UNLOCK_AT", {stageNumber}); }

// A lab table entry at `level`, clamped to the last one; false for an empty table.
bool LabEntry(const std::vector<int>& table, int level, int& out) {
    if (table.empty()) return false;
    // With 5 entries, level 7 reads entry 4 and a negative level reads entry 0. The size check
    // above keeps the upper bound from becoming -1.
    out = table[size_t(std::clamp(level, 0, int(table.size()) - 1))];
    return true;
}
}  // namespace

void UIController::CheckNotifyButtonSkill(bool onTurn) {
    Show(GOBtnSkillNotice, onTurn);
}

// Brings the heads-up buttons in line with stage, lab state and config, and ends with the three
// helpers for the boosters and the lab notice. Start-up, a language change and EnableAllButtons
// call it.
void UIController::CheckButtons() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res) {
        Log::Warning("[UIController] CheckButtons without the game state or configuration: buttons left as they are");
        return;
    }
    const int s = d->CurrentStage();
    // Stages are counted from 0 here, so s > 2 means from the fourth stage on.
    ShowOwner(BtnWatchGem, s > 2);
    ShowOwner(BtnAngry, s >= res->UnlockButtonConfig.AngryUnlockStage);
    ShowOwner(BtnAddPlant, true);
    ShowOwner(BtnShopPlant, s > 2);
    ShowOwner(BtnShop, s > 2);
    OnUpdateBtnAddPlant();
    ShowOwner(BtnLab, s > 2);
    // From index 3 to 5 the lab button is visible but grey and does not react; index 6 opens it.
    Grey(iconLab, !(s > 5));
    if (BtnLab) BtnLab->SetInteractable(s > 5);
    if (s < res->featureUnlockConfig.LabUnlockStage) {
        Loop(SkeLab, "off", true);
        if (botLab) botLab->SetMaterial(res->MtGrey ? res->MtGrey : ScaleButton::GreyMaterial());
        SetText(TxtBtnLab, UnlockAt(7));  // the lab turns usable at a fixed stage (index 6)
    } else {
        Loop(SkeLab, "on", true);
        if (botLab) botLab->ClearMaterial();
        SetText(TxtBtnLab, Localization::Translate("LAB"));
    }
    const auto& lab = d->GD().LabResearch;
    const bool researching =
        lab.Auto.State == LabResearchState::Cooldown || lab.Manual.State == LabResearchState::Cooldown;
    // The label and the countdown take turns: while either research line is cooling down, the
    // time's parent object replaces the caption.
    ShowOwner(TxtBtnLab, !researching);
    if (TxtLabTime && TxtLabTime->GetObject().Parent()) TxtLabTime->GetObject().Parent()->SetActive(researching);
    // Skills show from the stage the skill tutorial would start at (stage numbers from 1).
    ShowOwner(BtnSkill, s + 1 >= res->UnlockButtonConfig.SkillUnlockStage);
    CheckBtnFastGen();
    CheckBtnAutoMerge();
    CheckBtnLab();
}

void UIController::CheckBtnFastGen() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res) return;
    const int s = d->CurrentStage();
    const int unlockAt = res->featureUnlockConfig.AutoGenUnlockStage;
    // Two separate locks. A stage below unlockAt is forgiven when the player holds a boost or has
    // time running, so stage 3 with one boost passes an unlock stage of 5. An unfinished
    // DoneFastGenTut locks in any case.
    const bool locked = (s < unlockAt && d->BoostFastGen() <= 0 && d->TimeFastGen() <= 0) || !d->GD().DoneFastGenTut;
    if (locked) {
        Loop(SkeBtnFastGen1, "off", false);
        if (BtnFastGen) BtnFastGen->SetInteractable(false);
        Grey(imgBtnFastGen2, true);
        Grey(imgBtnFastGen3, true);
        ShowOwner(PrgFastGen, true);
        // unlockAt is an index, while the text shows a stage number counted from 1.
        SetText(TxtBtnFastGenUnlock, UnlockAt(unlockAt + 1));
        if (fastGenProgress) fastGenProgress->SetLocalPosition({0, -27, 0});
        Show(GOTextBtnFastGen, false);
    } else {
        ShowBtnFastGift();
        ShowOwner(PrgFastGen, true);
        if (fastGenProgress) fastGenProgress->SetLocalPosition({0, -60, 0});
    }
    // Visibility is decided apart from the lock: a button can be shown while still greyed out.
    ShowOwner(BtnFastGen, s >= res->UnlockButtonConfig.FastGiftUnlockStage || engine::Prefs::GetInt("DoneAngryTUT") == 1);
}

void UIController::ShowBtnFastGift() {
    Loop(SkeBtnFastGen1, "on", true);
    if (BtnFastGen) BtnFastGen->SetInteractable(true);
    Grey(imgBtnFastGen2, false);
    Grey(imgBtnFastGen3, false);
    SetText(TxtBtnFastGenUnlock, "");
    DataManager* d = DataManager::Instance();
    Show(GOTextBtnFastGen, !d || d->TimeFastGen() <= 0);
}

void UIController::CheckBtnAutoMerge() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res) return;
    const int s = d->CurrentStage();
    const int unlockAt = res->featureUnlockConfig.AutoMergeUnlockStage;
    const bool locked =
        (s < unlockAt && d->BoostAutoMerge() <= 0 && d->TimeAutoMerge() <= 0) || !d->GD().DoneFastGenTut;
    Loop(SkeBtnAutoMerge, locked ? "off" : "on", true);
    if (BtnAutoMerge) BtnAutoMerge->SetInteractable(!locked);
    Grey(imgBotAutoMerge, locked);
    SetText(TxtBtnAutoMergeUnlock, locked ? UnlockAt(unlockAt + 1) : std::string());
    ShowOwner(BtnAutoMerge,
              s >= res->UnlockButtonConfig.FastGiftUnlockStage || engine::Prefs::GetInt("DoneAngryTUT") == 1);
}

// Lights the lab notice in two passes. First some line has to be waiting with its plant level
// reached, from stage index 6 and with the lines not both at maximum; then the water must suffice
// for a line whose level is reached.
void UIController::CheckBtnLab() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res || !GOBtnLabNotice) return;
    const auto& lab = d->GD().LabResearch;
    const auto& db = res->LabResearchDatabase;
    int autoCond = 0, autoWater = 0, manCond = 0, manWater = 0;
    const bool autoTable = LabEntry(db.Auto.conditionLevel, lab.Auto.Level, autoCond) &&
                           LabEntry(db.Auto.waterNeed, lab.Auto.Level, autoWater);
    const bool manTable = LabEntry(db.Manual.conditionLevel, lab.Manual.Level, manCond) &&
                          LabEntry(db.Manual.waterNeed, lab.Manual.Level, manWater);
    if (!autoTable || !manTable) {
        // A broken table closes that line rather than reading past it.
        Log::Warning("[UIController] lab research table is empty: that line shows no notice");
    }
    const int shop = d->ShopLevelPlant(), highest = d->HighestPlantLevel(), water = d->Water();
    // A table condition of 5 is met at shop level 4, as 5 - 1 is compared. The auto line looks at
    // the shop's plant level, the manual line at the highest plant.
    const bool autoOpen = autoTable && shop >= autoCond - 1 && lab.Auto.State == LabResearchState::Waiting;
    const bool manOpen = manTable && highest >= manCond - 1 && lab.Manual.State == LabResearchState::Waiting;
    bool on = false;
    if ((autoOpen || manOpen) && d->CurrentStage() >= 6 && !(lab.Auto.onMaxResearch && lab.Manual.onMaxResearch)) {
        if (manTable && water >= manWater && highest >= manCond - 1)
            on = true;
        else if (autoTable && shop >= autoCond - 1 && water >= autoWater)
            on = true;
    }
    GOBtnLabNotice->SetActive(on);
}

void UIController::UpdateAngryBtn() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res) return;
    auto* g = GameplayController::Instance();
    const int n = d->BoostAngry();
    // The count and the plus sign exclude each other: the count shows above 0, the plus at exactly
    // 0 and only when the stage is reached and no boost is running. UpdateFastGenBtn and
    // UpdateAutoMergeBtn follow the same pattern.
    Show(GOTextAngryQty, n > 0);
    SetText(TxtAngryBoostQty, std::to_string(n));
    Show(GOAngryPlus, n == 0 && d->CurrentStage() >= res->UnlockButtonConfig.AngryUnlockStage &&
                          !(g && g->isBoostAngryActive));
}

void UIController::UpdateFastGenBtn() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res) return;
    auto* g = GameplayController::Instance();
    const int n = d->BoostFastGen();
    Show(GOTextFastGenQty, n > 0);
    SetText(TxtFastGenBoostQty, std::to_string(n));
    Show(GOFastGenPlus, n == 0 && d->CurrentStage() >= res->featureUnlockConfig.AutoGenUnlockStage &&
                            !(g && g->isBoostFastGenActive));
}

void UIController::UpdateAutoMergeBtn() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res) return;
    auto* g = GameplayController::Instance();
    const int n = d->BoostAutoMerge();
    Show(GOTextAutoMergeQty, n > 0);
    SetText(TxtAutoMergeBoostQty, std::to_string(n));
    Show(GOAutoMergePlus, n == 0 && d->CurrentStage() >= res->featureUnlockConfig.AutoGenUnlockStage &&
                              !(g && g->isBoostMergeActive));
}

void UIController::SetProcessFastGen(float percent) {
    if (!(percent >= 0)) percent = 0;  // NaN too
    percent = std::min(percent, 1.f);
    // Full width is 105, so 0.4 gives 42; input outside 0 to 1 was clamped above.
    fastGenSize.x = percent * 105;
    fastGenSize.y = 16;
    if (PrgFastGen)
        if (auto* rt = PrgFastGen->GetObject().GetComponent<engine::RectTransform>()) rt->SetSizeDelta(fastGenSize);
}

// BtnMission is left out here and in EnableAllButtons, matched by object name, so renaming that
// object changes its behaviour.
void UIController::DisableAllButtons() {
    for (const auto& b : BtnsUI)
        if (b && b->Btn && b->GetObject().Name() != "BtnMission") b->Btn->SetInteractable(false);
}

void UIController::EnableAllButtons() {
    for (const auto& b : BtnsUI)
        if (b && b->Btn && b->GetObject().Name() != "BtnMission") b->Btn->SetInteractable(true);
    // Has to come last: the loop makes locked features clickable as well, and this closes them
    // again.
    CheckButtons();
}

// Mirrors the listed objects by a negative x scale; without the flag or the resources their x
// scale is set back to 1.
void UIController::CheckFlip() {
    auto* res = GamePlayResource::Instance();
    const bool flip = res && res->FlipFlop;
    for (const auto& t : TfToFlip)
        if (t) t->SetLocalScale({flip ? -1.f : 1.f, 1, 0});
}

// ---- drone

void UIController::ShowDrone() {
    int r = engine::Prefs::GetInt("RANDOM_DRONE", -1);
    int v = 0;
    if (auto* d = DataManager::Instance()) {
        if (SkillInfor* skill = d->GetSkillInfor(100009))
            v = std::isfinite(skill->value) ? int(std::clamp(skill->value, -1e6f, 1e6f)) : 0;
        else
            Log::Warning("[UIController] no drone skill 100009 in the save record: value 0 used");
    }
    bool gems = false;
    // Steps 0, 1 and 2 advance by one; 3 and the unset -1 stay where they are.
    switch (r) {
        case 0: gems = true; r = 1; break;
        case 1: gems = Extensions::OnCheckRandom(3 * v, 100); r = 2; break;
        case 2: gems = Extensions::OnCheckRandom(3 * v, 100); r = 3; break;
        default: gems = Extensions::OnCheckRandom(v, 100); break;
    }
    if (r != engine::Prefs::GetInt("RANDOM_DRONE", -1)) engine::Prefs::SetInt("RANDOM_DRONE", r);
    // Tested after the draw, so step 0 is used up even when its gems are withheld here.
    if (engine::Prefs::GetInt("first_drone") == 0) {
        gems = false;  // the very first drone of an install brings plants
        engine::Prefs::SetInt("first_drone", 1);
    }
    engine::Prefs::Save();
    droneGemReward_ = gems;
    if (DronePanel) {
        DronePanel->onGemReward = gems;
        DronePanel->ShowPrize();
    }

    // ResetShowDrone has to be called on this path too, as no routine will run to call it at its
    // end.
    if (!TfDrone || !IsActiveAndEnabled()) {
        Log::Warning("[UIController] no drone to fly: the match is told it has gone");
        if (auto* g = GameplayController::Instance()) g->ResetShowDrone();
        return;
    }
    TfDrone->SetActive(true);
    TfDrone->SetLocalPosition({-670, 540, 0});
    TimeShowBird = 0;
    RestartCoroutine(CShowBird, IShowBird());
}

void UIController::StopDrone() {
    // Stops the flight where it is: the routine's closing steps, hiding the drone and
    // ResetShowDrone, do not run.
    StopOneCoroutine(CShowBird);
}

// Flies the drone back and forth between a random left and right turning point, then out to the
// left edge it came from. The handle is tested again after each frame wait, as the object can
// vanish in between.
engine::Routine UIController::IShowBird() {
    constexpr float Y = 540, Exit = -670;
    const float xL = float(engine::Random::Range(-420, -200));
    const float xR = float(engine::Random::Range(200, 420));
    auto step = [this](float x) {
        const Vec3 p = TfDrone->LocalPosition();
        const float d = SpeedShowBird * engine::Engine::Get().DeltaTime();
        // Clamped to the goal, so the drone stops exactly on it and the loops' comparisons end:
        // from 418 towards 420 with a step of 5 gives 420.
        const float nx = x > p.x ? std::min(x, p.x + d) : std::max(x, p.x - d);
        TfDrone->SetLocalPosition({nx, Y, 0});
        return nx;
    };
    while (TfDrone) {
        if (TimeShowBird >= 10) break;  // checked at the left turning point only: a pass is never cut short
        TfDrone->SetLocalScale({1, 1, 1});
        while (TfDrone && TfDrone->LocalPosition().x < xR) {
            step(xR);
            TimeShowBird += engine::Engine::Get().DeltaTime();
            co_await engine::NextFrame{};
        }
        if (!TfDrone) break;
        TfDrone->SetLocalScale({-1, 1, 1});
        while (TfDrone && TfDrone->LocalPosition().x > xL) {
            step(xL);
            TimeShowBird += engine::Engine::Get().DeltaTime();
            co_await engine::NextFrame{};
        }
    }
    // The drone leaves from the left turning point and still faces left from its last pass, so its
    // scale needs no change.
    while (TfDrone && TfDrone->LocalPosition().x > Exit) {
        step(Exit);
        co_await engine::NextFrame{};
    }
    if (TfDrone) TfDrone->SetActive(false);
    // Reached when the drone vanished as well, so the match is not left waiting for it.
    if (auto* g = GameplayController::Instance()) g->ResetShowDrone();
}

// ---- hint hand

void UIController::ShowHand(GridPlantController* g1, GridPlantController* g2) {
    ShowHandLoop(engine::Handle<GridPlantController>(g1), engine::Handle<GridPlantController>(g2));
}

// Shows the hand gliding from g1 to g2 for a second, then starts itself again from the tween's
// completion. It goes on until CancelShowHand or until one of the two is gone.
void UIController::ShowHandLoop(engine::Handle<GridPlantController> g1, engine::Handle<GridPlantController> g2) {
    if (!TfHand) return;
    if (!g1 || !g2) {
        TShowHand.Kill();
        TfHand->SetActive(false);
        return;
    }
    constexpr Vec3 offset{0.5f, -1, 0};
    TfHand->SetActive(true);
    TfHand->SetPosition(g1->GetObject().Position() + offset);
    TShowHand.Kill();
    engine::Handle<UIController> self(this);
    TShowHand = engine::TweenManager::Current()
                    .Move(TfHand, g2->GetObject().Position() + offset, 1.0)
                    .OnComplete([self, g1, g2] {
                        UIController* hub = self.Get();
                        if (!hub || !hub->TfHand) return;
                        hub->TShowHand = engine::Tween();  // this tween is over; the next pass makes its own
                        hub->TfHand->SetActive(false);
                        // Cleared before the hand jumps back to g1, or the trail would draw a
                        // streak across the jump.
                        if (hub->TrHand) hub->TrHand->Clear();
                        hub->ShowHandLoop(g1, g2);
                    });
}

void UIController::CancelShowHand() {
    if (TShowHand) TShowHand.Kill();
    if (auto* g = GameplayController::Instance()) g->TimeShowHand = 0;
    if (TfHand) TfHand->SetActive(false);
}

// ---- breathing buttons

void UIController::ShowBtn() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res || d->CurrentStage() < res->UnlockButtonConfig.AngryUnlockStage) return;
    RestartCoroutine(CShowBtn, IShowBtn());
    ShowingBtn = true;
}

// Chooses one button at the start and keeps it for the whole run: it breathes for 10 seconds,
// rests for 20 and repeats. The fast-generation button is a candidate only from one stage after
// FastGiftUnlockStage; otherwise the angry button is used.
engine::Routine UIController::IShowBtn() {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    const int s = d ? d->CurrentStage() : 0;
    const int fastAt = res ? res->UnlockButtonConfig.FastGiftUnlockStage : 0;
    const bool fast = s >= fastAt + 1 && engine::Random::Range(0, 2) == 1;
    Ref<engine::Animator> anim = fast ? AnimFastGenBtn : AnimAngryBtn;
    Ref<engine::Object> glow = fast ? GOEffectFastGenBtn : GOEffectAngryBtn;
    if (anim) anim->Play("Breath");
    Show(glow, true);
    float t = 0;
    for (;;) {
        co_await engine::NextFrame{};
        t += engine::Engine::Get().DeltaTime();
        if (t >= 10 && t < 20) {
            if (anim) anim->Play("Breath None");
            if (fast) Show(glow, false);  // the angry glow stays through its rests
            // The jump to 20 keeps this branch from firing on the following frames and makes the
            // rest last until 40, which is 20 seconds.
            t = 20;
        } else if (t >= 40) {
            t = 0;
            if (anim) anim->Play("Breath");
            if (fast) Show(glow, true);
        }
    }
}

void UIController::StopShowBtn() {
    StopOneCoroutine(CShowBtn);
    // Both buttons are put to rest, because which one was chosen is known only inside the routine.
    if (AnimAngryBtn) AnimAngryBtn->Play("Breath None");
    if (AnimFastGenBtn) AnimFastGenBtn->Play("Breath None");
    Log::Info("Start Angry End 1");
    Show(GOEffectAngryBtn, false);
    Show(GOEffectFastGenBtn, false);
    ShowingBtn = false;
}

// ---- heads-up native ad

bool UIController::NativeAllowed() const {
    DataManager* d = DataManager::Instance();
    GamePlayResource* res = GamePlayResource::Instance();
    if (!d || !res) return false;
    const GameData& gd = d->GD();
    // LevelEnableNative counts from 1 and CurrentStage from 0: a level of 5 allows the ad from
    // index 4.
    return res->AdsConfig.EnableNative && gd.CurrentStage >= res->AdsConfig.LevelEnableNative - 1 && !gd.PermRemoveAds;
}

void UIController::OpenNative() {
    DataManager* d = DataManager::Instance();
    if (!NativeAllowed() || engine::Prefs::GetInt("DoneHardTut") != 1 || !d || !d->DoneHardTut()) return;
    if (!IsActiveAndEnabled()) return;
    // The heads-up layout does not move for the ad.
    RestartCoroutine(openNative_, PopupNativeAd::Show(nativeAd, {}));
}

void UIController::HideNative() {
    if (nativeAd) nativeAd->GetObject().SetActive(false);
}

void UIController::HideAllNative() {
    for (const auto& n : nativeAdsList)
        if (n) n->HideNativeAds();
}

// ---------------------------------------------------------------- stage timeline and chapter background

void UIController::SetStageTimeline() {
    // Draws the row of five stages around the current one, the fifth being the boss. Stage index 7
    // gives p = 2, so the labels run from 6 to 10 and the third node, 8, is marked current.
    auto* g = GameplayController::Instance();
    auto* d = DataManager::Instance();
    const int s = g ? std::max(0, g->CurrentStage) : 0;
    const int p = s % 5;
    const int c = d ? d->Chapter() : 0;

    std::string bossId;
    if (c >= 2) {
        // From the third chapter the icon is named by its block of five stages, with 100 taken off
        // above 99: stage 107 gives 105, then 5, then "1".
        int n = (s / 5) * 5;
        if (n > 99) n -= 100;
        bossId = std::to_string(n / 5);
    } else {
        // Earlier chapters name it by chapter and boss: chapter 0 with key 7 gives boss_1_2.
        bossId = "boss_" + std::to_string(c + 1) + "_" + std::to_string((d ? d->KeyByChap() : 0) / 5 + 1);
    }
    if (auto* img = ImgBossIcon.Get())
        if (auto* r = GamePlayResource::Instance()) img->SetSprite(r->GetBossIcon(bossId));
    if (auto* bar = ImgTimeline.Get()) bar->SetSize({TimelineWidths[size_t(p)], TimelineHeight});

    auto play = [](engine::SkeletonGraphic* ske, float scale, const char* skin, const char* anim) {
        if (!ske) return;
        ske->GetObject().SetLocalScale({scale, scale, scale});
        if (skin) Constants::SetSkin(ske, skin);
        Constants::SetAnim(ske, anim, true);
    };
    for (int i = 0; i < 5; ++i) {
        auto* ske = SkeStagesTimeline[size_t(i)].Get();
        if (i == 4) {
            play(ske, 1.2f, nullptr, "idle");
            // The label keeps its own scale; only its animation follows the node.
            if (auto* label = SkeTextBossIcon.Get()) Constants::SetAnim(label, "idle", true);
        } else if (i == p) {
            play(ske, 1.4f, "current", "star");
        } else {
            play(ske, 1.2f, "passed", "idle");
        }
        if (auto* t = TxtStagesTimeline[size_t(i)].Get()) t->SetText(std::to_string(s - p + 1 + i));
    }
    // On the boss stage this overrides the resting look the loop gave the fifth node, so it has to
    // follow the loop.
    if (p == 4) {
        play(SkeStagesTimeline[4].Get(), 1.4f, nullptr, "star");
        if (auto* label = SkeTextBossIcon.Get()) Constants::SetAnim(label, "star", true);
    }
    if (auto* btn = BtnBossBattle.Get()) btn->SetInteractable(p != 4);
    if (auto* t = TxtStagesTimeline[size_t(p)].Get()) {
        const engine::Vec3 at = t->GetObject().Position();
        if (auto* arrow = TfArrowCurrentStage.Get()) arrow->SetPosition(at);
        if (auto* wave = TfWaveTimeline.Get()) wave->SetPosition(at);
    }
    if (auto* wave = TfWaveTimeline.Get()) wave->SetActive(p != 4);
    if (auto* line = stageTimeline.Get()) line->SetActive(s > 0);
}

// Leaves one chapter background active and switches the slots' own chapter backgrounds off. A
// chapter past the list uses the last one: chapter 5 with 3 entries takes index 2.
void UIController::GenerateBGChapter() {
    auto* d = DataManager::Instance();
    const int chapter = d ? d->Chapter() : 0;
    if (!BGHolder.empty()) {
        int index = chapter;
        if (index < 0 || index >= int(BGHolder.size())) {
            index = std::clamp(index, 0, int(BGHolder.size()) - 1);
            Log::Warning("[UIController] no background for chapter " + std::to_string(chapter) + "; background " +
                         std::to_string(index) + " used");
        }
        for (size_t i = 0; i < BGHolder.size(); ++i)
            if (auto* bg = BGHolder[i].Get()) bg->SetActive(int(i) == index);
        BGGO = BGHolder[size_t(index)].Get();
        if (BGGO) {
            BGGO->SetLocalScale({1, 1, 1});
            BGGO->SetLocalPosition({0, 0, 0});
        }
    }
    if (auto* g = GameplayController::Instance())
        for (auto* slot : g->GridPlants) {
            if (!slot) continue;
            if (auto* o = slot->GOSlotBGChapter1.Get()) o->SetActive(false);
            if (auto* o = slot->GOSlotBGChapter23.Get()) o->SetActive(false);
        }
}
