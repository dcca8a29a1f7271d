#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/AddressCheck.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Prefs.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaAnalytics.h"
#include "sdk/RovaCore.h"
#include "sdk/RovaPipeline.h"
#include "sdk/msgpack/MessagePackSerializer.h"
#include "support/EventQueueKit.h"
#include "support/PublisherServer.h"
#include "support/TempDataFolder.h"

using Rova::Analytics::RovaAnalytics;
using Rova::Core::RovaPipeline;
using Rova::Models::EventItem;
using Rova::Models::Parameter;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;

namespace {

// 2026-01-01 12:00:00.000 UTC, the hand-set clock's start.
constexpr const char* kNoonTicks = "639028656000000000";
constexpr const char* kBatchPath = "/api/analytic/log/event/batch";

// The event-log host as the test drives it: what it answers next, and the pages it took.
class EventLog {
public:
    enum class Mode { Take, Fail, Stall, HangUp };

    void Set(Mode m) {
        std::lock_guard lock(mutex_);
        mode_ = m;
    }
    // Fails only the n-th page from now (1-based), takes the others.
    void FailOnly(int n) {
        std::lock_guard lock(mutex_);
        mode_ = Mode::Take;
        failAt_ = seen_ + n;
    }
    PublisherReply Answer(const PublisherRequest& r) {
        std::lock_guard lock(mutex_);
        ++seen_;
        Mode m = seen_ == failAt_ ? Mode::Fail : mode_;
        switch (m) {
            case Mode::Fail: return PublisherReply::Error(500, "Internal Server Error", "down");
            case Mode::Stall: return PublisherReply::Stall(5);
            case Mode::HangUp: return PublisherReply::HangUp();
            case Mode::Take: break;
        }
        auto batch = MessagePack::MessagePackSerializer::Deserialize<std::vector<EventItem>>(r.Bytes());
        if (!batch) return PublisherReply::Error(400, "Bad Request", "empty");
        pages_.push_back(*batch);
        return PublisherReply::Text("1");
    }
    std::vector<std::vector<EventItem>> Pages() const {
        std::lock_guard lock(mutex_);
        return pages_;
    }
    std::vector<size_t> PageSizes() const {
        std::vector<size_t> out;
        for (auto& p : Pages()) out.push_back(p.size());
        return out;
    }
    // The "seq" parameter of every event taken, in arrival order.
    std::vector<std::string> Seqs() const {
        std::vector<std::string> out;
        for (auto& p : Pages())
            for (auto& e : p) out.push_back(eventkit::Param(e, "seq"));
        return out;
    }

private:
    mutable std::mutex mutex_;
    Mode mode_ = Mode::Take;
    int seen_ = 0;
    int failAt_ = -1;
    std::vector<std::vector<EventItem>> pages_;
};

// One launch of the app: an engine and a registered core, over a data folder that outlives it.
struct Launch {
    explicit Launch(bool loggedIn) {
        eng = std::make_unique<engine::Engine>();
        core = eng->CreateObject("RovaObject")->AddComponent<Rova::Core::RovaCore>();
        core->SetAppId("app-1");
        core->SetRequestTimeOut(1);
        if (loggedIn) core->SetAccessToken("test-token");
    }
    ~Launch() { eng.reset(); }  // transfers still open are dropped without callbacks, as at a kill

    std::unique_ptr<engine::Engine> eng;
    Rova::Core::RovaCore* core = nullptr;
};

class EventPipeline : public ::testing::Test {
protected:
    EventPipeline() {
        engine::Log::Clear();
        engine::AddressCheck::SetLoopbackHttpAllowed(true);
        Rova::Utilities::Constants::Reset();
        Rova::Utilities::DomainHelper::SetHosts(server.Domains(), server.config.BaseUrl());
        engine::WallClock::Install(clock);
        server.analytic.Route(kBatchPath, [this](const PublisherRequest& r) { return log.Answer(r); });
    }
    ~EventPipeline() override {
        app.reset();
        Rova::Core::RovaBehaviour::SetPipeline(nullptr);
        engine::WallClock::Install(nullptr);
        Rova::Utilities::DomainHelper::Reset();
        Rova::Utilities::Constants::Reset();
        engine::AddressCheck::SetLoopbackHttpAllowed(false);
    }

