#pragma once

// What a gift code grants: gems and the angry, fast-generation, auto-merge and double-gold boosters.
struct GiftcodeGift {
    int Gem = 0;
    int AB = 0;
    int FG = 0;
    int AM = 0;
    int DR = 0;
};
