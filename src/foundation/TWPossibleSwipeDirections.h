/*
 * Gives the four swipe directions fixed numbers, from 0 to 3.
 */
#pragma once

namespace Tallwick::Tools {

enum class TWPossibleSwipeDirections : int { Up = 0, Down = 1, Left = 2, Right = 3 };

}  // namespace Tallwick::Tools