    // A new launch; its first frame loads the trackers and runs the first cycle at once.
    void Start(bool loggedIn = true) {
        app.reset();
        app = std::make_unique<Launch>(loggedIn);
        Frame(0);
    }
    void Quit() {
        app->eng->Quit();
        app.reset();
    }
    engine::Engine& Eng() { return *app->eng; }
    Rova::Core::RovaCore& Core() { return *app->core; }

    // One frame of `seconds`, then frames without time until no transfer is left in flight (the
    // network runs on the wall clock).
    void Frame(double seconds) {
        Eng().Tick(seconds);
        auto start = std::chrono::steady_clock::now();
        int quiet = 0;
        while (quiet < 4 && std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
            Eng().Tick(0);
            quiet = engine::Http::ActiveCount() == 0 ? quiet + 1 : 0;
        }
    }
    // Whole seconds of play, one frame each (the core counts one a second).
    void Play(int seconds) {
        for (int i = 0; i < seconds; ++i) Frame(1);
    }
    void Queue(int from, int count) {
        for (int i = from; i < from + count; ++i) RovaAnalytics::LogEvent("e", {Parameter("seq", int64_t(i))});
    }
    static std::vector<std::string> Seqs(int from, int count) {
        std::vector<std::string> out;
        for (int i = from; i < from + count; ++i) out.push_back(std::to_string(i));
        return out;
    }
    std::string Folder() const { return data.File("EventData"); }
    std::vector<std::string> Files() const { return engine::FileUtil::ListFiles(Folder()); }
    // Every line of every pending file, in file order.
    std::vector<std::string> FileLines() const {
        std::vector<std::string> out;
        for (auto& f : Files())
            for (auto& l : engine::FileUtil::ReadLines(Folder() + "/" + f)) out.push_back(l);
        return out;
    }
    int Delay() const { return RovaPipeline::Shared().Runner()->DelayMilliseconds(); }

    eventkit::Scope events;
    TempDataFolder data;
    testsupport::PublisherServer server;
    EventLog log;
    std::shared_ptr<engine::ManualWallClock> clock = std::make_shared<engine::ManualWallClock>();
    std::unique_ptr<Launch> app;
};

}  // namespace

TEST_F(EventPipeline, PagesGoOutInQueueOrderWithTheInstallChannelLast) {
    Start();
    Core().SetInstallChannel("store");
    Queue(0, 3);
    Frame(5);
    ASSERT_EQ(log.PageSizes(), (std::vector<size_t>{3}));
    EXPECT_EQ(log.Seqs(), Seqs(0, 3));
    const EventItem e = log.Pages()[0][0];
    EXPECT_EQ(eventkit::Names(e), (std::vector<std::string>{"sdkVersion", "seq", "utcTime", "installChannel"}));
    EXPECT_EQ(eventkit::Param(e, "installChannel"), "store");
    EXPECT_EQ(eventkit::Param(e, "utcTime"), kNoonTicks);
    EXPECT_EQ(server.analytic.Requests()[0].Header("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(server.analytic.Requests()[0].Header("Authorization"), "Bearer test-token");
    EXPECT_TRUE(eventkit::Queued().empty());
}

TEST_F(EventPipeline, ASecondPageThatFailsGoesToAFileThatTheSameCycleReplays) {
    Queue(0, 25);
    log.FailOnly(2);
    Start();  // the first cycle runs at the first frame
    // 10 taken; 10 and 5 kept in one file (same millisecond), which the replay sends as one batch.
    EXPECT_EQ(log.PageSizes(), (std::vector<size_t>{10, 15}));
    EXPECT_EQ(log.Seqs(), Seqs(0, 25));
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Delay(), 5000);
}

TEST_F(EventPipeline, AFirstPageThatFailsSendsEverythingToFilesAndSlowsTheLoop) {
    Queue(0, 12);
    log.Set(EventLog::Mode::Fail);
    Start();
    EXPECT_TRUE(log.Pages().empty());
    EXPECT_EQ(server.analytic.RequestCount(), 1u) << "no replay after a failed cycle";
    EXPECT_EQ(FileLines().size(), 12u);
    EXPECT_EQ(Delay(), 10000);

    log.Set(EventLog::Mode::Take);
    Frame(9.9);
    EXPECT_EQ(server.analytic.RequestCount(), 1u);
    Frame(0.2);  // the slow delay is over: the empty queue counts as good, the file is replayed
    EXPECT_EQ(log.Seqs(), Seqs(0, 12));
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Delay(), 5000);
}

