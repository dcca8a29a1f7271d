/*
 * Sends the requests for the other ranking kind, where the reply to a score update carries the
 * leaderboard. Replies are read as arrays by RankingRows and reach the caller through onComplete,
 * while errorCallback is handed to the request layer. Nothing is kept between calls, so each
 * callback depends on its own reply alone.
 */
#include "sdk/RovaEventTimeline.h"

#include <charconv>

#include "engine/HttpEncoding.h"
#include "sdk/GameHostRequest.h"
#include "sdk/RankingRows.h"

namespace Rova::Events {

using engine::HttpEncoding;

namespace {
// Joined after "?" in some paths and after "&" in the leaderboard one, so it must stay free of
// separators.
constexpr const char* kKind = "rankingType=1";

// Shortest round-trip form: 1200 for 1200.0, 12.5 for 12.5.
std::string ShortestText(double value) {
    // The shortest text of a double takes at most 24 characters, as in -1.7976931348623157e+308,
    // so the buffer has room to spare.
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    // to_chars writes no terminating zero, so the string is made from the range up to end.
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}
}  // namespace

RovaEventTimeline::EventData RovaEventTimeline::ToEventData(const EventRawData& raw) {
    EventData out;
    out.id = raw.id;
    out.scoreType = raw.scoreType;
    out.eventType = raw.eventType;
    out.endTime = raw.endTime;
    out.endClaimTime = raw.endClaimTime;
    out.milestones = raw.milestones;
    out.rewards = RankingRows::RewardTops<RewardTopData>(raw.rewards);
    return out;
}

void RovaEventTimeline::GetActiveEventsData(double ratingPoint, std::function<void(const std::vector<EventData>&)> onComplete,
                                            ErrorCallback errorCallback) {
    auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
        std::vector<EventData> events;
        for (const auto& raw : RankingRows::ReadArray<EventRawData>(text, "active ranking events"))
            events.push_back(ToEventData(raw));
        // Runs for an empty list too, so the caller can tell that the answer came and held no
        // active event.
        if (onComplete) onComplete(events);
    };
    // The number is encoded as well, because a large one may come in scientific form: 1e30 becomes
    // "1e+30", and a bare plus in a query is commonly read as a space.
    GameHostRequest::Send(std::string("/api/sdk/ranking/events?") + kKind + "&ratingPoint=" +
                              HttpEncoding::EncodeQueryValue(ShortestText(ratingPoint)),
                          "GET", std::nullopt, std::move(onText), std::move(errorCallback));
}

void RovaEventTimeline::GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                                        ErrorCallback errorCallback) {
    RankingRows::GetFinishEvents<EventFinishedRawData, EventFinishedData>(kKind, std::move(onComplete),
                                                                         std::move(errorCallback));
}

void RovaEventTimeline::UpdateScoreAndGetLeaderBoard(const std::string& eventId, int32_t score,
                                                     std::function<void(const std::vector<UserData>&)> onComplete,
                                                     ErrorCallback errorCallback) {
    auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
        // Each row arrives as a string and not as an object; Players then turns the strings into
        // UserData.
        auto rows = RankingRows::ReadArray<std::string>(text, "ranking leaderboard");
        if (onComplete) onComplete(RankingRows::Players<UserData>(rows));
    };
    // The score travels in the query and the POST has no body. An int32_t prints as digits with at
    // most a leading minus, so it needs no encoding.
    GameHostRequest::Send("/api/sdk/ranking/leaderboard/" + HttpEncoding::EncodePathSegment(eventId) +
                              "?score=" + std::to_string(score) + "&" + kKind,
                          "POST", std::nullopt, std::move(onText), std::move(errorCallback));
}

void RovaEventTimeline::ClaimReward(const std::string& eventId, std::function<void()> onSuccess, ErrorCallback errorCallback) {
    // errorCallback is passed on before the Send below moves it; the other order would hand
    // TakesOne an emptied callback.
    auto onText = GameHostRequest::TakesOne(std::move(onSuccess), errorCallback);
    GameHostRequest::Send("/api/sdk/ranking/claim/" + HttpEncoding::EncodePathSegment(eventId) + "?" + kKind, "GET",
                          std::nullopt, std::move(onText), std::move(errorCallback));
}

}  // namespace Rova::Events
