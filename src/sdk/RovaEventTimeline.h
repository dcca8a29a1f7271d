#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Rova::Events {

// Ranking events of the timeline kind (rankingType 1) on the game host: the active events are
// looked up by a rating point, each score update answers the event's player rows, finished
// events are read and their rewards claimed. Every request needs a login; without a core nothing
// happens.
class RovaEventTimeline {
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
    struct EventScoreUpdateData {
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