TEST_F(EventPipeline, WithoutATokenOrNetworkPagesAreKeptWithoutARequest) {
    struct Case {
        const char* what;
        bool loggedIn;
        bool online;
    } cases[] = {{"not logged in", false, true}, {"offline", true, false}};
    for (auto& c : cases) {
        engine::FileUtil::DeleteDirectory(Folder());
        engine::Device::SetInternetReachability(c.online ? engine::Device::Reachability::Any
                                                         : engine::Device::Reachability::None);
        Queue(0, 3);
        Start(c.loggedIn);
        EXPECT_EQ(server.analytic.RequestCount(), 0u) << c.what;
        EXPECT_EQ(Files(), (std::vector<std::string>{"20260101_120000_000.jsonl"})) << c.what;
        EXPECT_EQ(FileLines().size(), 3u) << c.what;
    }
    engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
}

TEST_F(EventPipeline, APauseKeepsWhatIsQueuedOnePageAFileEachLineOneEvent) {
    Start();
    Eng().SetPaused(true);
    EXPECT_TRUE(Files().empty()) << "nothing queued, nothing written";
    Eng().SetPaused(false);

    Rova::Utilities::Constants::SetLogBatchSize(2);
    Queue(0, 3);
    Eng().SetPaused(true);
    // Two pages in the same millisecond share the file, one after the other.
    EXPECT_EQ(Files(), (std::vector<std::string>{"20260101_120000_000.jsonl"}));
    EXPECT_EQ(engine::FileUtil::ReadAllText(Folder() + "/20260101_120000_000.jsonl"),
              std::string(R"({"eventName":"e","parameters":[{"name":"sdkVersion","value":"1.2.3.9"},)"
                          R"({"name":"seq","value":"0"},{"name":"utcTime","value":"639028656000000000"},)"
                          R"({"name":"installChannel","value":""}]})") +
                  "\n" + R"({"eventName":"e","parameters":[{"name":"sdkVersion","value":"1.2.3.9"},)" +
                  R"({"name":"seq","value":"1"},{"name":"utcTime","value":"639028656000000000"},)" +
                  R"({"name":"installChannel","value":""}]})" + "\n" +
                  R"({"eventName":"e","parameters":[{"name":"sdkVersion","value":"1.2.3.9"},)" +
                  R"({"name":"seq","value":"2"},{"name":"utcTime","value":"639028656000000000"},)" +
                  R"({"name":"installChannel","value":""}]})" + "\n");
    EXPECT_TRUE(eventkit::Queued().empty());
    Eng().SetPaused(false);
    Frame(5);
    EXPECT_EQ(log.Seqs(), Seqs(0, 3)) << "replayed by the next good cycle";
    EXPECT_TRUE(Files().empty());
}

