#pragma once

// One entry of the plant shop list: the 0-based plant level of its card.
struct PlantShopItemData {
    int ID = 0;
};
