/*
 * Writes the SDK core's calls as short text lines into one list, so a test can check order across
 * trackers, sessions and the event queue by comparing strings. `Installed` creates the recorder
 * and hands it to RovaBehaviour; the test then reads `calls`, or a filtered copy from `With`. The
 * overrides only record: they measure, save and send nothing.
 */
#pragma once
// Stand-in for the parts of the SDK the core drives (trackers, reports, event queue): records
// each call as one line, in order, for the tests where the order is the behaviour.
#include <memory>
#include <string>
#include <vector>

#include "sdk/IRovaPipeline.h"
#include "sdk/RovaBehaviour.h"

namespace testsupport {

class RecordingRovaPipeline : public Rova::Core::IRovaPipeline {
public:
    using Tracker = Rova::Core::RovaTracker;
    // Oldest first and not cleared here. The wording of the lines is what tests compare, so
    // changing a format changes their expectations.
    std::vector<std::string> calls;

    static const char* Name(Tracker t) {
        switch (t) {
            case Tracker::TotalTimePlay: return "TotalTimePlay";
            case Tracker::TaskQuestDuration: return "TaskQuestDuration";
            case Tracker::LevelDuration: return "LevelDuration";
            case Tracker::LevelMiniGameDuration: return "LevelMiniGameDuration";
            case Tracker::SessionTime: return "SessionTime";
            case Tracker::DurationWatcher: return "DurationWatcher";
            case Tracker::SingleDurationWatcher: return "SingleDurationWatcher";
        }
        // Reached only by a value outside the cases above, so an unknown tracker still leaves a
        // readable line.
        return "?";
    }

    void OnLoadGame(Tracker t) override { calls.push_back(std::string("load ") + Name(t)); }
    void OnAppPause(Tracker t, bool pause) override {
        calls.push_back(std::string(pause ? "pause " : "resume ") + Name(t));
    }
    void OnAppQuit(Tracker t) override { calls.push_back(std::string("quit ") + Name(t)); }
    void SessionTimeLog(bool isNewUser) override { calls.push_back(std::string("session log ") + (isNewUser ? "new" : "old")); }
    void RestartSession() override { calls.push_back("session restart"); }
    // Adds a half and truncates, so 12.6 is written as 13 and 12.4 as 12.
    void TimePlayRealTimeLog(float timePlay) override { calls.push_back("play time " + std::to_string(int(timePlay + 0.5f))); }
    void CounterLog(const std::vector<Rova::Models::CounterItem>& counters, const std::string& counterType,
                    const std::string&, const std::string&, const std::string&, const std::string&) override {
        // The four unnamed strings are left out of the line. With no counters it is just "counter
        // " and the type.
        std::string line = "counter " + counterType;
        for (auto& c : counters) line += " " + c.paramterName + "=" + std::to_string(c.value);
        calls.push_back(line);
    }
    void SaveEventQueueToFileSync(Rova::Core::RovaBehaviour&) override { calls.push_back("save queue"); }
    void SendAllEventQueueMainThread(Rova::Core::RovaBehaviour&) override { calls.push_back("send queue"); }
    void StartBackgroundLoop(Rova::Core::RovaBehaviour&, int intervalMs) override {
        // Keeps the interval only; no loop is started.
        calls.push_back("start loop " + std::to_string(intervalMs));
    }
    void RequestStopBackgroundLoop() override { calls.push_back("stop loop"); }
    void SaveEventsOnQuit(Rova::Core::RovaBehaviour&) override { calls.push_back("save events"); }
    void UpdateInstallChannel(const std::string& channel, const std::string&) override {
        calls.push_back("install channel " + channel);
    }

    // Lines that start with `prefix`, in order.
    std::vector<std::string> With(const std::string& prefix) const {
        // Matches at position 0 only: "save" picks "save queue" and "save events", and an empty
        // prefix returns every line.
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        return out;
    }

    // Installs a fresh recorder for one test and takes it out afterwards.
    struct Installed {
        // The fixture holds its own share, so the lines stay readable through it whatever happens
        // to the installed pointer.
        std::shared_ptr<RecordingRovaPipeline> pipeline = std::make_shared<RecordingRovaPipeline>();
        Installed() { Rova::Core::RovaBehaviour::SetPipeline(pipeline); }
        // Sets null, not the pipeline that was there before, so nested fixtures do not restore
        // each other.
        ~Installed() { Rova::Core::RovaBehaviour::SetPipeline(nullptr); }
        RecordingRovaPipeline* operator->() const { return pipeline.get(); }
    };
};

}  // namespace testsupport
