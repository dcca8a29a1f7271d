#pragma once
#include <nlohmann/json.hpp>

#include "sdk/PropertyPreset.h"

namespace Rova::Models {

// One named property of the player: a preset name and a value (text, number or flag).
class Property {
public:
    Property(PropertyPreset name_, nlohmann::json value_) : name(name_), value(std::move(value_)) {}

    PropertyPreset name;
    nlohmann::json value;
};

}  // namespace Rova::Models
