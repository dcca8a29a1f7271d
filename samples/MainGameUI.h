#pragma once
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Text.h"

namespace RovaSamples {

// The widgets of the main sample screen.
class MainGameUI : public engine::Component {
public:
    engine::Text* statusText = nullptr;
    engine::Text* infoText = nullptr;
    engine::Text* updateText = nullptr;
    engine::Text* propertiesText = nullptr;
    engine::Button* adsSceneButton = nullptr;
    engine::Button* leaderboardSceneButton = nullptr;
    engine::Button* notificationSceneButton = nullptr;
};

}  // namespace RovaSamples
