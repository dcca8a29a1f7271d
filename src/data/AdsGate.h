#pragma once
#include <functional>

#include "foundation/RegisteredPort.h"

// What the game state needs from the ads side: the interstitial countdown its real-time timer
// runs, the flag of a rewarded flow under way, and the interstitial itself. The ads controller
// registers itself while it lives; without one no interstitial shows and nothing counts down.
class AdsGate : public RegisteredPort<AdsGate> {
public:
    virtual ~AdsGate() { Unregister(this); }

    // Seconds until an interstitial may show.
    virtual int InterstitialCountdown() const = 0;
    // One second of real time passed.
    virtual void CountDownInterstitial() = 0;
    // A rewarded flow is under way (the player left the game for a video).
    virtual bool RewardedFlowUnderway() const = 0;
    virtual void EndRewardedFlow() = 0;
    virtual void ShowInterstitial(std::function<void()> onClose) = 0;
};
