#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/AchievementProgressPlayerData.h"
#include "engine/Handle.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Animator;
class Image;
class Object;
class Text;
}  // namespace engine
class ScaleButton;

// The kinds of achievement, by their numbers.
enum class AchievementRequest : int {
    GetPlant = 0,
    VictoryStage = 1,
    UnlockSlot = 2,
    KillMiniBoss = 3,
    CompleteDailyMission = 4,
    WatchVideoAds = 5,
    All = 6,
    None = 7,
};

// One achievement row of the missions popup: progress toward the current step of its line and the
// gem reward. Its values are read from the save record's place in the line and the achievement
// tables; a claim pays the gems once and moves the saved line on to its next step.
class AchievementItem : public ComponentCore {
public:
    static constexpr int Tiers = 4;

    int AchieGetPlantID = 0;  // a plant row: which of the three plant lines (0, 1, 2)
    engine::Handle<engine::Animator> Anim;
    engine::Handle<engine::Text> TxtName, TxtRewardQty, TxtProgress;
    engine::Handle<engine::Image> ImgProgress;
    AchievementRequest Request = AchievementRequest::None;
    std::array<engine::Handle<engine::Object>, Tiers> Star, StarOn;
    engine::Handle<ScaleButton> BtnClaim, BtnGo;
    engine::Handle<engine::Image> ImgIconAchievement;
    std::vector<std::string> SprIconAchievement;  // by Request
    int CurrentQty = 0, Target = 0, Reward = 0, TotalStar = 0;
    bool Done = false;  // claimable
    AchievementProgressPlayerData ProgressPlayerData;  // as last read from the save record

    // Reads the row's values from the save record and the tables, then shows them. The kind
    // argument is not used: the row shows its own Request.
    void SetupData(AchievementRequest requesttype, bool playAnim);
    // Pays once: only a done step not yet claimed.
    void OnClaim();
    void OnAction();

    float Fill() const { return Target > 0 ? float(CurrentQty) / float(Target) : 0.f; }

private:
    // The row's progress record in the save record (null without game state or for All / None).
    AchievementProgressPlayerData* Progress();
    void Feed();
};
