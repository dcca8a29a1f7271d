/*
 * Declares the static logging calls of the SDK, which keep no state in this class. LogEvent takes
 * free-form events, and the other event calls build a fixed set of parameters and pass through it.
 * Where a call has two overloads, one takes ready values and the other derives or converts them
 * first. The group, subGroup and userType strings are passed on unchecked, and their order differs
 * between calls.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "sdk/AdActionType.h"
#include "sdk/AdPlatform.h"
#include "sdk/AdType.h"
#include "sdk/CounterItem.h"
#include "sdk/EventItem.h"
#include "sdk/FlowType.h"
#include "sdk/LevelTrackingStatus.h"
#include "sdk/Parameter.h"
#include "sdk/TaskQuestStatus.h"

namespace Rova::Analytics {

// Entry point for the publisher's event log. Every event is stamped (SDK version first, server
// time last) and queued; the event pipeline sends or stores it later. Nothing returns a result:
// bad input is logged and the event dropped.
class RovaAnalytics {
public:
    // A blank name drops the whole event, while an empty parameter name drops just that parameter.
    static void LogEvent(const std::string& eventName, const std::vector<Models::Parameter>& parameters);

    // For callers that measure time themselves; it neither starts nor ends the level's timer.
    static void LevelLog(const std::string& currentLevel, Models::LevelTrackingStatus levelStatus, int64_t duration,
                         const std::string& group, const std::string& userType, const std::string& subGroup);
    // Log start before win, lose or quit with the same currentLevel, as that string is the timer's
    // key.
    static void LevelLog(const std::string& currentLevel, Models::LevelTrackingStatus levelStatus,
                         const std::string& group, const std::string& userType, const std::string& subGroup);

    static void TaskQuestLog(const std::string& targetLevel, const std::string& taskName, int64_t taskPriority,
                             Models::TaskQuestStatus status, int64_t duration, const std::string& group,
                             const std::string& userType, const std::string& subGroup);
    // Timed by taskName alone: two tasks with one name share a timer even if their targetLevel
    // differs.
    static void TaskQuestLog(const std::string& targetLevel, const std::string& taskName, int64_t taskPriority,
                             Models::TaskQuestStatus status, const std::string& group, const std::string& userType,
                             const std::string& subGroup);

    // Takes the platform as free text, for one that the AdPlatform enum does not list.
    static void AdImpressionLog(const std::string& targetLevel, const std::string& adPlatform,
                                const std::string& adSource, const std::string& adType, double value,
                                const std::string& group, const std::string& userType, const std::string& subGroup);
    static void AdImpressionLog(const std::string& targetLevel, Models::AdPlatform adPlatform,
                                const std::string& adSource, const std::string& adType, double value,
                                const std::string& group, const std::string& userType, const std::string& subGroup);

    // Note that actionType stands between userType and subGroup.
    static void AdsLog(const std::string& targetLevel, Models::AdType adType, const std::string& adWhere,
                       const std::string& group, const std::string& userType, Models::AdActionType actionType,
                       const std::string& subGroup);
    static void AdsLog(const std::string& targetLevel, int adType, const std::string& adWhere,
                       const std::string& group, const std::string& userType, Models::AdActionType actionType,
                       const std::string& subGroup);

    static void ResourceLog(const std::string& targetLevel, Models::FlowType flowType, const std::string& currency,
                            const std::string& source, const std::string& sourceDetail, int64_t amount,
                            const std::string& group, const std::string& userType, const std::string& subGroup);

    // Here subGroup comes before userType, the reverse of the level, quest, ad and resource calls.
    // All are strings, so a swapped pair compiles and is logged under the wrong names.
    static void FunnelLog(const std::string& funnelName, int64_t priority, const std::string& actionName,
                          const std::string& group, const std::string& subGroup, const std::string& userType);

    // Same order as FunnelLog, with mainLevel last. Counter names become parameter names, so an
    // empty one is left out.
    static void CounterLog(const std::vector<Models::CounterItem>& counters, const std::string& counterType,
                           const std::string& group, const std::string& subGroup, const std::string& userType,
                           const std::string& mainLevel);

    static void LogUserData(const std::string& label, const std::string& jsonContent);

    // Used by the SDK itself (session clock).
    static void TimePlayRealTimeLog(float timePlay);
    // Needs a core, unlike the event calls. isNewUser only allows the first-session mark; the
    // stored flag must agree.
    static void SessionTimeLog(bool isNewUser);
};

}  // namespace Rova::Analytics
