#pragma once
#include "engine/Handle.h"
#include "ui/PanelUIController.h"

namespace engine {
class Text;
}  // namespace engine
class ScaleButton;

// A second slot-unlock layout (gem price and time); it has no behaviour of its own.
class UnlockSlotGemPanel : public PanelUIController {
public:
    engine::Handle<engine::Text> TxtGem, TxtTime;
    engine::Handle<ScaleButton> BtnGold;
};
