#pragma once

// Where a skill stands for the player. Saved as its number.
enum class StateSkill {
    Lock = 0,
    TurnOnToUnlock = 1,  // highlighted during a draw; still drawable
    Unlock = 2,
    MaxLevel = 3,
};
