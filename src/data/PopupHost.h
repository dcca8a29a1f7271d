#pragma once

class GamePlayResource;

// What the game state's offline settlement asks of the popups' host: whether any popup is open,
// and offering a remote push's reward. The hub registers itself while it lives; without one no
// popup is open and nothing is offered.
class PopupHost {
public:
    // The host now registered, or null when the scene has no hub.
    static PopupHost* Current() { return current_; }
    // The newest host to register is the current one; letting go only clears it when it is.
    static void Register(PopupHost* host) { current_ = host; }
    static void Unregister(PopupHost* host) {
        if (current_ == host) current_ = nullptr;
    }

    virtual ~PopupHost() { Unregister(this); }

    // A popup is open now (one the back button would close).
    virtual bool HasOpenPopup() const = 0;
    // Offers the remote push's reward from these tables; true once it is offered.
    virtual bool OfferRemotePushReward(const GamePlayResource& tables) = 0;

private:
    static inline PopupHost* current_ = nullptr;
};
