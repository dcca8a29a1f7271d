#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/SerializableRecord.h"

namespace Rova::Events {

// Ranking events of the progress kind (rankingType 2) on the game host: an event is looked up by
// a trigger point the app names, score updates are throttled by the core, finished events are
// read and their rewards claimed. Every request needs a login; without a core nothing happens.
class RovaEventProgress {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    struct RewardTopRawData {
        std::string topRange;  // first and last place joined by '|'
        std::string reward;
        template <class V>
        void Fields(V& v) { v("topRange", topRange); v("reward", reward); }
    };
    struct RewardTopData {
        int32_t fromTop = 0;
        int32_t toTop = 0;
        std::string reward;
    };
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
    struct EventScoreUpdateData : Models::SerializableRecord<EventScoreUpdateData> {
        std::string eventId;
        int32_t score = 0;
        template <class V>
        void Fields(V& v) { v("eventId", eventId); v("score", score); }
    };
    struct EventFinishedRawData {
        std::string id;
        int32_t top = 0;  // the player's final place
        std::string reward, milestones;
        std::vector<std::string> topPlayerRawDatas;  // '|'-joined player rows
        template <class V>
        void Fields(V& v) {
            v("id", id); v("top", top); v("reward", reward); v("milestones", milestones);
            v("topPlayerRawDatas", topPlayerRawDatas);
        }
    };
    struct UserData {
        std::string userId, userName, avatar;
        int32_t score = 0;
        bool isSelf = false;
    };
    struct EventFinishedData {
        std::string id;
        int32_t top = 0;
        std::string reward, milestones;
        std::vector<UserData> topPlayerDatas;
    };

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
