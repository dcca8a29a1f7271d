#pragma once
#include <cstdint>
#include <string_view>

#include "data/TypeBooster.h"

// One earn or spend of a resource through the game state, as analytics reports it. The texts
// live only while the event is raised.
struct ResourceFlow {
    enum class Resource { Gold, Water, Booster };

    Resource resource = Resource::Gold;
    bool earn = true;
    TypeBooster booster = TypeBooster::unset;  // the kind, for Resource::Booster
    int targetLevel = 0;                       // the stage as its 1-based number
    std::string_view source;
    std::string_view sourceDetail;
    int64_t amount = 0;
};
