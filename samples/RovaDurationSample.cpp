#include "samples/RovaDurationSample.h"

#include <string>

#include "engine/DataFolder.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaTaskQuestDuration.h"

namespace RovaSamples {

using engine::Input;
using engine::KeyCode;
using engine::Log;
using Rova::Analytics::RovaAnalytics;
using Rova::Models::TaskQuestStatus;

namespace {
// The duration the SDK's task log will carry, read before the log ends the task.
void SendAndLog(TaskQuestStatus status) {
    const int seconds = Rova::Core::RovaTaskQuestDuration::GetTaskDuration(RovaDurationSample::TaskName);
    RovaAnalytics::TaskQuestLog("1", RovaDurationSample::TaskName, 1, status, "A", "2", "");
    Log::Info("Done Quest: " + std::string(RovaDurationSample::TaskName) + " - " + std::to_string(seconds) + "s");
}
}  // namespace

void RovaDurationSample::Awake() { Log::Info("Data folder: " + engine::DataFolder::Path()); }

void RovaDurationSample::Start() { StartCoroutine(WaitForLogin()); }

engine::Routine RovaDurationSample::WaitForLogin() {
    co_await engine::WaitUntil([] {
        auto* core = Rova::Core::RovaBehaviour::GetInstance();
        return core && core->IsLoggedIn();
    });
    ready_ = true;
}

void RovaDurationSample::Update() {
    if (!ready_) return;
    if (Input::GetKeyDown(KeyCode::S)) StartQuest();
    if (Input::GetKeyDown(KeyCode::C)) CanDoneQuest();
    if (Input::GetKeyDown(KeyCode::E)) DoneQuest();
}

void RovaDurationSample::OnApplicationPause(bool paused) {
    Log::Info(std::string("OnApplicationPause: ") + (paused ? "true" : "false"));
}

void RovaDurationSample::StartQuest() {
    RovaAnalytics::TaskQuestLog("1", TaskName, 1, TaskQuestStatus::start, "A", "2", "");
    Log::Info("Start Quest: " + std::string(TaskName));
}

void RovaDurationSample::CanDoneQuest() { SendAndLog(TaskQuestStatus::candone); }

void RovaDurationSample::DoneQuest() { SendAndLog(TaskQuestStatus::done); }

}  // namespace RovaSamples
