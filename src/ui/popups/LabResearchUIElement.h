#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Vec2.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class LabResearchPanel;
class ScaleButton;
struct LabResearchPlayerSingleData;
struct LabResearchSingleDatabase;

// One research line of the lab popup (manual: the shop's plants; automatic: the generated ones).
// Waiting, it shows the water price, the plant level needed and the research time; running, the
// time left with a gem skip, a 5-minute video and a one-time free skip. The card only starts and
// shortens research; the real-time tick of the game state applies a finished one.
class LabResearchUIElement : public ComponentCore {
public:
    static constexpr int WatchSeconds = 300;   // one video takes this much off
    static constexpr int LabTimeSkillId = 100005;  // adds minutes to every research
    static constexpr double ButtonsDelay = 1;  // running: skip buttons come on after this (real time)

    engine::Handle<engine::Object> research, cooldown, maxLevel;
    engine::Handle<engine::Text> txtWaterNeed, txtPlantLevelNeed, txtTimeResearch;
    engine::Handle<ScaleButton> btnResearch;
    std::vector<engine::Handle<engine::Image>> imgToGrey;
    engine::Handle<engine::Object> tick;
    engine::Handle<engine::Image> tickBG;
    engine::Handle<engine::Image> imgProcessCooldown;  // its parent holds the bar
    engine::Handle<engine::Text> txtTimeCooldown, txtGemNeed, txtWatch;
    engine::Handle<ScaleButton> btnSkip, btnWatch, btnSkipFree;
    engine::Handle<engine::Image> imgPlant;
    engine::Handle<engine::Text> txtPlantLevel, txtPlantLevel2;
    engine::Handle<engine::SkeletonGraphic> skeEffectUpgrade;
    engine::Handle<engine::Text> txtDes;
    engine::Handle<LabResearchPanel> panel;  // the hub's lab popup when not set

    bool isManual = true;
    int waterNeed = 0;
    int levelPlantNeed = 0;
    int gemNeed = 3;
    engine::Color color{1, 0.31764707f, 0.31764707f, 1};
    engine::Vec2 tempProcessVector{168, 42};

    // Redraws the card from the line's saved state. Never changes that state.
    void Check();
    // Redraws the running line's time left, bar and skip price.
    void ChangeTextTime();
    void OnClickResearch();
    void OnSkip();
    void OnSkipFree();
    void OnWatch();

    // The line this card shows, and its tables (null, logged, without the game state or tables).
    LabResearchPlayerSingleData* Line();
    const LabResearchSingleDatabase* Tables() const;

    void Awake() override;
    void OnEnable() override;

private:
    bool InitData();
    void OnWatchDone();
    void ShowBar(bool shown);
    void SetSkipButtons(bool on);
    LabResearchPanel* Panel() const;

    LabResearchPlayerSingleData* labData = nullptr;
    const LabResearchSingleDatabase* labDatabase = nullptr;
    int shownLevel_ = -1;  // the level drawn last; a rise plays the level-up effect
    int check_ = 0;  // refresh counter: a late delayed step of an earlier refresh does nothing
    engine::Subscription timeSub_;
};
