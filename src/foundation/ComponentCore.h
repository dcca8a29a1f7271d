#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/SceneSingleton.h"

class DataFactory;
class DataManager;
class GamePlayResource;
class GameplayController;
class UIController;
class SoundController;
class TutorialController;
class NoticeUI;
class TrackingController;
class AdsController;

// Base of the game's components: short ways to the scene's managers, and routine helpers that
// keep at most one routine running per purpose.
class ComponentCore : public engine::Component {
public:
    DataFactory* df() const { return engine::FindSingleton<DataFactory>("DataFactory"); }
    DataManager* dm() const { return engine::FindSingleton<DataManager>("DataManager"); }
    GamePlayResource* gpr() const { return engine::FindSingleton<GamePlayResource>("GamePlayResource"); }
    GameplayController* gpc() const { return engine::FindSingleton<GameplayController>("GameplayController"); }
    UIController* uic() const { return engine::FindSingleton<UIController>("UIController"); }
    SoundController* sc() const { return engine::FindSingleton<SoundController>("SoundController"); }
    TutorialController* tc() const { return engine::FindSingleton<TutorialController>("TutorialController"); }
    NoticeUI* nu() const { return engine::FindSingleton<NoticeUI>("NoticeUI"); }
    TrackingController* trc() const { return engine::FindSingleton<TrackingController>("TrackingController"); }
    AdsController* ads() const { return engine::FindSingleton<AdsController>("AdsController"); }

    // Stops the routine in `handle` if it runs, then starts `routine` and keeps its handle there.
    void RestartCoroutine(engine::RoutineHandle& handle, engine::Routine routine);
    // Stops the routine in `handle`, if any; the handle stays (stale), so stopping twice is harmless.
    void StopOneCoroutine(engine::RoutineHandle& handle);

    static float TimeScale();
    static void SetTimeScale(float scale);
};
