#pragma once

// One player class of the ad classification table.
struct ClassifyData {
    float AdsFullCooldown = 0;  // seconds between interstitials; 99999 or more: none at all

    template <class V>
    void Fields(V& v) {
        v("AdsFullCooldown", AdsFullCooldown);
    }
};
