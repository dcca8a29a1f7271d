#pragma once
#include <array>
#include <string>
#include <vector>

// Slot unlocking (key "unlock_slot"): five arrays indexed by slot index.
struct SlotDatabase {
    static constexpr int SlotCount = 12;
    // Built-in board prices (the holder's PriceSlot): slots priced 0 are open from the start.
    static constexpr std::array<double, SlotCount> BuiltInPriceSlot{
        0, 0, 0, 0, 0, 100, 1500, 10560, 10, 344163, 1767000, 3069000};

    std::vector<double> Price;       // gold that starts the unlock timer
    std::vector<int> Time;           // timer seconds
    std::vector<int> GemTimePrice;   // gems that skip a whole timer
    std::vector<int> CostGem;        // gems that unlock at once
    std::vector<int> TimeReduce;     // seconds one rewarded video takes off

    // No entry negative. Arrays may be shorter than the board: a slot without its entry logs it.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("Price", Price);
        v("Time", Time);
        v("GemTimePrice", GemTimePrice);
        v("CostGem", CostGem);
        v("TimeReduce", TimeReduce);
    }
};
