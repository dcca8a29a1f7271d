#pragma once
#include <string>
#include <vector>

#include "boot/SceneWidgets.h"
#include "data/DataManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GridPlantController.h"
#include "gameplay/PlantController.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialItem.h"

// Plays the first-play tutorial of the running game scene as a player would: a tap on each
// step's button, the merge and the move dragged on the board.
namespace tutorial_kit {

inline engine::Vec2 ScreenOf(const engine::Object& o) {
    if (auto* cam = engine::Camera::Main()) {
        const engine::Vec3 s = cam->WorldToScreenPoint(o.Position());
        return {s.x, s.y};
    }
    return {o.Position().x, o.Position().y};
}

inline void Drag(engine::Engine& eng, engine::Vec2 from, engine::Vec2 to, int steps = 8, double dt = 1.0 / 30) {
    engine::Input::PointerDown(from);
    eng.RunFrames(1, dt);
    for (int k = 1; k <= steps; ++k) {
        engine::Input::PointerMove(from + (to - from) * (float(k) / float(steps)));
        eng.RunFrames(1, dt);
    }
    engine::Input::PointerUp(to);
    eng.RunFrames(1, dt);
}

inline std::vector<int> Occupied() {
    std::vector<int> out;
    auto* gpc = GameplayController::Instance();
    for (size_t i = 0; gpc && i < gpc->GridPlants.size(); ++i)
        if (gpc->GridPlants[i] && gpc->GridPlants[i]->CurrentPlant()) out.push_back(int(i));
    return out;
}

// Does what the step now showing asks; returns its id ("" when none shows).
inline std::string PlayStep(engine::Engine& eng) {
    auto* tc = TutorialController::Instance();
    auto* gpc = GameplayController::Instance();
    TutorialItem* step = tc ? tc->CurrentTut.Get() : nullptr;
    if (!step || !gpc) return {};
    const std::string id = step->ID;
    const std::vector<int> used = Occupied();
    if (id == "HardTut3" && used.size() >= 2) {
        Drag(eng, ScreenOf(gpc->GridPlants[size_t(used[1])]->GetObject()),
             ScreenOf(gpc->GridPlants[size_t(used[0])]->GetObject()));
    } else if (id == "HardTut5" && !used.empty()) {
        Drag(eng, ScreenOf(gpc->GridPlants[size_t(used[0])]->GetObject()), ScreenOf(gpc->GridPlants[3]->GetObject()));
    } else {
        engine::Input::Tap(SceneWidgets::ScreenCentre(step->GetObject()));
    }
    return id;
}

// Runs the tutorial from wherever it stands to its end; the ids played, in order.
inline std::vector<std::string> PlayFirstPlay(engine::Engine& eng, double limitSeconds = 30) {
    std::vector<std::string> played;
    double t = 0;
    while (t < limitSeconds && DataManager::Instance() && !DataManager::Instance()->DoneHardTut()) {
        eng.RunFor(0.1, 1.0 / 60);
        t += 0.1;
        auto* tc = TutorialController::Instance();
        if (tc && tc->CurrentTut) played.push_back(PlayStep(eng));
    }
    return played;
}

// ---- feature tutorials (a step over a heads-up button, then the free offer of its popup)

inline std::string StepId() {
    auto* tc = TutorialController::Instance();
    return tc && tc->CurrentTut ? tc->CurrentTut->ID : std::string{};
}

// Taps the step now showing once it has settled where it points (steps over a popup move there
// after a short real-time wait); its id, "" when none shows.
inline std::string TapFeatureStep(engine::Engine& eng) {
    eng.RunFor(TutorialController::PopupPlaceSeconds + 0.05, 1.0 / 60);
    auto* tc = TutorialController::Instance();
    TutorialItem* step = tc ? tc->CurrentTut.Get() : nullptr;
    if (!step) return {};
    const std::string id = step->ID;
    engine::Input::Tap(SceneWidgets::ScreenCentre(step->GetObject()));
    eng.RunFrames(1, 1.0 / 60);
    return id;
}

// Plays the chain that shows from its current step to its end, tapping each step; the ids
// tapped, in order. Each next step comes on real time, while game time stands still.
inline std::vector<std::string> PlayFeatureChain(engine::Engine& eng, int maxSteps = 5) {
    std::vector<std::string> played;
    auto* tc = TutorialController::Instance();
    for (int i = 0; i < maxSteps && tc && tc->CurrentTut; ++i) {
        played.push_back(TapFeatureStep(eng));
        eng.RunFor(0.05, 1.0 / 60);  // the next step comes after the step gap
    }
    return played;
}

}  // namespace tutorial_kit
