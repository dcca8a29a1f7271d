/*
 * Drives start-up as one long coroutine, IELoading, which Start launches; two smaller coroutines
 * animate the loading text and start the first ads. The waits for services look the instance up
 * afresh on each check, so a service that disappears ends its wait instead of blocking it. The
 * steps feed one bar value, bar_, which never goes back. The next scene loads with activation held
 * and is let in only after the app-open ad has reported its end.
 */
#include "boot/SplashLoader.h"

#include <algorithm>

#include "ads/AdsController.h"
#include "ads/MaxAdsController.h"
#include "boot/BootLog.h"
#include "boot/CanvasFit.h"
#include "data/DataFactory.h"
#include "data/GamePlayResource.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/TweenManager.h"
#include "localization/Localization.h"

// Several steps below count game time (the dots, the 3.5 s of bar, the app-open window), so a time
// scale left at another value would stretch or freeze them.
void SplashLoader::Awake() {
    if (TimeScale() != 1) SetTimeScale(1);
}

void SplashLoader::Start() { Loading(); }

void SplashLoader::Loading() { RestartCoroutine(loading_, IELoading()); }

void SplashLoader::CallFirstOpenAds() { RestartCoroutine(firstOpenAds_, IECallFirstOpenAds()); }

// While a tween is active only bar_ changes here; the picture is left to the tween, so the two do
// not write different fills in turn.
void SplashLoader::AddBar(float amount) {
    bar_ = std::clamp(bar_ + amount, 0.f, 1.f);
    if (!barTween_.IsActive())
        if (auto* img = Prg.Get()) img->SetFillAmount(bar_);
}

// Replaces the running tween with a new 0.5 s one towards the clamped value, but never below bar_:
// with bar_ at 0.4, a call with 0.3 aims at 0.4. Its steps raise bar_ too, so the next tween
// starts from where this one got to.
void SplashLoader::TweenBarTo(float value) {
    barTween_.Kill();
    float target = std::max(bar_, std::clamp(value, 0.f, 1.f));
    engine::Handle<engine::Image> img = Prg;
    engine::Handle<SplashLoader> self(this);
    barTween_ = engine::TweenManager::Current()
                    .Value(bar_, target, 0.5,
                           [img, self](float v) {
                               if (auto* s = self.Get()) s->bar_ = std::max(s->bar_, v);
                               if (img) img->SetFillAmount(v);
                           })
                    .LinkTo(&GetObject());
}

