#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/EventFinishedData.h"
#include "sdk/EventFinishedRawData.h"
#include "sdk/EventScoreUpdateData.h"
#include "sdk/RewardTopData.h"
#include "sdk/RewardTopRawData.h"
#include "sdk/UserData.h"

namespace Rova::Events {

// Ranking events of the timeline kind (rankingType 1) on the game host: the active events are
// looked up by a rating point, each score update answers the event's player rows, finished
// events are read and their rewards claimed. Every request needs a login; without a core nothing
// happens.
class RovaEventTimeline {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    using RewardTopRawData = Rova::Events::RewardTopRawData;
    using RewardTopData = Rova::Events::RewardTopData;
    struct EventRawData {
        std::string id, scoreType;
        int32_t eventType = 0;
        int64_t endTime = 0, endClaimTime = 0;
        std::string milestones;
        std::vector<RewardTopRawData> rewards;
        template <class V>
        void Fields(V& v) {
            v("id", id); v("scoreType", scoreType); v("eventType", eventType); v("endTime", endTime);
            v("endClaimTime", endClaimTime); v("milestones", milestones); v("rewards", rewards);
        }
    };
    struct EventData {
        std::string id, scoreType;
        int32_t eventType = 0;
        int64_t endTime = 0, endClaimTime = 0;
        std::string milestones;
        std::vector<RewardTopData> rewards;
    };
    using EventScoreUpdateData = Rova::Events::EventScoreUpdateData;
    using EventFinishedRawData = Rova::Events::EventFinishedRawData;
    using UserData = Rova::Events::UserData;
    using EventFinishedData = Rova::Events::EventFinishedData;

    RovaEventTimeline() = delete;

    // The rating point goes in its shortest decimal form: 1200.0 as "1200".
    static void GetActiveEventsData(double ratingPoint, std::function<void(const std::vector<EventData>&)> onComplete,
                                    ErrorCallback errorCallback);
    static void GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                                ErrorCallback errorCallback);
    // Not throttled: every call is sent.
    static void UpdateScoreAndGetLeaderBoard(const std::string& eventId, int32_t score,
                                             std::function<void(const std::vector<UserData>&)> onComplete,
                                             ErrorCallback errorCallback);
    // The server answers "1" when the reward is taken; anything else is (200, "").
    static void ClaimReward(const std::string& eventId, std::function<void()> onSuccess, ErrorCallback errorCallback);

    static EventData ToEventData(const EventRawData& raw);
};

}  // namespace Rova::Events
