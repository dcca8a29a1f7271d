#pragma once
#include "engine/Component.h"

// Kept for scenes that still carry it; it has no settings and does nothing.
class NativeConfig : public engine::Component {};
