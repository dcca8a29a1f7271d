#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace RovaSamples {

// Shows the login and API errors, and sends the SDK's typed events: mailbox claims and levels
// after login, resources, an ad impression and ad actions on demand. Keys: Escape sends a raised
// progress score, Backspace reads the ranking events and scores the active timeline ones, Return
// claims the finished events' rewards (twice, 3 s apart), S and E start and stop a stopwatch.
class RovaSample : public engine::Component {
public:
    // Ids of the publisher's test server.
    static constexpr const char* MailId = "sample-mail-1";
    static constexpr const char* MailIds[] = {"sample-mail-2", "sample-mail-3", "sample-mail-4"};
    static constexpr const char* ProgressEventId = "sample-progress";
    static constexpr const char* WatchKey = "map_1";
    static constexpr int FirstScore = 700;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Sample();
    void SendEvent();
    // Writes the core's app report with the JSON utility and shows whether that worked.
    void TestJsonParser();

    void SendProgressScore();
    void ScoreEvents();
    void ClaimFinishedEvents();
    void StartWatch();
    void StopWatch();

    int Score() const { return score_; }
    engine::Text* statusText = nullptr;

private:
    template <class Facade>
    void ClaimTwice(const std::string& eventId);
    template <class Facade>
    engine::Routine ClaimAgainLater(std::string eventId);
    // Left unstarted, as in the SDK's own sample.
    engine::Routine ClearReceiveData();

    int score_ = FirstScore;
    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
