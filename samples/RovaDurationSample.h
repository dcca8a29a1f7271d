#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

namespace RovaSamples {

// Task logs with the SDK's own task stopwatch: once the core is logged in, S starts "quest_1",
// C marks it can-be-done and E done, each with its duration so far. Logs every pause and resume.
class RovaDurationSample : public engine::Component {
public:
    static constexpr const char* TaskName = "quest_1";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void StartQuest();
    void CanDoneQuest();
    void DoneQuest();
    bool Ready() const { return ready_; }

private:
    engine::Routine WaitForLogin();
    bool ready_ = false;
};

}  // namespace RovaSamples
