#pragma once
#include "foundation/RegisteredPort.h"

// Told just before a full-screen ad covers the game. Something above the ads (the tutorial)
// implements it and registers itself while it lives; without one nobody is told.
class AdCoverListener : public RegisteredPort<AdCoverListener> {
public:
    virtual ~AdCoverListener() { Unregister(this); }

    virtual void OnAdCovering() = 0;

protected:
    AdCoverListener() = default;
    AdCoverListener(const AdCoverListener&) = default;
    AdCoverListener& operator=(const AdCoverListener&) = default;
};
