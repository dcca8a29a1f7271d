#pragma once
#include <vector>

#include "engine/Handle.h"
#include "ui/PanelUIController.h"

namespace engine {
class Animator;
class Object;
class ScrollRect;
}  // namespace engine
class AchievementItem;
class DailyMissionItem;
class ScaleButton;
enum class AchievementRequest : int;

// The missions popup: today's five missions and the achievements, on two tabs. It orders the rows
// so that rewards ready to claim come first, marks the tabs that hold one, and shows an all-done
// mark when every mission of the day is done. The rows pay and lead to their places.
class MissionPanel : public PanelUIController {
public:
    static constexpr int MissionCount = 5;
    static constexpr double ScrollOnDelay = 0.2;  // real time

    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    engine::Handle<engine::Animator> TabAnim;
    engine::Handle<engine::Object> GOTabDailyMission, GOTabAchievement, GOAllQuestFinished;
    engine::Handle<engine::ScrollRect> SrMission, SrAchievement;
    engine::Handle<ScaleButton> BtnTabMission, BtnTabAchie;
    std::vector<engine::Handle<DailyMissionItem>> DailyMissions;
    std::vector<engine::Handle<AchievementItem>> Achievements;
    bool OnAchievementTab = false;

    void OnOpen() override;
    void OnTabDailyMission();
    void OnTabAchievement();
    void SetupAchieData(AchievementRequest request);
    void SortAchie();
    void CheckAllQuestFinished();
    void CheckNotiTab();
    // Any achievement row is claimable.
    bool AchieNotice() const;

    void OnEnable() override;

private:
    void SetupMissions();
};
