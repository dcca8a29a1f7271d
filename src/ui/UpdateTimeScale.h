#pragma once
#include <vector>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Object;
}

// Holds game time at 0 while any of a fixed list of popup objects is shown, and at 1 otherwise.
// It checks on real time while its own object is shown, overriding any other setting of the time
// scale at each check.
class UpdateTimeScale : public ComponentCore {
public:
    static constexpr double CheckSeconds = 0.344444;

    // Off: the component leaves the time scale alone (the fairy tutorial switches it off).
    static inline bool canUpdate = true;

    // The objects to watch, as set with the scene.
    void SetPopups(std::vector<engine::Object*> popups);

    void OnEnable() override;

private:
    engine::Routine IUpdate();
    std::vector<engine::Handle<engine::Object>> lstPopup;
};
