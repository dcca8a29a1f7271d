#pragma once
#include <functional>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Tween.h"
#include "foundation/ComponentCore.h"

namespace MyLoading {

// The loading bar: fills slowly to maxLoading while the game scene loads, then to full in half
// a second when the loading scene asks (LoadingScene::loadingLeft).
class FakeLoadingProgress : public ComponentCore {
public:
    engine::Handle<engine::Image> slider;  // optional
    float durationLoading = 10;
    float maxLoading = 0.7f;
    engine::Tween tween;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // From the current fill to `maxValue` over `duration` game seconds, then `callback`.
    void LoadingPlay(float maxValue, float duration, std::function<void()> callback = {});
    void LoadingLeft(std::function<void()> callback) { LoadingPlay(1, 0.5f, std::move(callback)); }

private:
    engine::Subscription leftSubscription_;
};

}  // namespace MyLoading
