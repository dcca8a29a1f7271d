/*
 * Splits the server's rows and reads their numbers strictly, reporting bad input through nullopt
 * or false rather than exceptions. The templates in the header build on these helpers to turn rows
 * into records.
 */
#include "sdk/RankingRows.h"

#include <cctype>
#include <charconv>

#include "engine/JsonUtil.h"

namespace Rova::Events {

namespace {
template <class T>
std::optional<T> ReadInteger(std::string_view text) {
    // std::isspace needs an unsigned char value; a negative char would be undefined behaviour.
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // from_chars takes a minus but no plus, so the plus is stripped by hand; without this
        // check "+-5" would read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "12x" stops early and fails, and 3000000000 is out of range
    // for int32_t.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

std::vector<std::string> RankingRows::Split(std::string_view row) {
    std::vector<std::string> parts;
    for (;;) {
        size_t bar = row.find('|');
        // With no bar left, substr(0, npos) takes the remainder, so "a|" ends with an empty part
        // and "" gives one empty part.
        parts.emplace_back(row.substr(0, bar));
        if (bar == std::string_view::npos) return parts;
        row.remove_prefix(bar + 1);
    }
}

std::optional<int32_t> RankingRows::ReadInt32(std::string_view text) { return ReadInteger<int32_t>(text); }
std::optional<int64_t> RankingRows::ReadInt64(std::string_view text) { return ReadInteger<int64_t>(text); }

std::optional<std::vector<std::string>> RankingRows::Parts(const std::string& row, size_t minParts, std::string_view what) {
    auto parts = Split(row);
    // Extra parts are kept, which lets Player detect a fifth one.
    if (parts.size() < minParts) {
        engine::Log::Error("[Rova] " + std::string(what) + " \"" + row + "\" has " + std::to_string(parts.size()) +
                           " parts, not " + std::to_string(minParts) + ": skipped");
        return std::nullopt;
    }
    return parts;
}

bool RankingRows::IsBlank(std::string_view text) {
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    return true;
}

bool RankingRows::IsJsonArray(std::string_view text) {
    if (!engine::JsonUtil::Json::accept(text)) return false;
    auto json = engine::JsonUtil::Parse(text, "ranking reply");
    return json && json->is_array();
}

}  // namespace Rova::Events
