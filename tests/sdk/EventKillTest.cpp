// At-least-once delivery of analytics events under a real kill: a child process logs events
// against the loopback publisher, is SIGKILLed at a point it reports, and a second process on the
// same data folder sends what the first left in files.
#include <gtest/gtest.h>

#include <signal.h>

#include <memory>
#include <mutex>
#include <set>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "sdk/EventItem.h"
#include "sdk/msgpack/MessagePackSerializer.h"
#include "support/ChildProcess.h"
#include "support/EventQueueKit.h"
#include "support/PublisherServer.h"
#include "support/TempDataFolder.h"

namespace {

using Rova::Models::EventItem;
using testsupport::ChildProcess;
using testsupport::PublisherReply;
using testsupport::PublisherRequest;
using testsupport::WaitFor;

class EventKill : public ::testing::Test {
protected:
    EventKill() {
        server.analytic.Route("/api/analytic/log/event/batch", [this](const PublisherRequest& r) { return Answer(r); });
    }

    PublisherReply Answer(const PublisherRequest& r) {
        int latencyMs = 0;
        {
            std::lock_guard lock(mutex_);
            if (stall_) return PublisherReply::Stall(3);
            latencyMs = latencyMs_;
        }
        // A server some way off: the kill may come while a reply is on its way.
        if (latencyMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(latencyMs));
        auto batch = MessagePack::MessagePackSerializer::Deserialize<std::vector<EventItem>>(r.Bytes());
        if (!batch) return PublisherReply::Error(400, "Bad Request", "empty");
        std::lock_guard lock(mutex_);
        for (auto& e : *batch) delivered_.insert(std::stoi(eventkit::Param(e, "seq")));
        return PublisherReply::Text("1");
    }
    void Stall(bool on) {
        std::lock_guard lock(mutex_);
        stall_ = on;
    }
    std::set<int> Delivered() const {
        std::lock_guard lock(mutex_);
        return delivered_;
    }
    // Whether every event numbered below `count` has arrived.
    bool AllBelow(int count) const {
        auto got = Delivered();
        for (int i = 0; i < count; ++i)
            if (!got.count(i)) return false;
        return true;
    }
    std::vector<int> MissingBelow(int count) const {
        auto got = Delivered();
        std::vector<int> missing;
        for (int i = 0; i < count; ++i)
            if (!got.count(i)) missing.push_back(i);
        return missing;
    }

    std::unique_ptr<ChildProcess> Run(const std::string& scenario, int events, const std::string& output) {
        std::vector<std::string> args{"--data", data.Path(), "--config", server.config.BaseUrl(),
                                      "--host", "sso=" + server.sso.BaseUrl(), "--host", "main=" + server.main.BaseUrl(),
                                      "--host", "analytic=" + server.analytic.BaseUrl(),
                                      "--host", "sessionTime=" + server.sessionTime.BaseUrl(),
                                      "--events", std::to_string(events), scenario};
        return std::make_unique<ChildProcess>(ROVA_EVENT_CHILD, args, data.File(output));
    }
    // SIGKILL once the child has printed `line`.
    static void KillAfter(ChildProcess& child, const std::string& line) {
        ASSERT_TRUE(WaitFor([&] { return child.OutputHas(line + "\n") || !child.Running(); }, 20)) << child.Output();
        ASSERT_TRUE(child.OutputHas(line + "\n")) << child.Output();
        child.Kill();
    }
    // A second start on the same folder, until every event below `count` has arrived.
    void Restart(int count) {
        Stall(false);
        auto again = Run("deliver", 0, "deliver.txt");
        WaitFor([&] { return AllBelow(count); }, 20);
        EXPECT_EQ(MissingBelow(count), std::vector<int>{}) << again->Output();
        again->Kill();
    }

    TempDataFolder data;
    testsupport::PublisherServer server;
    mutable std::mutex mutex_;
    bool stall_ = false;
    int latencyMs_ = 0;
    std::set<int> delivered_;
};

// What a pause save or a pending file held survives the kill that follows, wherever it cuts.
TEST_F(EventKill, EveryEventAPauseOrAPendingFileHeldArrivesAfterTheRestart) {
    struct Case {
        const char* scenario;
        bool stall;        // the event-log host keeps the first page waiting
        const char* line;  // killed once the child has said this
        int delivered;     // events numbered 0 .. delivered - 1 arrive after the restart
    } cases[] = {
        {"pause-in-flight", true, "paused 27", 27},  // killed paused: a page in flight, two held, two queued
        {"pause-resume", true, "resumed", 27},       // killed after the return, the page still waiting
        {"offline", false, "kept 25", 25},           // no network: the cycle put every page in files
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        std::filesystem::remove_all(data.File("EventData"));
        {
            std::lock_guard lock(mutex_);
            delivered_.clear();
        }
        Stall(c.stall);
        auto child = Run(c.scenario, 25, "first.txt");
        KillAfter(*child, c.line);
        if (c.stall) {
            EXPECT_TRUE(Delivered().empty()) << "nothing went out before the kill";
        }
        Restart(c.delivered);
    }
}

// Events logged before a pause all arrive, though the process is killed while it goes on
// logging and sending; those logged after the pause may be lost with the memory they were in.
TEST_F(EventKill, EventsLoggedBeforeAPauseArriveThoughAKillFollows) {
    {
        std::lock_guard lock(mutex_);
        latencyMs_ = 40;
    }
    auto child = Run("stream", 30, "first.txt");
    ASSERT_TRUE(WaitFor([&] { return child->OutputHas("paused ") || !child->Running(); }, 20)) << child->Output();
    // Killed at once after the return, while pages the cycle took before the pause are on their way.
    child->Kill();
    const std::string out = child->Output();
    ASSERT_NE(out.find("paused "), std::string::npos) << out;
    const int before = std::stoi(out.substr(out.find("paused ") + 7));
    ASSERT_GE(before, 30);
    {
        std::lock_guard lock(mutex_);
        latencyMs_ = 0;
    }
    Restart(before);
}

}  // namespace
