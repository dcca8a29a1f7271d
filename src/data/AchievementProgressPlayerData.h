/*
 * Holds one row's count and its three flags, starting at zero and false, with a visitor and a
 * memberwise equality.
 */
#pragma once

// Progress of one achievement row.
struct AchievementProgressPlayerData {
    int Quantity = 0;
    bool Done = false;
    bool Claim = false;
    bool Show = false;

    template <class V>
    void Fields(V& v) {
        v("Quantity", Quantity);
        v("Done", Done);
        v("Claim", Claim);
        v("Show", Show);
    }
    bool operator==(const AchievementProgressPlayerData&) const = default;
};
