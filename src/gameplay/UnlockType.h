#pragma once

// What a locked board slot is bought with.
enum class UnlockType {
    Gold = 0,  // through the slot-unlock popup
    Gem = 1,   // on the slot itself
};
