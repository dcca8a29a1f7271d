/*
 * Sends funnel steps to the SDK, each guarded by a saved preference so that a repeat is dropped.
 * The Check methods turn a stage, or a stage and wave, into a priority and step name for
 * TrackFunnelEvent or TrackFunnelEvent2, which share TrackOnce. TrackNull writes the same key as
 * the second series, so a step marked that way is then skipped by TrackFunnelEvent2.
 */
#include "analytics/FunnelTrackingController.h"

#include "analytics/RovaController.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "sdk/RovaAnalytics.h"

namespace {

// The key is saved before the log call, so a stop between the two loses the step rather than
// sending it twice. True means the step was new, not that the SDK delivered it.
bool TrackOnce(const std::string& key, const char* series, int priority, const std::string& funnelName,
               const char* testerText) {
    if (engine::Prefs::GetInt(key, 0) == 1) return false;
    engine::Prefs::SetInt(key, 1);
    engine::Prefs::Save();  // a step sent must stay sent even if the app dies right after
    Rova::Analytics::RovaAnalytics::FunnelLog(series, priority, funnelName, "", "", "");
    // Only the testers' echo depends on a live RovaController; the step has already been handed to
    // the SDK by now.
    if (auto* rova = RovaController::Instance(); rova && rova->isTester)
        engine::Log::Info(std::string("<color=orange>") + testerText + " -- name: " + funnelName +
                          " -- priority: " + std::to_string(priority) + "</color>");
    return true;
}

}  // namespace

bool FunnelTrackingController::TrackFunnelEvent(int priority, const std::string& funnelName) {
    // The bare step name is the preference key, so it must not match any other preference of the
    // game. The series text is sent as spelled; editing it would put later steps under another
    // series name.
    return TrackOnce(funnelName, "Tutotial", priority, funnelName, "tracking Funnel Done");
}

bool FunnelTrackingController::TrackFunnelEvent2(int priority, const std::string& funnelName) {
    // The prefix belongs to the key alone: "ftue_11_win_stage2_1" is guarded by
    // "ftue2_ftue_11_win_stage2_1" but sent without the prefix.
    return TrackOnce("ftue2_" + funnelName, "FTUE2", priority, funnelName, "tracking Funnel 2 Done");
}

bool FunnelTrackingController::TrackNull(const std::string& key) {
    // Must be built exactly as in TrackFunnelEvent2, or the mark would not stop a later send.
    const std::string pref = "ftue2_" + key;
    if (engine::Prefs::GetInt(pref, 0) == 1) return false;
    engine::Prefs::SetInt(pref, 1);
    engine::Prefs::Save();
    return true;
}

void FunnelTrackingController::CheckWinFunnel(int level) {
    engine::Log::Info("<color=orange>CheckWinFunnel: " + std::to_string(level) + "</color>");
    static const char* const kSteps[] = {
        "ftue_9_winlevel1",   "ftue_12_winlevel2",  "ftue_14_winlevel3",  "ftue_15_winlevel4",  "ftue_16_winlevel5",
        "ftue_17_winlevel6",  "ftue_19_winlevel7",  "ftue_22_winlevel8",  "ftue_24_winlevel9",  "ftue_25_winlevel10",
        "ftue_26_winlevel11", "ftue_27_winlevel12", "ftue_28_winlevel13", "ftue_29_winlevel14", "ftue_30_winlevel15",
        "ftue_31_winlevel16", "ftue_32_winlevel17", "ftue_33_winlevel18", "ftue_34_winlevel19", "ftue_35_winlevel20"};
    // Runs parallel to kSteps, and each number repeats the one in its step name, so both lists
    // must change together. Level 7 reads index 6: priority 19 and "ftue_19_winlevel7".
    static const int kPriorities[] = {9, 12, 14, 15, 16, 17, 19, 22, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35};
    // 20 is the length of both arrays, so this check keeps the index inside them.
    if (level < 1 || level > 20) return;
    TrackFunnelEvent(kPriorities[level - 1], kSteps[level - 1]);
}

void FunnelTrackingController::CheckWinFunnel2(int level) {
    engine::Log::Info("<color=orange>CheckWinFunnel: " + std::to_string(level) + "</color>");
    static const char* const kSteps[] = {"ftue_8_win_stage1_1", "ftue_12_win_stage2_2", "ftue_15_win_stage3_3",
                                         "ftue_20_win_stage4_4", "ftue_23_win_stage5",   "ftue_24_win_stage6_1",
                                         "ftue_26_win_stage7_2", "ftue_28_win_stage8_3", "ftue_30_win_stage9_4",
                                         "ftue_31_win_stage10"};
    // Parallel to kSteps again: level 5 reads index 4, priority 23 and "ftue_23_win_stage5".
    static const int kPriorities[] = {8, 12, 15, 20, 23, 24, 26, 28, 30, 31};
    if (level < 1 || level > 10) return;
    TrackFunnelEvent2(kPriorities[level - 1], kSteps[level - 1]);
}

void FunnelTrackingController::CheckWinWaveFunnel2(int level, int wave) {
    struct Step {
        int level, wave, priority;
        const char* name;
    };
    // These rows fill the gaps in CheckWinFunnel2's priorities: stage 3 sends 13 and 14 for waves
    // 1 and 2 here, and 15 for the stage win there.
    static const Step kSteps[] = {{2, 1, 11, "ftue_11_win_stage2_1"}, {3, 1, 13, "ftue_13_win_stage3_1"},
                                  {3, 2, 14, "ftue_14_win_stage3_2"}, {4, 1, 17, "ftue_17_win_stage4_1"},
                                  {4, 2, 18, "ftue_18_win_stage4_2"}, {4, 3, 19, "ftue_19_win_stage4_3"}};
    // A pair without a row, such as stage 2 wave 2, sends nothing.
    for (const Step& s : kSteps)
        if (s.level == level && s.wave == wave) {
            TrackFunnelEvent2(s.priority, s.name);
            return;
        }
}
