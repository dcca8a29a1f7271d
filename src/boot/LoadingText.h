#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace MyLoading {

// "Loading." "Loading.." "Loading..." in turn, every 0.3 s of real time, in a random light colour.
class LoadingText : public engine::Component {
public:
    float delayDisplay = 0;                  // real seconds of empty label first
    engine::Handle<engine::Text> txtLoading;  // its own object's label when not set
    bool randomColorText = true;

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine IChange();
    engine::RoutineHandle routine_;
};

}  // namespace MyLoading
