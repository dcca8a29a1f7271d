/*
 * Moves a fill image with one tween at a time. Start empties the bar and runs it towards
 * maxLoading; when LoadingScene::loadingLeft is raised, that run is replaced by the one to full,
 * and the callback that came with the event is called at its end.
 */
#include "boot/FakeLoadingProgress.h"

#include "boot/LoadingScene.h"
#include "engine/TweenManager.h"

namespace MyLoading {

void FakeLoadingProgress::Awake() {
    if (TimeScale() != 1) SetTimeScale(1);
    // The event may outlive this bar, so the handler holds a handle and does nothing once the bar
    // is gone.
    engine::Handle<FakeLoadingProgress> self(this);
    leftSubscription_ = LoadingScene::loadingLeft.Subscribe([self](std::function<void()> done) {
        if (auto* bar = self.Get()) bar->LoadingLeft(std::move(done));
    });
}

void FakeLoadingProgress::Start() {
    if (auto* img = slider.Get()) img->SetFillAmount(0);
    LoadingPlay(maxLoading, durationLoading);
}

void FakeLoadingProgress::OnDestroy() {
    leftSubscription_.Reset();
    tween.Kill();
}

void FakeLoadingProgress::LoadingPlay(float maxValue, float duration, std::function<void()> callback) {
    // The earlier run is ended first, or two tweens would write the same fill.
    tween.Kill();
    auto& tweens = engine::TweenManager::Current();
    if (slider) {
        engine::Handle<engine::Image> img = slider;
        // The run starts from the fill of the moment: asked at 0.4, LoadingLeft goes from 0.4 to 1
        // in half a second.
        tween = tweens.To([img] { return img ? img->FillAmount() : 0.f; },
                          [img](float v) {
                              if (img) img->SetFillAmount(v);
                          },
                          maxValue, duration);
    } else {
        // Without an image an empty timed call stands in, so the callback still comes after
        // `duration`.
        tween = tweens.Call(duration, [] {});
    }
    tween.LinkTo(&GetObject()).OnComplete([cb = std::move(callback)] {
        if (cb) cb();
    });
}

}  // namespace MyLoading
