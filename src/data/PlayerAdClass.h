#pragma once
#include <optional>
#include <string>

// What the game state needs of the player's ad class: the class's interstitial cool-down (a
// class may remove ads for good) and the class text. The classification registers itself while
// it lives; without one there is no class.
class PlayerAdClass {
public:
    // The class now registered, or null before the classification starts.
    static PlayerAdClass* Current() { return current_; }
    // The newest to register is the current one; letting go only clears it when it is.
    static void Register(PlayerAdClass* adClass) { current_ = adClass; }
    static void Unregister(PlayerAdClass* adClass) {
        if (current_ == adClass) current_ = nullptr;
    }

    virtual ~PlayerAdClass() { Unregister(this); }

    // The current class's interstitial cool-down; none until a class is picked.
    virtual std::optional<float> ClassAdsCooldown() const = 0;
    // The class text ("" while there is none).
    virtual std::string UserType() const = 0;

private:
    static inline PlayerAdClass* current_ = nullptr;
};
