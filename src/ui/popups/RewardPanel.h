#pragma once
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
class Text;
}  // namespace engine
class ClaimWinPanel;
class NativeAdsController;
class ScaleButton;

// The generic reward popup: stored boosters and gems under a title, paid when the claim button is
// tapped. It serves the chapter key boxes of the stage-won popup and the remote push reward.
class RewardPanel : public PanelUIController {
public:
    static constexpr double ButtonsRefreshDelay = 1;  // game time
    static constexpr double GemHookDelay = 0.5;

    engine::Handle<engine::Text> TxtTitle;
    engine::Handle<engine::Object> GOAB, GOFG, GOAM, GODR, GOGem;
    engine::Handle<engine::Text> TxtAB, TxtFG, TxtAM, TxtDR, TxtGem;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;
    engine::Handle<ScaleButton> BtnClaim;

    int AB = 0, FG = 0, AM = 0, DR = 0, Gem = 0;
    std::function<void()> OnRewardClosed;
    std::string source;
    engine::Handle<::ClaimWinPanel> claimWinPanel;  // set by the stage-won popup for its key boxes

    // Fills and opens the popup. Double-gold boosters are never shown nor paid.
    void SetupData(int ab, int fg, int am, int dr, int gem, std::string title, std::function<void()> callBack,
                   std::string source);
    // The claim button: closes, runs the caller's action, pays, and lets the stage-won popup go on.
    // A tap while the popup is not open pays nothing.
    void OnClaim();

private:
    engine::RoutineHandle nativeRoutine_;
};
