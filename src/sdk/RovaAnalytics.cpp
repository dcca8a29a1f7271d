/*
 * Turns game events into named parameter lists and hands them to the core's queue. The typed log
 * calls end in LogEvent, which checks the name, adds the two stamps and queues the item. The level
 * and quest calls without a duration first work one out from shared timers, then pass to the
 * overload that takes it, so a start must be logged before its end under the same level or task
 * name. SessionTimeLog goes another way: it sends a request of its own, without the stamps or the
 * queue.
 */
#include "sdk/RovaAnalytics.h"

#include <map>

#include "engine/Log.h"
#include "engine/WallClock.h"
#include "sdk/Constants.h"
#include "sdk/DomainHelper.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaLevelDuration.h"
#include "sdk/RovaSessionTime.h"
#include "sdk/RovaTaskQuestDuration.h"

namespace Rova::Analytics {

using Models::Parameter;

namespace {

// True for an empty string too, as nothing but blanks is found in it.
bool IsBlank(const std::string& s) { return s.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// The text of these Name overloads goes into the log as a parameter value, so changing a string
// here changes the recorded data, not just a label.
const char* Name(Models::LevelTrackingStatus s) {
    switch (s) {
        case Models::LevelTrackingStatus::start: return "start";
        case Models::LevelTrackingStatus::win: return "win";
        case Models::LevelTrackingStatus::lose: return "lose";
        case Models::LevelTrackingStatus::quit: return "quit";
    }
    // Reached by a value cast from a number that has no member; NameOrNumber then writes the
    // digits.
    return nullptr;
}

const char* Name(Models::TaskQuestStatus s) {
    switch (s) {
        case Models::TaskQuestStatus::start: return "start";
        case Models::TaskQuestStatus::candone: return "candone";
        case Models::TaskQuestStatus::done: return "done";
    }
    return nullptr;
}

const char* Name(Models::AdPlatform p) {
    switch (p) {
        case Models::AdPlatform::Ironsource: return "Ironsource";
        case Models::AdPlatform::Applovin: return "Applovin";
        case Models::AdPlatform::GoogleMobileAds: return "GoogleMobileAds";
    }
    return nullptr;
}

// A member's name, or its number when the value has none.
template <class E>
std::string NameOrNumber(E value) {
    // A new Name overload must stand above this template: the enums belong to Rova::Models, so one
    // declared further down in this namespace would not be found.
    const char* n = Name(value);
    return n ? std::string(n) : std::to_string(int(value));
}

// The core's server time is preferred, so events do not depend on the device clock; that clock is
// read only while there is no core.
int64_t UtcTicks() {
    if (auto* core = Core::RovaBehaviour::GetInstance()) return core->GetServerUtcTime().Ticks();
    return engine::WallClock::Current().UtcNow().Ticks();
}

}  // namespace

void RovaAnalytics::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
    if (IsBlank(eventName)) {
        engine::Log::Error("eventName is null or empty!!");
        return;
    }
    Models::EventItem item(eventName);
    item.parameters.reserve(parameters.size() + 3);
    item.AddParameter(Parameter("sdkVersion", std::string(Utilities::Constants::RovaSdkVersion)));
    for (const auto& p : parameters) {
        // Only the nameless parameter is left out; the event still goes with the rest.
        if (p.name.empty()) {
            engine::Log::Error("Parameter name is null or empty!!");
            continue;
        }
        item.AddParameter(p);
    }
    // The time is taken when the event is logged, not when it is sent, so waiting in the queue
    // does not shift it.
    item.AddParameter(Parameter("utcTime", UtcTicks()));
    Core::RovaBehaviour::AddLogRequestToQueue(std::move(item));
}

void RovaAnalytics::LevelLog(const std::string& currentLevel, Models::LevelTrackingStatus levelStatus, int64_t duration,
                             const std::string& group, const std::string& userType, const std::string& subGroup) {
    LogEvent("level_log", {Parameter("currentLevel", currentLevel), Parameter("levelStatus", NameOrNumber(levelStatus)),
                           Parameter("duration", duration), Parameter("group", group), Parameter("subGroup", subGroup),
                           Parameter("userType", userType)});
}

// Keeps the level's timer for the caller. A start begins it and logs duration 0; win, lose and
// quit log what EndLevel gives for the same currentLevel.
void RovaAnalytics::LevelLog(const std::string& currentLevel, Models::LevelTrackingStatus levelStatus,
                             const std::string& group, const std::string& userType, const std::string& subGroup) {
    int64_t duration = 0;
    if (levelStatus == Models::LevelTrackingStatus::start)
        Core::RovaLevelDuration::StartLevel(currentLevel);
    else
        duration = Core::RovaLevelDuration::EndLevel(currentLevel);
    // The int64_t in third place selects the overload that only logs.
    LevelLog(currentLevel, levelStatus, duration, group, userType, subGroup);
}

void RovaAnalytics::TaskQuestLog(const std::string& targetLevel, const std::string& taskName, int64_t taskPriority,
                                 Models::TaskQuestStatus status, int64_t duration, const std::string& group,
                                 const std::string& userType, const std::string& subGroup) {
    // Checked here as well for callers that bring their own duration and so skip the timed
    // overload.
    if (IsBlank(taskName)) {
        engine::Log::Error("taskName is null or empty!!");
        return;
    }
    LogEvent("task_quest_log", {Parameter("targetLevel", targetLevel), Parameter("taskName", taskName),
                                Parameter("taskPriority", taskPriority), Parameter("status", NameOrNumber(status)),
                                Parameter("duration", duration), Parameter("group", group),
                                Parameter("subGroup", subGroup), Parameter("userType", userType)});
}

void RovaAnalytics::TaskQuestLog(const std::string& targetLevel, const std::string& taskName, int64_t taskPriority,
                                 Models::TaskQuestStatus status, const std::string& group, const std::string& userType,
                                 const std::string& subGroup) {
    // Must precede the switch: the check in the other overload would come too late, after a timer
    // had been started or removed under a blank name.
    if (IsBlank(taskName)) {
        engine::Log::Error("taskName is null or empty!!");
        return;
    }
    int64_t duration = 0;
    // A status outside the list touches no timer and is logged with duration 0.
    switch (status) {
        case Models::TaskQuestStatus::start: Core::RovaTaskQuestDuration::StartTask(taskName); break;
        // Reads the timer without removing it, so a later done can still read the duration of the
        // same task.
        case Models::TaskQuestStatus::candone: duration = Core::RovaTaskQuestDuration::GetTaskDuration(taskName); break;
        case Models::TaskQuestStatus::done:
            // Read before RemoveTask, which ends the record the duration comes from.
            duration = Core::RovaTaskQuestDuration::GetTaskDuration(taskName);
            Core::RovaTaskQuestDuration::RemoveTask(taskName);
            break;
    }
    TaskQuestLog(targetLevel, taskName, taskPriority, status, duration, group, userType, subGroup);
}

void RovaAnalytics::AdImpressionLog(const std::string& targetLevel, const std::string& adPlatform,
                                    const std::string& adSource, const std::string& adType, double value,
                                    const std::string& group, const std::string& userType, const std::string& subGroup) {
    LogEvent("ad_impression_log", {Parameter("targetLevel", targetLevel), Parameter("adPlatform", adPlatform),
                                   Parameter("adSource", adSource), Parameter("adType", adType),
                                   Parameter("value", value), Parameter("group", group), Parameter("subGroup", subGroup),
                                   Parameter("userType", userType)});
}

void RovaAnalytics::AdImpressionLog(const std::string& targetLevel, Models::AdPlatform adPlatform,
                                    const std::string& adSource, const std::string& adType, double value,
                                    const std::string& group, const std::string& userType, const std::string& subGroup) {
    // The platform travels as text: Applovin becomes "Applovin", and a value without a member
    // becomes its number.
    AdImpressionLog(targetLevel, NameOrNumber(adPlatform), adSource, adType, value, group, userType, subGroup);
}

void RovaAnalytics::AdsLog(const std::string& targetLevel, Models::AdType adType, const std::string& adWhere,
                           const std::string& group, const std::string& userType, Models::AdActionType actionType,
                           const std::string& subGroup) {
    AdsLog(targetLevel, int(adType), adWhere, group, userType, actionType, subGroup);
}

// Ad type and action are logged as numbers, unlike the level and quest statuses, which go by name.
// The plain int also lets through a type that the enum does not list.
void RovaAnalytics::AdsLog(const std::string& targetLevel, int adType, const std::string& adWhere,
                           const std::string& group, const std::string& userType, Models::AdActionType actionType,
                           const std::string& subGroup) {
    LogEvent("ads_log", {Parameter("targetLevel", targetLevel), Parameter("adType", int64_t(adType)),
                         Parameter("adWhere", adWhere), Parameter("group", group), Parameter("subGroup", subGroup),
                         Parameter("userType", userType), Parameter("actionType", int64_t(actionType))});
}

// The flow type is logged as its number, so renumbering that enum would change the meaning of
// recorded events.
void RovaAnalytics::ResourceLog(const std::string& targetLevel, Models::FlowType flowType, const std::string& currency,
                                const std::string& source, const std::string& sourceDetail, int64_t amount,
                                const std::string& group, const std::string& userType, const std::string& subGroup) {
    LogEvent("resource_log", {Parameter("targetLevel", targetLevel), Parameter("flowType", int64_t(flowType)),
                              Parameter("currency", currency), Parameter("source", source),
                              Parameter("sourceDetail", sourceDetail), Parameter("amount", amount),
                              Parameter("group", group), Parameter("subGroup", subGroup), Parameter("userType", userType)});
}

void RovaAnalytics::FunnelLog(const std::string& funnelName, int64_t priority, const std::string& actionName,
                              const std::string& group, const std::string& subGroup, const std::string& userType) {
    LogEvent("funnel_log", {Parameter("funnelName", funnelName), Parameter("actionName", actionName),
                            Parameter("priority", priority), Parameter("group", group), Parameter("subGroup", subGroup),
                            Parameter("userType", userType)});
}

// Adds up counters of the same name, so each name gives one parameter: coin 2, gem 1, coin 3 are
// logged as coin 5, then gem 1. With no counters the event still goes, holding the five fixed
// parameters.
void RovaAnalytics::CounterLog(const std::vector<Models::CounterItem>& counters, const std::string& counterType,
                               const std::string& group, const std::string& subGroup, const std::string& userType,
                               const std::string& mainLevel) {
    std::vector<Parameter> parameters{Parameter("counterType", counterType), Parameter("group", group),
                                      Parameter("subGroup", subGroup), Parameter("userType", userType),
                                      Parameter("mainLevel", mainLevel)};
    // Keeps the order in which names first appear; the map alone would give them sorted by name.
    std::vector<std::string> order;
    std::map<std::string, int64_t> sums;
    for (const auto& c : counters) {
        // Must run before the sum, because the [] below inserts the name and the test would then
        // never see it as new.
        if (!sums.count(c.paramterName)) order.push_back(c.paramterName);
        sums[c.paramterName] += c.value;
    }
    for (const auto& name : order) parameters.emplace_back(name, sums[name]);
    LogEvent("counter_log", parameters);
}

// The content is passed on as text and is not parsed, so malformed JSON is logged as it stands.
// Only empty strings are refused; a label of blanks passes.
void RovaAnalytics::LogUserData(const std::string& label, const std::string& jsonContent) {
    if (label.empty()) {
        engine::Log::Error("the label is Null or Empty");
        return;
    }
    if (jsonContent.empty()) {
        engine::Log::Error("the jsonContent is Null or Empty");
        return;
    }
    LogEvent("user_data_log", {Parameter("label", label), Parameter("content", jsonContent)});
}

void RovaAnalytics::TimePlayRealTimeLog(float timePlay) {
    // The fraction is cut off, not rounded: 59.9 is logged as 59, and 0.9 becomes 0 and is
    // dropped.
    const int64_t seconds = int64_t(timePlay);
    if (seconds <= 0) return;
    engine::Log::Info("TimePlayRealTimeLog: " + std::to_string(seconds));
    LogEvent("time_play_realtime_log", {Parameter("duration", seconds)});
}

// Reports the session length straight to the server. No positive duration, no core or no request
// means no report, and the first-session flag stays as it was.
void RovaAnalytics::SessionTimeLog(bool isNewUser) {
    const int duration = RovaSessionTime::GetDuration();
    if (duration <= 0) return;
    auto* core = Core::RovaBehaviour::GetInstance();
    if (!core) return;
    // The first-session flag is used up only by a report that reached the server: a report
    // refused for want of a token or network does not spend it.
    const bool first = RovaSessionTime::IsFirstSessionTime();
    // The flag is sent as True only for a new user whose first session is still unreported; an old
    // user's report says False even while the flag is unspent.
    const std::string url = Utilities::DomainHelper::DomainSessionTime() + "/api/analytic/log/sessiontime?duration=" +
                            std::to_string(duration) + "&isFirstSessionTime=" + (isNewUser && first ? "True" : "False");
    auto request = Core::RovaBehaviour::MakeRequest(url, "GET");
    if (!request) return;
    // A reply spends the flag even when the report said False. The error callback is left empty,
    // so after a failure the next report can still claim the first session. The last argument asks
    // for a login, as the ad requests do.
    core->StartCoroutine(core->SendRequest<std::string>(
        std::move(*request), [](std::optional<std::string>) { RovaSessionTime::ConsumeFirstSessionTime(); }, {}, true));
}

}  // namespace Rova::Analytics
