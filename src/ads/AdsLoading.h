#pragma once
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// The full-screen panel that covers the game while an app-open ad is about to appear.
class AdsLoading : public engine::SceneSingleton<AdsLoading, ComponentCore> {
public:
    engine::Object* panelLoading = nullptr;  // set with the scene

    void Awake() override {
        SceneSingleton::Awake();
        if (panelLoading && panelLoading->ActiveSelf()) panelLoading->SetActive(false);
    }
    void OnDisplay(bool isDisplay) {
        if (panelLoading) panelLoading->SetActive(isDisplay);
    }
};
