#pragma once
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/InputField.h"
#include "engine/Routine.h"
#include "engine/Text.h"

namespace RovaSamples {

// The global leaderboard: lists its rows once logged in, sends the score typed into the input
// field and lists the board again once the server took it. Errors leave the list as it is.
class LeaderboardController : public engine::Component {
public:
    void Start() override;
    void Load();
    void UpdateScore();

    engine::Button* updateScoreButton = nullptr;
    engine::Button* reloadButton = nullptr;
    engine::InputField* scoreInput = nullptr;
    engine::Text* boardText = nullptr;

private:
    engine::Routine LoadWhenLoggedIn();
    engine::Subscriptions subscriptions;
};

}  // namespace RovaSamples
