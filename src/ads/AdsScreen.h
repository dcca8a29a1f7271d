#pragma once
#include <string>

#include "engine/SceneSingleton.h"

// What the ad facade needs of the interface around a full-screen ad: the notice, the hint hand
// and the popups that are open. The interface implements it and registers itself while it lives;
// without one the facade treats the screen as empty.
class AdsScreen {
public:
    static AdsScreen* Current() { return engine::SingletonSlot<AdsScreen>::instance; }

    // Shows the notice of this text key, translated.
    virtual void ShowNoticeKey(const std::string& key) = 0;
    virtual bool IsHandShowing() const = 0;
    virtual void CancelShowHand() = 0;
    // The object name of the first popup of the back stack that is open and active; "" when none.
    virtual std::string FirstOpenPopup() const = 0;
    virtual void SetShowUI(bool value) = 0;

protected:
    AdsScreen() = default;
    ~AdsScreen() { Unregister(); }
    void Register() { engine::SingletonSlot<AdsScreen>::instance = this; }
    void Unregister() {
        if (engine::SingletonSlot<AdsScreen>::instance == this) engine::SingletonSlot<AdsScreen>::instance = nullptr;
    }
};
