#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Gathers the player's consent once, on the first frame: refreshes the consent information,
// shows the form when one is required (play paused meanwhile) and then raises `complete`. The
// flow always completes, so whatever waits on it (the mediation start) never hangs; whether ads
// may be requested is kept in `canRequestAds`.
class GDPRController : public engine::SceneSingleton<GDPRController, ComponentCore> {
public:
    bool isDebug = false;                    // answer as inside the EEA, for the test devices
    std::vector<std::string> testDeviceIds;  // hashed ids, used only with isDebug
    engine::Event<> complete;

    bool isDone = false;         // the flow has completed
    bool canRequestAds = false;  // what the flow ended with

    // Whether any ad may be requested now: not before the flow has completed, never after a
    // refusal. Without a consent step in the scene there is nothing to wait for.
    static bool AdsMayBeRequested();

    void Start() override;
    void OnDestroy() override;

    // `callback` runs when the flow is done; the game pauses around the form.
    void ShowUMP(std::function<void()> callback);
    void InitUMP(std::function<void()> callback, std::function<void()> pauseFunc, std::function<void()> resumeFunc);
    void Init();
    void PauseGame() {
        if (pauseFunc) pauseFunc();
    }
    void ResumeGame() {
        if (resumeFunc) resumeFunc();
    }

    std::function<void()> callback, pauseFunc, resumeFunc;

    // The form is up: play is held paused until it is dismissed.
    bool FormShowing() const { return holdHook_ >= 0; }

private:
    void Complete();
    void HoldPause(bool hold);
    int holdHook_ = -1;
};
