#pragma once
#include "foundation/ComponentCore.h"

// Kept for scenes that still carry it; it does nothing.
class BannerGoogleAdmob : public ComponentCore {
public:
    float time = 0;
    float updateInterval = 0.1f;
};
