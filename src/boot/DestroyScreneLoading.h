#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace MyLoading {

// In the game scene: removes the listed loading scenes a moment after the game has started.
class DestroyScreneLoading : public engine::Component {
public:
    bool destroyOnStart = false;
    float delayTimeDestroy = 1;                    // real seconds
    std::vector<std::string> screneLoadingDestroy;  // scene names, matched exactly
    engine::Event<> startEvent;
    engine::Event<> completeEvent;

    void Awake() override;
    void Start() override;
    // Stops a running removal and starts it again.
    void DestroyLoadingScene();

private:
    engine::Routine IDestroy();
    engine::RoutineHandle routine_;
    engine::RealSecondsWait delay_{1};
};

}  // namespace MyLoading
