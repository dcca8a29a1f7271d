#pragma once
#include "engine/Event.h"
#include "foundation/ComponentCore.h"

// Writes the environment of each configuration the SDK delivers to the log.
class RovaInit : public ComponentCore {
public:
    void Awake() override;

private:
    engine::Subscription configSub_;
};
