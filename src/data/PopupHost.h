#pragma once
#include "foundation/RegisteredPort.h"

class GamePlayResource;

// What the game state's offline settlement asks of the popups' host: whether any popup is open,
// and offering a remote push's reward. The hub registers itself while it lives; without one no
// popup is open and nothing is offered.
class PopupHost : public RegisteredPort<PopupHost> {
public:
    virtual ~PopupHost() { Unregister(this); }

    // A popup is open now (one the back button would close).
    virtual bool HasOpenPopup() const = 0;
    // Offers the remote push's reward from these tables; true once it is offered.
    virtual bool OfferRemotePushReward(const GamePlayResource& tables) = 0;
};
