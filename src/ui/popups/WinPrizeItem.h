#pragma once
#include <string>
#include <vector>

#include "data/WinPrize.h"
#include "engine/Handle.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Image;
class Object;
class SkeletonGraphic;
class Text;
}  // namespace engine
class ClaimWinPanel;
class ScaleButton;

// One face-down prize card of the stage-won popup: opened for free or by a video, it draws one of
// the prizes left and pays it at once (a plant on the board, gems or gold).
class WinPrizeItem : public ComponentCore {
public:
    static constexpr double RevealDelay = 0.66;
    static constexpr double ButtonsDelay = 0.01, LoseItDelay = 3;

    engine::Handle<ClaimWinPanel> parent;
    bool opened = false;
    engine::Handle<engine::Object> prizeInfo;
    engine::Handle<engine::Image> iconPrize;
    engine::Handle<engine::SkeletonGraphic> skeOpenEff;
    engine::Handle<engine::Text> txtPrize, txtPlantLevel;
    engine::Handle<ScaleButton> btnOpenNow, btnWatch;
    std::vector<std::string> prizeSprites;  // by WinPrizeType
    WinPrize winPrize;
    bool isUnlockWithAds = false;

    // Face down again for a new win: free from the 1st to the 10th stage, by video later.
    void SetUpData();
    // Shows a drawn prize.
    void SetUpData(const WinPrize& prize);
    void OnOpenNow();
    void OnWatch();
    void HideBtns();
    void ShowBtnOpenNow();
    void ShowBtnWatch();

private:
    void Open(bool byVideo);
    void ClaimReward();
    int win_ = 0;  // opening counter; a late payment of an earlier opening does nothing
};
