#pragma once
#include <optional>
#include <string>

#include "foundation/RegisteredPort.h"

// What the game state needs of the player's ad class: the class's interstitial cool-down (a
// class may remove ads for good) and the class text. The classification registers itself while
// it lives; without one there is no class.
class PlayerAdClass : public RegisteredPort<PlayerAdClass> {
public:
    virtual ~PlayerAdClass() { Unregister(this); }

    // The current class's interstitial cool-down; none until a class is picked.
    virtual std::optional<float> ClassAdsCooldown() const = 0;
    // The class text ("" while there is none).
    virtual std::string UserType() const = 0;
};
