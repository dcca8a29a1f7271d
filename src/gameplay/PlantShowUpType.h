#pragma once

// How a plant comes onto the board; also the source named when a plant is tracked.
enum class PlantShowUpType {
    Straight = 0,
    Auto = 1,
    Shop = 2,
    Drone = 3,
    Gold = 4,       // golden pot
    WinReward = 5,  // only as a source
    None = 6,       // only as a neutral source
};
