#pragma once
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Image.h"
#include "engine/Material.h"

class ScaleButton;

// A button the tutorial locks and unlocks (the quick-buy button): its images go grey while it is
// locked and back to their own material when it is free.
class InteractableButton : public engine::Component {
public:
    std::shared_ptr<engine::Material> grayMaterial;
    ScaleButton* button = nullptr;
    std::vector<engine::Image*> images;

    void SetInteractable(bool interactable);
};