engine::Routine SplashLoader::IELoading() {
    auto& eng = engine::Engine::Get();
    co_await engine::NextFrame();
    CanvasFit::FitWideScreen(CanvasScaler.Get());
    co_await engine::WaitRealSeconds(1);

    BootLog::Step("waiting for the analytics service");
    double until = eng.RealTime() + maxTimeDependencies;
    co_await engine::WaitUntil([&eng, until] {
        auto* h = GamePlayResource::Instance();
        return !h || h->CheckDependenciesDone || eng.RealTime() >= until;
    });
    GamePlayResource* holder = GamePlayResource::Instance();
    if (holder && !holder->CheckDependenciesDone)
        BootLog::Warn("the analytics service did not answer within " + std::to_string(int(maxTimeDependencies)) +
                      " s: going on without it");
    if (holder) holder->CheckMultiLanguage();
    co_await engine::NextFrame();

    if (auto* ver = TxtVer.Get()) ver->SetText(Localization::Format("VER", {engine::Device::Version()}));
    RestartCoroutine(text_, ITextChange());
    const double start = eng.GameTime();

    BootLog::Step("waiting for remote configuration (at most 3 s)");
    double waited = 0;
    // The small tolerance absorbs rounding in the summed frame times, so a sum that falls just
    // short of 3 does not cost one more frame.
    while (GamePlayResource::Instance() && !GamePlayResource::Instance()->DataLoaded && waited < 3 - 1e-6) {
        AddBar(0.002f);
        co_await engine::NextFrame();
        waited += eng.DeltaTime();
    }
    holder = GamePlayResource::Instance();
    if (holder && !holder->DataLoaded) {
        BootLog::Step("configuration: built-in values");
        holder->SyncRemoteData(true);
        while (GamePlayResource::Instance() && !GamePlayResource::Instance()->DataLoaded) {
            AddBar(0.0025f);
            co_await engine::NextFrame();
        }
    }

    timeDisplayOpenAds = 5;
    // A first deadline, which holds if Init never calls back or there is no ad controller. The
    // callback moves it: called at game time 12, it gives 17.
    timeStemp = eng.GameTime() + timeDisplayOpenAds;
    AdsController* ads = AdsController::Instance();
    MaxAdsController* max = ads ? ads->maxAdsController.Get() : nullptr;
    if (max) {
        engine::Handle<SplashLoader> self(this);
        max->Init([self] {
            auto* s = self.Get();
            if (!s) return;
            s->timeStemp = engine::Engine::Get().GameTime() + s->timeDisplayOpenAds;
            s->CallFirstOpenAds();
        });
    }
    // The adapter sets `loaded` once its start has ended, whatever the outcome (consent, the
    // SDK's start), so this wait needs no limit.
    BootLog::Step("waiting for the ad mediation start");
    co_await engine::WaitUntil([] {
        auto* a = AdsController::Instance();
        auto* m = a ? a->maxAdsController.Get() : nullptr;
        return !m || m->loaded;
    });

    // At least 3.5 s of bar, counted over this step's own frames.
    for (double t = start; t < start + 3.5 - 1e-6;) {
        AddBar(0.05f * eng.DeltaTime());
        co_await engine::NextFrame();
        t += eng.DeltaTime();
    }

    if (auto* factory = DataFactory::Instance()) {
        BootLog::Step("loading the save");
        factory->LoadDataGame();
        while (DataFactory::Instance() && !DataFactory::Instance()->DataLoaded) {
            AddBar(0.02f);
            co_await engine::NextFrame();
        }
        BootLog::Step("save loaded");
    } else {
        BootLog::Warn("no save owner in the scene: the game starts without a save");
    }

    BootLog::Step("loading scene " + nextScene + " in the background");
    op_ = eng.Scenes().LoadAsync(nextScene, engine::LoadMode::Single);
    if (!op_) co_return;
    // Holds the new scene back; a Single load that activated by itself could replace this scene
    // before the ad is shown.
    op_->allowSceneActivation = false;
    auto op = op_;
    // Fixed before the loop, so progress is not added twice: a base of 0.3 with progress 0.35 aims
    // at 0.8, and higher targets stop at 1.
    const float base = bar_;
    while (!op->IsDone()) {
        float progress = op->Progress();
        // A tween takes its first step on the frame after it is made: replacing it every frame
        // would never let the bar move, so a new target waits until the last tween has stepped.
        if (!barTween_.IsActive() || barTween_.Elapsed() > 0) TweenBarTo(base + progress / 0.7f);
        if (progress >= 0.7f) {
            TweenBarTo(1);
            co_await engine::WaitRealSeconds(0.5);
            break;
        }
        co_await engine::NextFrame();
    }

    // The app-open window.
    for (;;) {
        auto* a = AdsController::Instance();
        if ((a && a->IsOpenAdAvailable()) || eng.GameTime() > timeStemp) break;
        co_await engine::NextFrame();
    }
    co_await engine::WaitRealSeconds(0.1);

    // Owned by the callback and this coroutine together, so a callback that comes after the
    // coroutine is gone still writes to live memory.
    auto closed = std::make_shared<bool>(false);
    if (auto* a = AdsController::Instance())
        a->OnShowFirstOpenAd([closed] { *closed = true; });
    else
        *closed = true;
    // Every show ends by running its callback (closed, failed, or not showable any more).
    bool* adClosed = closed.get();  // plain capture: see LoadingScene
    co_await engine::WaitUntil([adClosed] { return *adClosed; });
    op->allowSceneActivation = true;
}

engine::Routine SplashLoader::ITextChange() {
    // Translated once, before the endless loop, so IELoading starts this routine only after
    // CheckMultiLanguage.
    const std::string text = Localization::Translate("TEXT_LOADING");
    static const char* const kDots[] = {".", "..", "..."};
    for (int i = 0;; i = (i + 1) % 3) {
        if (auto* t = Txt.Get()) t->SetText(text + kDots[i]);
        co_await engine::WaitGameSeconds(0.3);
    }
}

// Holds the first ads back until the app has focus, and then 0.1 real seconds more.
engine::Routine SplashLoader::IECallFirstOpenAds() {
    co_await engine::WaitWhile([] { return !engine::Engine::Get().HasFocus(); });
    co_await engine::WaitRealSeconds(0.1);
    if (auto* a = AdsController::Instance()) a->InitFirstAds();
}
