#pragma once
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/IScrollCell.h"

namespace engine {
class Animator;
}  // namespace engine
class ShopPlantItem;

// One cell of the plant shop list: tells its card which level to show and poses the cell's
// scroll animation at the cell's place in the viewport.
class PlantShopScrollElement : public engine::Component, public engine::IScrollCell {
public:
    engine::Handle<engine::Animator> animator;
    int ID = -1;
    engine::Handle<ShopPlantItem> shopPlantItem;
    float currentPosition = 0;

    void UpdateContent(int index) override;
    void RefreshContent() override;
    void UpdatePosition(float position) override;
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;
};
