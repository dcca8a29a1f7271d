#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

// A scene event raised when the object starts: how a scene hooks up what runs first.
class StartEvent : public engine::Component {
public:
    engine::Event<> onStart;
    void Start() override { onStart.Invoke(); }
};
