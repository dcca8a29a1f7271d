#include "sdk/RovaAnalytics.h"

// The event queue is not in yet: events are dropped here until it lands.
namespace Rova::Analytics {

void RovaAnalytics::LogEvent(const std::string&, const std::vector<Models::Parameter>&) {}
void RovaAnalytics::LevelLog(const std::string&, Models::LevelTrackingStatus, int64_t, const std::string&,
                             const std::string&, const std::string&) {}
void RovaAnalytics::LevelLog(const std::string&, Models::LevelTrackingStatus, const std::string&, const std::string&,
                             const std::string&) {}
void RovaAnalytics::TaskQuestLog(const std::string&, const std::string&, int64_t, Models::TaskQuestStatus, int64_t,
                                 const std::string&, const std::string&, const std::string&) {}
void RovaAnalytics::TaskQuestLog(const std::string&, const std::string&, int64_t, Models::TaskQuestStatus,
                                 const std::string&, const std::string&, const std::string&) {}
void RovaAnalytics::AdImpressionLog(const std::string&, const std::string&, const std::string&, const std::string&,
                                    double, const std::string&, const std::string&, const std::string&) {}
void RovaAnalytics::AdImpressionLog(const std::string&, Models::AdPlatform, const std::string&, const std::string&,
                                    double, const std::string&, const std::string&, const std::string&) {}
void RovaAnalytics::AdsLog(const std::string&, Models::AdType, const std::string&, const std::string&,
                           const std::string&, Models::AdActionType, const std::string&) {}
void RovaAnalytics::AdsLog(const std::string&, int, const std::string&, const std::string&, const std::string&,
                           Models::AdActionType, const std::string&) {}
void RovaAnalytics::ResourceLog(const std::string&, Models::FlowType, const std::string&, const std::string&,
                                const std::string&, int64_t, const std::string&, const std::string&,
                                const std::string&) {}
void RovaAnalytics::FunnelLog(const std::string&, int64_t, const std::string&, const std::string&,
                              const std::string&, const std::string&) {}
void RovaAnalytics::CounterLog(const std::vector<Models::CounterItem>&, const std::string&, const std::string&,
                               const std::string&, const std::string&, const std::string&) {}
void RovaAnalytics::LogUserData(const std::string&, const std::string&) {}
void RovaAnalytics::TimePlayRealTimeLog(float) {}
void RovaAnalytics::SessionTimeLog(bool) {}

}  // namespace Rova::Analytics
