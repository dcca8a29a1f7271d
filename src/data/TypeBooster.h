#pragma once
#include <string_view>

// Booster kinds of the game state, the booster popups and the progress bar.
enum class TypeBooster {
    unset = 0,
    OnAngry = 1,
    OnDouble = 2,
    OnFastGen = 3,
    OnAutoMerge = 4,
    OnFairy = 5,  // the drone
    OnGolden = 6,
};

// The member's name, as analytics reports it; "unset" for any value outside the list.
constexpr std::string_view TypeBoosterName(TypeBooster type) {
    switch (type) {
        case TypeBooster::OnAngry: return "OnAngry";
        case TypeBooster::OnDouble: return "OnDouble";
        case TypeBooster::OnFastGen: return "OnFastGen";
        case TypeBooster::OnAutoMerge: return "OnAutoMerge";
        case TypeBooster::OnFairy: return "OnFairy";
        case TypeBooster::OnGolden: return "OnGolden";
        case TypeBooster::unset: break;
    }
    return "unset";
}
