#pragma once
#include <functional>

#include "engine/SceneSingleton.h"

// What the ad facade needs of the curtain shown around an interstitial. The interface's curtain
// implements it and registers itself as the scene's one while it lives.
class AdsBreakCurtain {
public:
    // The scene's curtain, or null when there is none.
    static AdsBreakCurtain* Current() { return engine::SingletonSlot<AdsBreakCurtain>::instance; }

    // Shows the curtain; `action` shows the ad when the curtain is up.
    virtual void Init(std::function<void()> action) = 0;
    // The ad closed: the curtain goes at once.
    virtual void OnAdsClose() = 0;

protected:
    AdsBreakCurtain() = default;
    ~AdsBreakCurtain() { Unregister(); }
    void Register() { engine::SingletonSlot<AdsBreakCurtain>::instance = this; }
    void Unregister() {
        if (engine::SingletonSlot<AdsBreakCurtain>::instance == this) engine::SingletonSlot<AdsBreakCurtain>::instance = nullptr;
    }
};