// The first of three pages is waiting for its reply when the app is paused: the pause keeps it
// and the two pages the cycle still holds, so an end of the process right after loses none.
TEST_F(EventPipeline, APauseKeepsThePagesACycleHoldsWhenTheProcessEndsAfterIt) {
    Start();
    log.Set(EventLog::Mode::Stall);
    Queue(0, 25);
    Eng().Tick(5);  // the first page goes out and waits
    ASSERT_EQ(engine::Http::ActiveCount(), 1u);
    Queue(25, 2);
    Eng().SetPaused(true);
    std::vector<std::string> kept;
    for (auto& line : FileLines()) {
        EventItem e;
        ASSERT_TRUE(engine::JsonUtil::FromText(line, e, "EventItem"));
        kept.push_back(eventkit::Param(e, "seq"));
    }
    std::sort(kept.begin(), kept.end());
    auto all = Seqs(0, 27);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(kept, all) << "the page in flight, the two pages held and the queue";

    app.reset();  // no resume, no quit: the transfer is dropped without its reply
    log.Set(EventLog::Mode::Take);
    Start();
    std::vector<std::string> got = log.Seqs();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, all);
    EXPECT_TRUE(Files().empty());
}

// The page in flight at the pause is delivered after the resume: its copy is taken back, and the
// pages the pause kept go out once each from their files.
TEST_F(EventPipeline, APageDeliveredAfterThePauseIsNotSentAgainFromItsCopy) {
    Start();
    Queue(0, 25);
    Eng().Tick(5);  // the first page is sent; its reply is read in a later frame
    ASSERT_EQ(engine::Http::ActiveCount(), 1u);
    Eng().SetPaused(true);
    EXPECT_EQ(FileLines().size(), 25u);
    Eng().SetPaused(false);
    Frame(0);
    EXPECT_EQ(log.PageSizes(), (std::vector<size_t>{10, 15})) << "the cycle's page, then the pause's file";
    std::vector<std::string> got = log.Seqs();
    std::sort(got.begin(), got.end());
    auto all = Seqs(0, 25);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(got, all);
    EXPECT_TRUE(Files().empty());
}

TEST_F(EventPipeline, APageThatCannotBeWrittenGoesBackToTheTailOfTheQueue) {
    engine::Device::SetInternetReachability(engine::Device::Reachability::None);
    Start();
    Queue(0, 3);
    engine::FileUtil::SimulateWriteFailures(1);
    Frame(5);
    EXPECT_TRUE(Files().empty());
    std::vector<std::string> queued;
    for (auto& e : eventkit::Queued()) queued.push_back(eventkit::Param(e, "seq"));
    EXPECT_EQ(queued, Seqs(0, 3));
    EXPECT_TRUE(engine::Log::Contains("Write file error: "));
    Frame(10);  // the next cycle (slow delay after the failure) keeps them
    EXPECT_EQ(FileLines().size(), 3u);
    engine::FileUtil::SimulateWriteFailures(0);
    engine::Device::SetInternetReachability(engine::Device::Reachability::Any);
}

TEST_F(EventPipeline, AQuitKeepsThePageInFlightAndTheQueueForTheNextLaunch) {
    Start();
    log.Set(EventLog::Mode::Stall);
    Queue(0, 5);
    Eng().Tick(5);  // the page goes out and waits for its reply
    ASSERT_EQ(engine::Http::ActiveCount(), 1u);
    Queue(5, 2);
    Quit();
    EXPECT_EQ(FileLines().size(), 7u);

    log.Set(EventLog::Mode::Take);
    Start();
    std::vector<std::string> got = log.Seqs();
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, Seqs(0, 7));
    EXPECT_TRUE(Files().empty());
}

TEST_F(EventPipeline, AStopEndsTheWaitAndNoCycleFollows) {
    Start();
    RovaPipeline::Shared().RequestStopBackgroundLoop();
    Queue(0, 1);
    Frame(30);
    EXPECT_EQ(server.analytic.RequestCount(), 0u);
    EXPECT_EQ(eventkit::Queued().size(), 1u);
}

