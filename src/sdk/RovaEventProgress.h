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

// Ranking events of the progress kind (rankingType 2) on the game host: an event is looked up by
// a trigger point the app names, score updates are throttled by the core, finished events are
// read and their rewards claimed. Every request needs a login; without a core nothing happens.
class RovaEventProgress {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    using RewardTopRawData = Rova::Events::RewardTopRawData;
    using RewardTopData = Rova::Events::RewardTopData;
    struct EventRawData {
        std::string id, scoreType, triggerPoint;
        int32_t eventType = 0;
        int64_t endTime = 0, endClaimTime = 0;
        std::string milestones, eventName;
        std::vector<RewardTopRawData> rewards;
        template <class V>
        void Fields(V& v) {
            v("id", id); v("scoreType", scoreType); v("triggerPoint", triggerPoint); v("eventType", eventType);
            v("endTime", endTime); v("endClaimTime", endClaimTime); v("milestones", milestones);
            v("eventName", eventName); v("rewards", rewards);
        }
    };
    struct EventData {
        std::string id, scoreType, triggerPoint;
        int32_t eventType = 0;
        int64_t endTime = 0, endClaimTime = 0;
        std::string milestones, eventName;
        std::vector<RewardTopData> rewards;
    };
    using EventScoreUpdateData = Rova::Events::EventScoreUpdateData;
    using EventFinishedRawData = Rova::Events::EventFinishedRawData;
    using UserData = Rova::Events::UserData;
    using EventFinishedData = Rova::Events::EventFinishedData;

    RovaEventProgress() = delete;

    // No callbacks. Dropped silently within the core's send-score window, which restarts at once
    // when an update goes out.
    static void UpdateScore(const std::string& eventId, int32_t score);
    // onEventExist only when the reply holds an event; an empty reply calls nothing.
    static void GetEventData(const std::string& triggerPoint, std::function<void(const EventData&)> onEventExist,
                             ErrorCallback errorCallback);
    static void GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                                ErrorCallback errorCallback);
    // The server answers "1" when the reward is taken; anything else is (200, "").
    static void ClaimReward(const std::string& eventId, std::function<void()> onSuccess, ErrorCallback errorCallback);

    static EventData ToEventData(const EventRawData& raw);
};

}  // namespace Rova::Events
