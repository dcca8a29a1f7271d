/*
 * Converts the stored radians to degrees: pi reads as 180.
 */
#include "gameplay/Angle.h"

#include <numbers>

float Angle::AngleDegrees() const { return _angle * (180.f / std::numbers::pi_v<float>); }
