#pragma once
#include <functional>

namespace engine {
class Object;
class Scene;
}  // namespace engine
class DataManager;
class GameplayController;
class NoticeUI;
class SoundController;
class TutorialController;
class UIController;

// The game scene without its start-up step: the scene's managers, the sound, the interface (hub,
// heads-up display, popups, overlays), the templates on the configuration holder and the board.
// The start-up chain builds it through BootScenes::BuildGame; tests build the same scene this way.
class GameSceneBuilder {
public:
    // Adds the match controller to the managers' object; empty: the game's own.
    using MakeMatch = std::function<GameplayController*(engine::Object*)>;

    struct Parts {
        engine::Object* managers = nullptr;
        DataManager* dm = nullptr;
        GameplayController* gpc = nullptr;
        UIController* ui = nullptr;
        TutorialController* tut = nullptr;
        NoticeUI* notice = nullptr;
        SoundController* sound = nullptr;
    };

    static Parts Build(engine::Scene& scene, const MakeMatch& makeMatch = {});
};
