#pragma once
#include "engine/CloneMap.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Routine.h"

// Reveals `obj` `timeDelay` seconds of real time after this component is enabled, every time.
class DelayObjOnEnable : public engine::Component {
public:
    DelayObjOnEnable() = default;
    DelayObjOnEnable(const DelayObjOnEnable& o) : Component(o), timeDelay(o.timeDelay), obj(o.obj) {}

    float timeDelay = 0;
    engine::Handle<engine::Object> obj;

    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine IShowLater();
    engine::RoutineHandle running_;
};
