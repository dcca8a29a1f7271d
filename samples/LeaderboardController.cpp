#include "samples/LeaderboardController.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaLeaderboard.h"

namespace RovaSamples {

using Rova::Events::RovaLeaderboard;

void LeaderboardController::Start() {
    if (updateScoreButton) subscriptions.Add(updateScoreButton->OnClick().Subscribe([this] { UpdateScore(); }));
    if (reloadButton) subscriptions.Add(reloadButton->OnClick().Subscribe([this] { Load(); }));
    StartCoroutine(LoadWhenLoggedIn());
}

engine::Routine LeaderboardController::LoadWhenLoggedIn() {
    co_await engine::WaitUntil([] {
        auto* core = Rova::Core::RovaBehaviour::GetInstance();
        return core && core->IsLoggedIn();
    });
    Load();
}

void LeaderboardController::Load() {
    if (boardText) boardText->SetText("");
    auto life = std::weak_ptr<const void>(LifeToken());
    RovaLeaderboard::GetLeaderBoardGlobal(
        [this, life](const Rova::Models::LeaderboardInfo& info) {
            if (life.expired()) return;
            std::string rows;
            for (const auto& item : info.leaderboard) rows += item.userName + " - " + std::to_string(item.score) + "\n";
            if (boardText) boardText->SetText(rows);
        },
        nullptr);
}

void LeaderboardController::UpdateScore() {
    const std::string text = scoreInput ? scoreInput->GetText() : std::string();
    int64_t score = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Warning("Leaderboard score is not a whole number: \"" + text + "\"; nothing sent");
        return;
    }
    auto life = std::weak_ptr<const void>(LifeToken());
    RovaLeaderboard::UpdateScore(
        score,
        [this, life] {
            if (!life.expired()) Load();
        },
        nullptr);
}

}  // namespace RovaSamples
