/*
 * Builds the game host requests for one ranking kind and turns the replies into the app's data
 * types. Raw structs are filled from JSON and copied by ToEventData, while GameHostRequest carries
 * the traffic and RankingRows does the row work shared with the timeline kind. The class holds no
 * state; the send window for scores belongs to the core.
 */
#include "sdk/RovaEventProgress.h"

#include "engine/HttpEncoding.h"
#include "engine/JsonUtil.h"
#include "engine/Log.h"
#include "sdk/GameHostRequest.h"
#include "sdk/RankingRows.h"
#include "sdk/RovaBehaviour.h"

namespace Rova::Events {

using engine::HttpEncoding;

namespace {
// Has no leading separator, so each path adds its own: "events?" before it and "&triggerPoint="
// after it.
constexpr const char* kKind = "rankingType=2";
}

RovaEventProgress::EventData RovaEventProgress::ToEventData(const EventRawData& raw) {
    EventData out;
    out.id = raw.id;
    out.scoreType = raw.scoreType;
    out.triggerPoint = raw.triggerPoint;
    out.eventType = raw.eventType;
    out.endTime = raw.endTime;
    out.endClaimTime = raw.endClaimTime;
    out.milestones = raw.milestones;
    out.eventName = raw.eventName;
    // The one field that is not copied as it stands: the raw reward rows are converted to
    // RewardTopData.
    out.rewards = RankingRows::RewardTops<RewardTopData>(raw.rewards);
    return out;
}

void RovaEventProgress::UpdateScore(const std::string& eventId, int32_t score) {
    Core::RovaBehaviour* core = Core::RovaBehaviour::GetInstance();
    // A score refused here is neither queued nor merged into the next one, so a caller that needs
    // it counted must send it again.
    if (!core || !core->IsAllowSendScore()) return;
    EventScoreUpdateData body;
    body.eventId = eventId;
    body.score = score;
    GameHostRequest::Send(std::string("/api/sdk/ranking/updatescore?") + kKind, "POST", body.ToJsonText(), nullptr, nullptr);
    // The window restarts now, not when the reply comes.
    core->ResetTimeSendScore();
}

void RovaEventProgress::GetEventData(const std::string& triggerPoint, std::function<void(const EventData&)> onEventExist,
                                     ErrorCallback errorCallback) {
    auto onText = [onEventExist = std::move(onEventExist)](const std::string& text) {
        if (text.empty()) return;  // no event at this trigger point
        auto json = engine::JsonUtil::Parse(text, "ranking event");
        if (!json || json->is_null()) return;
        EventRawData raw;
        // A reply that cannot be read ends like an empty one, with neither callback run, so the
        // caller must not wait for one of the two.
        if (!engine::JsonUtil::FromJson(*json, raw, "ranking event")) return;
        if (onEventExist) onEventExist(ToEventData(raw));
    };
    GameHostRequest::Send(std::string("/api/sdk/ranking/events?") + kKind +
                              "&triggerPoint=" + HttpEncoding::EncodeQueryValue(triggerPoint),
                          "GET", std::nullopt, std::move(onText), std::move(errorCallback));
}

void RovaEventProgress::GetFinishEvents(std::function<void(const std::vector<EventFinishedData>&)> onComplete,
                                        ErrorCallback errorCallback) {
    RankingRows::GetFinishEvents<EventFinishedRawData, EventFinishedData>(kKind, std::move(onComplete),
                                                                         std::move(errorCallback));
}

void RovaEventProgress::ClaimReward(const std::string& eventId, std::function<void()> onSuccess, ErrorCallback errorCallback) {
    // Built in its own statement, with errorCallback not moved, because the Send below still needs
    // it. Moving it here would leave Send with an emptied callback.
    auto onText = GameHostRequest::TakesOne(std::move(onSuccess), errorCallback);
    GameHostRequest::Send("/api/sdk/ranking/claim/" + HttpEncoding::EncodePathSegment(eventId) + "?" + kKind, "GET",
                          std::nullopt, std::move(onText), std::move(errorCallback));
}

}  // namespace Rova::Events
