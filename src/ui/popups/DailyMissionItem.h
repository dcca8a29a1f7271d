#pragma once
#include <string>

#include "engine/Handle.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Animator;
class Image;
class Object;
class Text;
}  // namespace engine
class ScaleButton;
struct DailyMissionPlayerData;

// One of today's missions in the missions popup: its text, progress, gold or gem reward, a "go"
// button that leads to where the mission is done, and the claim button. The mission lives in the
// save record; the row shows it and marks the claim there.
class DailyMissionItem : public ComponentCore {
public:
    enum RewardKind { Gold = 0, Gem = 1 };

    DailyMissionPlayerData* Data = nullptr;  // an entry of the save record's missions
    engine::Handle<engine::Image> ImgRewardIcon, ImgProcess;
    engine::Handle<engine::Text> TxtRewardQty, TxtName, TxtProcess;
    engine::Handle<ScaleButton> BtnGo, BtnClaim;
    engine::Handle<engine::Object> GOClear, GOTextClaim;
    engine::Handle<engine::Animator> Anim;  // breathes while claimable in the compact copy
    std::string SrIconGold, SrIconGem;
    bool IsUI = false;  // the compact copy shown outside the popup
    double reward = 0;  // gold reward: half the shop plant's current price
    bool Done = false;

    void SetupData(DailyMissionPlayerData* data);
    void UpdateProcess();
    // Pays once: only a done mission not yet claimed.
    void OnClaim();
    // Leads to where the mission is done: the gem tab's free-gem video, or a booster popup.
    void OnAction();

    bool Claimable() const;

private:
    double ShopPlantHalfPrice() const;
};