TEST_F(EventPipeline, ConfiguredIntervalsOfZeroOrLessKeepThePreviousOnes) {
    Start();
    Core().SetBackgroundInterval(0);
    Core().SetBackgroundIntervalMax(-5);
    EXPECT_EQ(Core().GetBackgroundInterval(), 5000);
    EXPECT_EQ(Core().GetBackgroundIntervalMax(), 10000);
    RovaPipeline::Shared().SetBackgroundDelay(0);
    EXPECT_EQ(Delay(), 5000);
}

TEST_F(EventPipeline, OnTheWebTheMainLoopSendsThePagesAndAFailedOneComesBack) {
    engine::Device::SetPlatform(engine::Device::Platform::Web);
    Start();
    Queue(0, 3);
    Frame(5);  // every 5000 / 1000 s of game time
    EXPECT_EQ(log.Seqs(), Seqs(0, 3));
    log.Set(EventLog::Mode::Fail);
    Queue(3, 2);
    Frame(5);
    std::vector<std::string> back;
    for (auto& e : eventkit::Queued()) back.push_back(eventkit::Param(e, "seq"));
    EXPECT_EQ(back, Seqs(3, 2));
    EXPECT_TRUE(Files().empty()) << "no files on the web";
}

// Failing, stalling and hanging-up servers, pauses, quits and restarts: every event queued
// arrives at least once or stays in a file; none is lost.
TEST_F(EventPipeline, NoEventIsLostAcrossFaultsPausesQuitsAndRestarts) {
    using Mode = EventLog::Mode;
    struct Phase {
        Mode mode;
        int events;
        double seconds;  // of play before the phase ends
        enum End { Keep, Pause, QuitRestart, DropRestart } end;
    } phases[] = {
        {Mode::Take, 12, 6, Phase::Keep},         {Mode::Fail, 15, 11, Phase::Pause},
        {Mode::Stall, 4, 6, Phase::QuitRestart},  {Mode::HangUp, 9, 11, Phase::Keep},
        {Mode::Take, 3, 6, Phase::Pause},         {Mode::Fail, 20, 11, Phase::QuitRestart},
        {Mode::Take, 7, 0.5, Phase::QuitRestart}, {Mode::Fail, 6, 11, Phase::DropRestart},
    };
    Rova::Utilities::Constants::SetLogBatchSize(5);
    Start();
    int next = 0;
    for (auto& p : phases) {
        log.Set(p.mode);
        Queue(next, p.events);
        next += p.events;
        for (double t = 0; t < p.seconds; t += 1) Frame(1);
        switch (p.end) {
            case Phase::Keep: break;
            case Phase::Pause:
                Eng().SetPaused(true);
                clock->Advance(120);
                Eng().SetPaused(false);
                break;
            case Phase::QuitRestart:
                Quit();
                Start();
                break;
            case Phase::DropRestart:
                // The engine ends without a quit, between cycles, while this process and its
                // queue live on (a real kill is in EventKillTest): the failing phase put
                // everything in files.
                app.reset();
                Start();
                break;
        }
    }
    // Before the recovery: everything is taken, kept in a file, or still queued.
    std::set<std::string> held;
    for (auto& s : log.Seqs()) held.insert(s);
    for (auto& line : FileLines()) {
        EventItem e;
        ASSERT_TRUE(engine::JsonUtil::FromText(line, e, "EventItem"));
        held.insert(eventkit::Param(e, "seq"));
    }
    for (auto& e : eventkit::Queued()) held.insert(eventkit::Param(e, "seq"));
    auto all = Seqs(0, next);
    EXPECT_EQ(held, std::set<std::string>(all.begin(), all.end()));

    log.Set(Mode::Take);
    for (int i = 0; i < 4; ++i) Frame(10);
    std::set<std::string> delivered;
    for (auto& s : log.Seqs()) delivered.insert(s);
    EXPECT_EQ(delivered, std::set<std::string>(all.begin(), all.end()));
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(eventkit::Queued().empty());
}

