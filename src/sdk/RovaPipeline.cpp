/*
 * Passes the core's lifecycle calls to the duration trackers and reports, and moves events out of
 * the queue by two paths. In the background loop a cycle sends or saves the queue, then works
 * through the pending event files and stored logins. On the web the queue's pages are sent
 * directly, and a failed page returns to the queue. drain_ links a running cycle to the pause and
 * quit saves, which would otherwise miss pages that have left the queue but are not yet settled.
 */
#include "sdk/RovaPipeline.h"

#include "engine/Device.h"
#include "engine/Log.h"
#include "sdk/Constants.h"
#include "sdk/DomainHelper.h"
#include "sdk/DurationWatcher.h"
#include "sdk/IRovaRequestResolver.h"
#include "sdk/ReadFileService.h"
#include "sdk/ReadLoginService.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaLevelDuration.h"
#include "sdk/RovaLevelMiniGameDuration.h"
#include "sdk/RovaSessionTime.h"
#include "sdk/RovaTaskQuestDuration.h"
#include "sdk/RovaTotalTimePlay.h"
#include "sdk/SingleDurationWatcher.h"
#include "sdk/WriteFileService.h"

namespace Rova::Core {

namespace {
bool IsWeb() { return engine::Device::CurrentPlatform() == engine::Device::Platform::Web; }
}  // namespace

RovaPipeline& RovaPipeline::Shared() {
    static RovaPipeline pipeline;
    return pipeline;
}

// The trackers are singletons seen through their common base, so the lifecycle calls below can
// treat them alike. A new enum value needs its own case here, or it ends at the fallback after the
// switch.
RovaDuration& RovaPipeline::Tracker(RovaTracker tracker) {
    switch (tracker) {
        case RovaTracker::TotalTimePlay: return Analytics::RovaTotalTimePlay::GetInstance();
        case RovaTracker::TaskQuestDuration: return RovaTaskQuestDuration::GetInstance();
        case RovaTracker::LevelDuration: return RovaLevelDuration::GetInstance();
        case RovaTracker::LevelMiniGameDuration: return RovaLevelMiniGameDuration::GetInstance();
        case RovaTracker::SessionTime: return Analytics::RovaSessionTime::GetInstance();
        case RovaTracker::DurationWatcher: return DurationWatcher::GetInstance();
        case RovaTracker::SingleDurationWatcher: return SingleDurationWatcher::GetInstance();
    }
    return DurationWatcher::GetInstance();
}

// ---------------------------------------------------------------- trackers and reports

void RovaPipeline::OnLoadGame(RovaTracker t) {
    // The reset has to come first: RovaSessionTime, for one, starts its session inside OnLoadGame.
    RovaDuration& tracker = Tracker(t);
    // The first frame starts from what a fresh process holds: the saved totals only.
    tracker.ResetState();
    tracker.OnLoadGame();
}

void RovaPipeline::OnAppPause(RovaTracker t, bool pause) { Tracker(t).OnAppPause(pause); }
void RovaPipeline::OnAppQuit(RovaTracker t) { Tracker(t).OnAppQuit(); }

void RovaPipeline::SessionTimeLog(bool isNewUser) { Analytics::RovaAnalytics::SessionTimeLog(isNewUser); }
void RovaPipeline::RestartSession() { Analytics::RovaSessionTime::Restart(); }

// Only the two play-time clocks take the announced pause; the other trackers are not told.
void RovaPipeline::MarkAppPause() {
    Analytics::RovaTotalTimePlay::GetInstance().MarkAppPause();
    Analytics::RovaSessionTime::GetInstance().MarkAppPause();
}

void RovaPipeline::OnApplicationResume() { Analytics::RovaTotalTimePlay::GetInstance().OnApplicationResume(); }
int RovaPipeline::GetTotalTimePlay() { return Analytics::RovaTotalTimePlay::GetTotalTimePlay(); }
void RovaPipeline::TimePlayRealTimeLog(float timePlay) { Analytics::RovaAnalytics::TimePlayRealTimeLog(timePlay); }

void RovaPipeline::CounterLog(const std::vector<Models::CounterItem>& counters, const std::string& counterType,
                              const std::string& group, const std::string& subGroup, const std::string& userType,
                              const std::string& mainLevel) {
    Analytics::RovaAnalytics::CounterLog(counters, counterType, group, subGroup, userType, mainLevel);
}

// ---------------------------------------------------------------- event loop

void RovaPipeline::StartBackgroundLoop(RovaBehaviour& core, int intervalMs) {
    // The old runner is asked to stop before the assignment below destroys it, so two loops do not
    // feed on one queue.
    if (runner_) runner_->RequestStop();
    // A cycle of an earlier core ended with it (a kill, not a quit): its pages are not this run's.
    drain_.reset();
    runner_ = std::make_unique<ScheduledTaskRunnerService>(intervalMs);
    // The loop's callback holds this bare pointer, so the core must outlive the loop's cycles.
    RovaBehaviour* owner = &core;
    runner_->StartAsync(core, [this, owner] { return DoWorkBackgroundAsync(owner); });
}

void RovaPipeline::RequestStopBackgroundLoop() {
    if (runner_) runner_->RequestStop();
}

void RovaPipeline::SetBackgroundDelay(int intervalMs) {
    if (runner_) runner_->SetDelayMiliseconds(intervalMs);
}

// One cycle of the loop, with three stages that wait for each other: queue, event files, logins.
// If the queue stage does not succeed, the cycle ends there with the longer delay, and the files
// are left for a later one. A success sets the normal delay again, which undoes an earlier
// slowdown.
engine::Routine RovaPipeline::DoWorkBackgroundAsync(RovaBehaviour* core) {
    // Shared ownership is needed because the sending routine and this cycle go on using the drain
    // after a quit or a new loop has cleared drain_.
    auto drain = std::make_shared<Services::EventBackgroundService::Drain>();
    drain_ = drain;
    auto ok = std::make_shared<bool>(false);
    engine::RoutineHandle sending =
        core->StartCoroutine(Services::EventBackgroundService::SendOrSaveEventQueueToFile(core, false, drain, ok));
    co_await engine::WaitRoutine(sending);
    // A new loop may have put its own drain here while this cycle was waiting, so a cycle clears
    // only the one it set.
    if (drain_ == drain) drain_.reset();
    // SaveEventsOnQuit sets this flag when it takes over the pages; going on would start file work
    // after the quit.
    if (drain->abandoned) co_return;
    if (!*ok) {
        if (runner_) runner_->SetDelayMiliseconds(core->GetBackgroundIntervalMax());
        co_return;
    }
    if (runner_) runner_->SetDelayMiliseconds(core->GetBackgroundInterval());
    // The outcome comes back through done, not as a return value, since the request finishes
    // later.
    auto sendBatch = [core](const std::vector<Models::EventItem>& batch, std::function<void(bool)> done) {
        Services::EventBackgroundService::SendEventBatchBackgroundThread(*core, batch, std::move(done));
    };
    engine::RoutineHandle files = core->StartCoroutine(
        Services::ReadFileService::ReadFiles(core->GetApplicationFolder(), sendBatch, core->GetFileLimitDay()));
    co_await engine::WaitRoutine(files);
    auto sendLogin = [core](const Models::LoginInfo& login, std::function<void(bool)> done) {
        Services::EventBackgroundService::SendLoginBackGround(*core, login, std::move(done));
    };
    engine::RoutineHandle logins =
        core->StartCoroutine(Services::ReadLoginService::ReadFile(core->GetApplicationFolder(), sendLogin));
    co_await engine::WaitRoutine(logins);
}

// Unlike the quit, this leaves drain_ in place, because the app may resume and the cycle then
// carries on with the same pages.
void RovaPipeline::SaveEventQueueToFileSync(RovaBehaviour& core) {
    // The pages a running cycle took are in memory only, like the queue: a kill after the pause
    // must find them in files too.
    if (drain_) Services::EventBackgroundService::KeepDrain(core, *drain_);
    // Events that no cycle has taken are still in the queue and need this separate write.
    Services::EventBackgroundService::SaveEventQueueToFileSync(core);
}

void RovaPipeline::SaveEventsOnQuit(RovaBehaviour& core) {
    // The exchange empties drain_ at once, so a second call finds no cycle and does not save its
    // pages again.
    if (auto drain = std::exchange(drain_, nullptr)) {
        // Marked before the files are written, so the waiting cycle stops when it next runs.
        drain->abandoned = true;
        if (drain->kept && drain->answer == 1 && !drain->keptFile.empty())
            Services::WriteFileService::TakeBackPage(drain->keptFile, drain->keptText);
        // resolved is the index of the first page still open: with 5 pages and resolved at 2,
        // pages 2, 3 and 4 are saved. It must not exceed the page count. The pages are copied, as
        // the sending routine may still hold the drain.
        std::vector<std::vector<Models::EventItem>> open(drain->pages.begin() + std::ptrdiff_t(drain->resolved),
                                                          drain->pages.end());
        Services::EventBackgroundService::SavePages(core, open);
    }
    Services::EventBackgroundService::SaveEventQueueToFileSync(core);
}

// ---------------------------------------------------------------- web path

void RovaPipeline::SendAllEventQueueMainThread(RovaBehaviour& core) {
    // Stops a nested call made while pages are being handed out. It does not wait for requests in
    // flight, since the flag is cleared as soon as the loop ends.
    if (isEventMainThreadSending_) return;
    isEventMainThreadSending_ = true;
    try {
        // Checked before TakePages, so when offline, logged out or off the web the events stay in
        // the queue.
        if (engine::Device::IsOnline() && core.IsLoggedIn() && IsWeb()) {
            for (auto& page : Services::EventBackgroundService::TakePages(core))
                SendEventBatchNowMainThread(core, std::move(page));
        }
    } catch (...) {
        // The events already dispatched go on; the rest waits for the next call.
    }
    // Reached after an exception too, because the catch swallows it; a flag left set would block
    // later sends.
    isEventMainThreadSending_ = false;
}

void RovaPipeline::SendEventBatchNowMainThread(RovaBehaviour& core, std::vector<Models::EventItem> batch) {
    if (batch.empty()) return;
    auto request = RovaBehaviour::MakeRequest(Utilities::DomainHelper::GetLogEventUrl(), "POST");
    // Without a request nothing can be sent, so the whole batch goes back for a later call.
    if (!request) {
        RovaBehaviour::RequestQueue().EnqueueAll(std::move(batch));
        return;
    }
    // Encoding must come before the move below, which empties batch.
    core.GetRequestResolver().Resolve(*request, batch);
    // Keeps the original events until the answer is known; copies of the error callback share this
    // one vector.
    auto back = std::make_shared<std::vector<Models::EventItem>>(std::move(batch));
    // The success callback is empty because a delivered batch needs no further work; an error puts
    // the events back in the queue.
    core.StartCoroutine(core.SendRequest<std::string>(
        std::move(*request), {}, [back](int64_t, const std::string&) { RovaBehaviour::RequestQueue().EnqueueAll(*back); },
        true));
}

}  // namespace Rova::Core
