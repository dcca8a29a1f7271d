#pragma once

// The bullet effect of a plant: its level modulo 3.
enum class PlantSkillType {
    Slow = 0,
    Double = 1,
    Freeze = 2,
};
