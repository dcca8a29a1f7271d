#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Log.h"
#include "sdk/GameHostRequest.h"
#include "sdk/JsonHelper.h"

namespace Rova::Events {

// The server's '|'-joined rows and ranges, and its array replies, read the same way by the
// ranking events and the leaderboard. A row too short for its parts is dropped with a log line;
// an empty reply or one that is not an array reads as an empty list, with a log line.
class RankingRows {
public:
    RankingRows() = delete;

    // Split at every '|', empty parts kept: "a||b" is three parts.
    static std::vector<std::string> Split(std::string_view row);
    // A decimal integer with optional blanks around and an optional sign; nullopt otherwise.
    static std::optional<int32_t> ReadInt32(std::string_view text);
    static std::optional<int64_t> ReadInt64(std::string_view text);

    // The parts of `row`, or nullopt (logged) when it has fewer than `minParts`.
    static std::optional<std::vector<std::string>> Parts(const std::string& row, size_t minParts, std::string_view what);

    // A reward range "first|last" into a record with fromTop, toTop and reward.
    template <class Out, class Raw>
    static std::optional<Out> RewardTop(const Raw& raw) {
        auto parts = Parts(raw.topRange, 2, "reward range");
        if (!parts) return std::nullopt;
        Out out;
        out.fromTop = ReadInt32((*parts)[0]).value_or(0);
        out.toTop = ReadInt32((*parts)[1]).value_or(0);
        out.reward = raw.reward;
        return out;
    }
    template <class Out, class Raw>
    static std::vector<Out> RewardTops(const std::vector<Raw>& raws) {
        std::vector<Out> out;
        for (const auto& raw : raws)
            if (auto r = RewardTop<Out>(raw)) out.push_back(std::move(*r));
        return out;
    }

    // A player row "userId|userName|avatar|score[|self]"; a fifth part marks the caller's own row.
    template <class Out>
    static std::optional<Out> Player(const std::string& row) {
        auto parts = Parts(row, 4, "player row");
        if (!parts) return std::nullopt;
        Out out;
        out.userId = (*parts)[0];
        out.userName = (*parts)[1];
        out.avatar = (*parts)[2];
        out.score = ReadInt32((*parts)[3]).value_or(0);
        out.isSelf = parts->size() > 4;
        return out;
    }
    template <class Out>
    static std::vector<Out> Players(const std::vector<std::string>& rows) {
        std::vector<Out> out;
        for (const auto& row : rows)
            if (auto p = Player<Out>(row)) out.push_back(std::move(*p));
        return out;
    }

    // A finished event with its rows turned into players.
    template <class Out, class Raw>
    static Out Finished(const Raw& raw) {
        Out out;
        out.id = raw.id;
        out.top = raw.top;
        out.reward = raw.reward;
        out.milestones = raw.milestones;
        out.topPlayerDatas = Players<typename decltype(out.topPlayerDatas)::value_type>(raw.topPlayerRawDatas);
        return out;
    }

    // A JSON array reply through the array reader.
    template <class T>
    static std::vector<T> ReadArray(const std::optional<std::string>& text, std::string_view what) {
        if (!text || IsBlank(*text)) {
            engine::Log::Error(std::string("[Rova] ") + std::string(what) + ": empty reply, read as an empty list");
            return {};
        }
        if (!IsJsonArray(*text)) {
            engine::Log::Error(std::string("[Rova] ") + std::string(what) + ": reply is not a JSON array, read as an empty list");
            return {};
        }
        return Extension::JsonHelper::ArrayFromJson<T>(*text).value_or(std::vector<T>{});
    }

    // The finished events of one ranking kind (`kind` is its query part), read and turned into
    // players for `onComplete`.
    template <class Raw, class Out>
    static void GetFinishEvents(const char* kind, std::function<void(const std::vector<Out>&)> onComplete,
                                GameHostRequest::ErrorCallback errorCallback) {
        auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
            std::vector<Out> events;
            for (const auto& raw : ReadArray<Raw>(text, "finished ranking events")) events.push_back(Finished<Out>(raw));
            if (onComplete) onComplete(events);
        };
        GameHostRequest::Send(std::string("/api/sdk/ranking/finishes?") + kind, "GET", std::nullopt, std::move(onText),
                              std::move(errorCallback));
    }

private:
    static bool IsBlank(std::string_view text);
    static bool IsJsonArray(std::string_view text);
};

}  // namespace Rova::Events