namespace {

// The session reports (their queries, in order) the session-time host took.
class SessionClock : public EventPipeline {
protected:
    SessionClock() {
        engine::Prefs::SetString("CountryCode", "VN");  // no country lookup at login
        server.sessionTime.Route("/api/analytic/log/sessiontime", [](const PublisherRequest&) {
            return PublisherReply::Text("1");
        });
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> out;
        for (auto& r : server.sessionTime.Requests())
            if (r.path == "/api/analytic/log/sessiontime") out.push_back(r.query);
        return out;
    }
    // A pause of `seconds` on the device's clock; the report goes out once frames run again.
    void Pause(double seconds = 0) {
        Eng().SetPaused(true);
        clock->Advance(seconds);
        Eng().SetPaused(false);
        Frame(0);
    }
};

}  // namespace

TEST_F(SessionClock, EachPauseReportsTheSessionItEndsAndTheNextStartsAtZero) {
    Start();
    Play(40);
    Pause();
    Play(7);
    Pause();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"duration=40&isFirstSessionTime=False",
                                                   "duration=7&isFirstSessionTime=False"}));
    EXPECT_TRUE(engine::Prefs::HasKey("is_first_session_time")) << "a returning user's first report spends it too";
    Pause();
    EXPECT_EQ(Reports().size(), 2u) << "a session of 0 s is not reported";
}

TEST_F(SessionClock, OnlyTheFirstDeliveredReportOfANewUserIsMarkedFirst) {
    auto reply = testsupport::PublisherServer::DefaultLoginReply();
    reply.isNew = true;
    server.SetLoginReply(reply);
    Start(false);
    Play(3);
    Pause();  // no token yet: the report is refused and the first-session mark stays unspent
    EXPECT_TRUE(Reports().empty());
    EXPECT_FALSE(engine::Prefs::HasKey("is_first_session_time"));
    Core().Init();
    Frame(0);
    ASSERT_TRUE(Core().IsNewUser());
    Play(3);
    Pause();
    Play(2);
    Pause();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"duration=3&isFirstSessionTime=True",
                                                   "duration=2&isFirstSessionTime=False"}));
}

TEST_F(SessionClock, AMarkedPauseCountsInRealTimeWithTheNextSessionAnUnmarkedOneDoesNot) {
    Start();
    Play(5);
    Core().MarkAppPause();
    Pause(90);
    Play(10);
    Pause(90);  // not marked
    Play(4);
    Pause();
    EXPECT_EQ(Reports(), (std::vector<std::string>{"duration=5&isFirstSessionTime=False",
                                                   "duration=100&isFirstSessionTime=False",
                                                   "duration=4&isFirstSessionTime=False"}));
}

TEST_F(SessionClock, TotalPlayTimeGrowsAcrossLaunchesAndCountsAMarkedPauseOnce) {
    Start();
    Play(30);
    Quit();
    Start();
    Play(20);
    EXPECT_EQ(Core().GetTotalTimePlay(), 50);
    Core().MarkAppPause();
    Pause(90);
    Core().OnApplicationResume();
    Core().OnApplicationResume();
    Play(5);
    EXPECT_EQ(Core().GetTotalTimePlay(), 145);
}

TEST_F(SessionClock, ThePlayTimeEventFollowsItsPeriodInWholeSeconds) {
    Start();
    Rova::Utilities::Constants::SetDelaySendTimePlay(60);
    Play(130);
    std::vector<std::string> durations;
    for (auto& e : eventkit::Queued("time_play_realtime_log")) durations.push_back(eventkit::Param(e, "duration"));
    for (auto& e : log.Pages())
        for (auto& ev : e)
            if (ev.eventName == "time_play_realtime_log") durations.push_back(eventkit::Param(ev, "duration"));
    EXPECT_EQ(durations, (std::vector<std::string>{"60", "60"}));
}
