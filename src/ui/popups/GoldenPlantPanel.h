#pragma once
#include <vector>

#include "ui/PanelUIController.h"

class PlantController;

// The golden-plant offer popup.
// Members arrive with the work that needs them.
class GoldenPlantPanel : public PanelUIController {
public:
    // Offers the golden pot `plant`. Placeholder until the popup is built: the pot is recorded.
    void SetupData(PlantController* plant) { setupCalls_.push_back(plant); }
    const std::vector<PlantController*>& SetupCalls() const { return setupCalls_; }

private:
    std::vector<PlantController*> setupCalls_;

public:
};
