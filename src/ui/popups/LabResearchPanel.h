#pragma once
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "ui/PanelUIController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class LabResearchUIElement;

// The lab research popup: the water and gem balances, the manual line's next plant requirement,
// and the two research cards.
class LabResearchPanel : public PanelUIController {
public:
    static constexpr double PlantEffectDelay = 0.5;  // after closing, real time

    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    engine::Handle<LabResearchUIElement> labAuto, labManual;
    engine::Handle<engine::Text> txtWater, txtGem;
    engine::Handle<engine::Image> imgPlant;
    engine::Handle<engine::Text> txtPlantLevel, txtLevelRequired;
    std::vector<engine::Handle<engine::Image>> imgToGrey;
    bool ShowChangePlantEffect = false;  // a line levelled up while the popup was open

    void OnOpen() override;
    void OnClose() override;
    // Refreshes the header and both cards (also after a level-up on the tick).
    void OnUpdate();
    // The start order of the line being started: 2 when none runs, else 1 (the running one keeps
    // the larger order, so the heads-up timer stays on the research started first).
    int SetUpOrderShowTime();

    void Start() override;

private:
    void Subscribe();
    void OnWaterChange();
    void OnGemChange();
    engine::Subscription waterSub_, gemSub_;
    bool subscribed_ = false;
};
