#pragma once

// Where a plant shop card sits relative to the band in which it is drawn.
enum class RoomPosState : int {
    None = 0,
    Mid = 1,
    Off = 2,
};
