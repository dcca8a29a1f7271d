#include "boot/LoadingScene.h"

#include "ads/AdsController.h"
#include "boot/BootLog.h"
#include "engine/Engine.h"

namespace MyLoading {

namespace {
// Lets the held scene activate and makes it the active scene once it is built, so objects the
// game creates at run time do not land in a loading scene that is about to be removed.
void AllowActivation(const std::shared_ptr<engine::SceneLoadOperation>& op) {
    if (!op || op->allowSceneActivation) return;
    std::string name = op->SceneName();
    op->completed = [name] {
        if (auto* eng = engine::Engine::TryGet()) eng->Scenes().SetActive(name);
        BootLog::Step("scene " + name + " activated");
    };
    op->allowSceneActivation = true;
}
}  // namespace

void LoadingScene::FinishBar(Done done) {
    if (loadingLeft.Empty()) {
        BootLog::Warn("no loading bar in the scene: going on at once");
        if (done) done();
        return;
    }
    loadingLeft.Invoke(std::move(done));
}

void LoadingScene::Start() { RestartCoroutine(routine_, ILoading()); }

engine::Routine LoadingScene::ILoading() {
    // Lambdas awaited here capture only plain values: this compiler destroys an awaited lambda
    // temporary twice, which would release a captured shared pointer one time too many.
    auto& eng = engine::Engine::Get();
    co_await engine::NextFrame();
    BootLog::Step("loading scene " + nextScene + " in the background");
    op_ = eng.Scenes().LoadAsync(nextScene, engine::LoadMode::Additive);
    if (!op_) co_return;
    op_->allowSceneActivation = false;
    auto op = op_;
    engine::SceneLoadOperation* loading = op.get();
    co_await engine::WaitUntil([loading] { return loading->IsDone() || loading->Progress() > 0.85f; });
    BootLog::Step(nextScene + " ready; finishing the loading bar");

    AdsController* ads = AdsController::Instance();
    if (!ads || !ads->openAd || !ads->openAd->CanShowOpenAds()) {
        FinishBar([op] { AllowActivation(op); });
        co_return;
    }

    double deadline = eng.GameTime() + timeWaitOpenAd;
    auto barFinished = std::make_shared<bool>(false);
    FinishBar([barFinished] { *barFinished = true; });
    bool* finished = barFinished.get();
    co_await engine::WaitUntil([finished] { return *finished; });
    co_await engine::WaitUntil([&eng, deadline] {
        auto* a = AdsController::Instance();
        return !a || a->IsOpenAdAvailable() || eng.GameTime() >= deadline;
    });

    ads = AdsController::Instance();
    auto closed = std::make_shared<bool>(false);
    if (ads) {
        BootLog::Step(ads->IsOpenAdAvailable() ? "showing the app-open ad" : "no app-open ad ready");
        ads->OnShowFirstOpenAd([closed] { *closed = true; });
    } else {
        *closed = true;
    }
    // The show always ends by running the callback: closed, failed, or not showable any more.
    bool* adClosed = closed.get();
    co_await engine::WaitUntil([adClosed] { return *adClosed; });
    AllowActivation(op);
}

}  // namespace MyLoading
