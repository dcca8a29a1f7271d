#include "analytics/FunnelTrackingController.h"

#include "analytics/RovaController.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/RovaAnalytics.h"

namespace {

bool TrackOnce(const std::string& key, const char* series, int priority, const std::string& funnelName,
               const char* testerText) {
    if (engine::Prefs::GetInt(key, 0) == 1) return false;
    engine::Prefs::SetInt(key, 1);
    engine::Prefs::Save();  // a step sent must stay sent even if the app dies right after
    Rova::Analytics::RovaAnalytics::FunnelLog(series, priority, funnelName, "", "", "");
    if (auto* rova = RovaController::Instance(); rova && rova->isTester)
        engine::Log::Info(std::string("<color=orange>") + testerText + " -- name: " + funnelName +
                          " -- priority: " + std::to_string(priority) + "</color>");
    return true;
}

}  // namespace

bool FunnelTrackingController::TrackFunnelEvent(int priority, const std::string& funnelName) {
    return TrackOnce(funnelName, "Tutotial", priority, funnelName, "tracking Funnel Done");
}

bool FunnelTrackingController::TrackFunnelEvent2(int priority, const std::string& funnelName) {
    return TrackOnce("ftue2_" + funnelName, "FTUE2", priority, funnelName, "tracking Funnel 2 Done");
}

bool FunnelTrackingController::TrackNull(const std::string& key) {
    const std::string pref = "ftue2_" + key;
    if (engine::Prefs::GetInt(pref, 0) == 1) return false;
    engine::Prefs::SetInt(pref, 1);
    engine::Prefs::Save();
    return true;
}
