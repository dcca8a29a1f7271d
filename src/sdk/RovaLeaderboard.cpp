/*
 * Fetches the global board and posts new scores through GameHostRequest. A board reply is first
 * decoded into a raw record whose rows are still single strings; ToLeaderboardInfo then splits
 * those rows into typed items before onComplete sees them. A reply that cannot be decoded goes to
 * the same errorCallback that Send is given.
 */
#include "sdk/RovaLeaderboard.h"

#include <span>

#include "engine/Log.h"
#include "sdk/GameHostRequest.h"
#include "sdk/JsonFormatter.h"
#include "sdk/LeaderboardUpdateScoreRequest.h"
#include "sdk/RankingRows.h"

namespace Rova::Events {

std::optional<Models::LeaderboardItem> RovaLeaderboard::ToLeaderboardItem(const std::string& row) {
    auto parts = RankingRows::Parts(row, 6, "leaderboard row");
    if (!parts) return std::nullopt;
    Models::LeaderboardItem item;
    item.countryCode = (*parts)[0];
    item.country = (*parts)[1];
    item.userId = (*parts)[2];
    item.userName = (*parts)[3];
    item.avatar = (*parts)[4];
    // A score that cannot be read becomes 0 and the row stays on the board. For example
    // "XX|Land|u7|Neo|a.png|1500|0" gives score 1500 and isSelf true; without the last part isSelf
    // is false.
    item.score = RankingRows::ReadInt64((*parts)[5]).value_or(0);
    item.isSelf = parts->size() > 6 && (*parts)[6] == "0";
    return item;
}

Models::LeaderboardInfo RovaLeaderboard::ToLeaderboardInfo(const Models::LeaderboardInfoRaw& raw) {
    Models::LeaderboardInfo info;
    info.username = raw.username;
    info.avatar = raw.avatar;
    info.countryCode = raw.countryCode;
    info.countryName = raw.countryName;
    info.score = raw.score;
    info.rank = raw.rank;
    info.limit = raw.limit;
    // Kept rows stay in the order of the reply; one bad row does not fail the board.
    for (const auto& row : raw.leaderboard)
        if (auto item = ToLeaderboardItem(row)) info.leaderboard.push_back(std::move(*item));
    return info;
}

void RovaLeaderboard::GetLeaderBoardGlobal(std::function<void(const Models::LeaderboardInfo&)> onComplete,
                                           ErrorCallback errorCallback) {
    // errorCallback is copied here, not moved, because Send takes the original below.
    auto onText = [onComplete = std::move(onComplete), errorCallback](const std::string& text) {
        auto fail = [&errorCallback](const std::string& why) {
            engine::Log::Error("[Rova] leaderboard: " + why);
            if (errorCallback) errorCallback(200, why);
        };
        std::optional<Models::LeaderboardInfoRaw> raw;
        // Only the decoding is guarded, so an exception from onComplete is not reported as a bad
        // reply.
        try {
            std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
            raw = Formatters::JsonFormatter<Models::LeaderboardInfoRaw>().Deserialize(bytes);
        } catch (const std::exception& ex) {
            return fail(ex.what());
        }
        if (!raw) return fail("empty reply");
        if (onComplete) onComplete(ToLeaderboardInfo(*raw));
    };
    GameHostRequest::Send("/api/leaderboard/global", "GET", std::nullopt, std::move(onText), std::move(errorCallback));
}

void RovaLeaderboard::UpdateScore(int64_t score, std::function<void()> onComplete, ErrorCallback errorCallback) {
    Models::LeaderboardUpdateScoreRequest body;
    body.score = score;
    // errorCallback is passed unmoved, since the next statement hands it to Send as well.
    auto onText = GameHostRequest::TakesOne(std::move(onComplete), errorCallback);
    GameHostRequest::Send("/api/leaderboard/update", "POST", body.ToJsonText(), std::move(onText), std::move(errorCallback));
}

}  // namespace Rova::Events
