#pragma once
#include <memory>
#include <string>

#include "engine/CanvasScaler.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "foundation/ComponentCore.h"

// A self-contained start-up driver for a single splash scene: bar and label, analytics service,
// configuration (built-in after 3 s), ad mediation start, at least 3.5 s of bar, save, then the
// next scene as the only scene behind an app-open ad window. No wait is unbounded.
class SplashLoader : public ComponentCore {
public:
    engine::Handle<engine::Image> Prg;
    engine::Handle<engine::Text> Txt;
    engine::Handle<engine::Text> TxtVer;
    engine::Handle<engine::CanvasScaler> CanvasScaler;
    std::string nextScene;

    float timeDisplayOpenAds = 5;    // game seconds of the app-open window
    double timeStemp = 0;            // game time the app-open window ends
    float maxTimeDependencies = 10;  // real seconds to wait for the analytics service

    void Awake() override;
    void Start() override;
    void Loading();
    void CallFirstOpenAds();

    float BarValue() const { return bar_; }
    const std::shared_ptr<engine::SceneLoadOperation>& Operation() const { return op_; }

private:
    engine::Routine IELoading();
    engine::Routine ITextChange();
    engine::Routine IECallFirstOpenAds();
    // The bar only grows; the fill follows it.
    void AddBar(float amount);
    void TweenBarTo(float value);

    float bar_ = 0;
    engine::Tween barTween_;
    engine::RoutineHandle loading_, text_, firstOpenAds_;
    std::shared_ptr<engine::SceneLoadOperation> op_;
};
