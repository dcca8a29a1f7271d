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
#include "ui/popups/FastGenPanel.h"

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
    Panels.clear();
    listPanelsForBack.clear();
}

void UIController::Start() {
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
    StopOneCoroutine(startUI_);
    goldSub_.Reset();
    gemSub_.Reset();
    waterSub_.Reset();
    highestSub_.Reset();
    angryTextSub_.Reset();
    autoMergeTextSub_.Reset();
    busSub_.Reset();
    CreateValueToSkill.Clear();
    // Only the live hub owns the lab tick's listeners; an older copy going away leaves them.
    if (Instance() == this) ChangeTextTimeInLab.Clear();
    Base::OnDestroy();
}

// ---- start-up

void UIController::StartUI() {
    const float aspect = float(engine::Screen::Width()) / float(engine::Screen::Height());
    if (double(aspect) >= StartAspect) {
        if (CanvasScaler) CanvasScaler->SetMatchWidthOrHeight(1);
        if (auto* trash = TrashCan::Instance()) trash->GetObject().SetLocalPosition(kTrashOnWideScreens);
    }
    startUIDone_ = false;
    RestartCoroutine(startUI_, IStartUI());
}

engine::Routine UIController::IStartUI() {
    co_await engine::NextFrame{};

    // Frame 1: counters, their events, booster values and the two timers.
    engine::Input::SetMultiTouchEnabled(false);
    BtnsUI.clear();
    for (auto* b : engine::Engine::Get().FindObjectsOfType<ScaleButton>()) BtnsUI.emplace_back(b);
    DataManager* d = DataManager::Instance();
    if (d) {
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
    if (auto* s = SoundController::Instance()) s->Init();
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
    if (auto* g = GameplayController::Instance()) g->UILoaded = true;
    startUIDone_ = true;
}

// ---- paying the player

void UIController::AddGold(double gold, const std::string& source, const std::string& sourceDetail, Vec2 pos,
                           bool show, bool spawn, Vec2 posText) {
    ShowGoldUI = show;
    ShowGoldPos = pos;
    if (auto* d = DataManager::Instance())
        d->AddGold(gold, source, sourceDetail);
    else
        Log::Error("[UIController] AddGold without a DataManager: nothing paid");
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

double UIController::HighestPlantCost() const {
    auto* d = DataManager::Instance();
    auto* res = GamePlayResource::Instance();
    if (!d || !res) return 0;
    const int level = d->HighestCanBuyLevelPlant();
    const auto& bought = d->GD().PlantBuyCount;
    const auto& next = res->PlantDatabase.CostNext;
    if (level < 0 || size_t(level) >= res->PlantDatas.size() || size_t(level) >= next.size() ||
        size_t(level) >= bought.size()) {
        Log::Warning("[UIController] no price for plant level " + std::to_string(level) + ": 0 used");
        return 0;
    }
    return res->PlantDatas[size_t(level)].CostBase * std::pow(double(next[size_t(level)]), double(bought[size_t(level)]));
}

// ---- counters

void UIController::ShowGold(double gold) {
    if (TxtGold) TxtGold->SetText(Tallwick::Tools::ToolHelper::FormatDouble(gold));
}

void UIController::ShowGem(int gem) {
    if (TxtGem) TxtGem->SetText(Constants::FormatNum(gem));
}

bool UIController::TargetOf(const Ref<engine::Object>& icon, Vec2& out) {
    if (!icon) return false;
    const Vec3 p = icon->Position();
    out = {p.x, p.y};
    return true;
}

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
    const double share = (gold - LastGold) / n;
    const bool show = ShowGoldUI;
    Vec2 target = ShowGoldPos;
    if (!TargetOf(TfIconGold, target)) Log::Warning("[UIController] no gold counter icon: coins land where they start");
    SpawnSomething(
        SrIconGold, n, CounterFlySpeed, ShowGoldPos, target,
        [this] {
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

engine::Routine UIController::ISpawnSomething(std::string sprite, int qty, float speed, Vec2 pos, Vec2 des,
                                              std::function<void()> callback, std::function<void()> itemCallback,
                                              bool show, bool particle) {
    auto* res = GamePlayResource::Instance();
    engine::Object* templ = res ? res->PfSpawnableItem : nullptr;
    std::vector<engine::RoutineHandle> flights;
    for (int i = 0; i < qty; ++i) {
        engine::Object* icon = templ ? Tallwick::Tools::SmartPool::Instance()->Spawn(templ, {pos.x, pos.y, 0}, 0) : nullptr;
        SpawnableItem* item = icon ? icon->GetComponent<SpawnableItem>() : nullptr;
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
        icon->SetLocalScale(show ? Vec3{1, 1, 1} : Vec3{0, 0, 0});
        if (item->Particle) item->Particle->SetActive(particle);
        if (item->Img) item->Img->SetColor({1, 1, 1, particle ? 0.f : 1.f});
        flights.push_back(StartCoroutine(item->IMove(sprite, des, speed, itemCallback)));
        co_await engine::NextFrame{};
    }
    for (const auto& h : flights) co_await engine::WaitRoutine(h);
    co_await engine::NextFrame{};
    if (callback) callback();
}

// ---- free gems and displays

int UIController::StageNumber() const {
    auto* d = DataManager::Instance();
    return d ? d->CurrentStage() + 1 : 1;
}

void UIController::WatchGemAd() {
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(StageNumber(), Rova::Models::AdActionType::click, "FreeGem");
    auto* a = AdsController::Instance();
    if (a && a->IsRewardVideoAdsReady()) {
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
    if (auto* t = RovaTracking::Instance()) t->AdViewVideoAd(StageNumber(), Rova::Models::AdActionType::view, "FreeGem");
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
