#pragma once
#include "foundation/ComponentCore.h"

// One native-ad view (the heads-up one, or one inside a popup).
// Members arrive with the work that needs them.
class NativeAdsController : public ComponentCore {
public:
    // Switches the view's click areas on or off. Placeholder until native ads are built: the
    // state is only kept.
    void SetCollider(bool on) {
        colliderOn_ = on;
        ++setColliderCalls_;
    }
    bool ColliderOn() const { return colliderOn_; }
    int SetColliderCalls() const { return setColliderCalls_; }

    void OnDestroy() override;

private:
    bool colliderOn_ = true;
    int setColliderCalls_ = 0;
};
