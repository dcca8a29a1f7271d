#include "engine/JsonUtil.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Log.h"

namespace engine {

namespace {

// Where the kept serializer writes: the string of the current DumpInto.
struct StringSink final : nlohmann::detail::output_adapter_protocol<char> {
    std::string* target = nullptr;
    void write_character(char c) override { target->push_back(c); }
    void write_characters(const char* s, std::size_t length) override { target->append(s, length); }
};

// Deepest nesting of arrays and objects in JSON text, strings skipped; stops counting past
// `limit`. Malformed text is left for the parser to report.
int TextDepth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<JsonUtil::Json> JsonUtil::Parse(std::string_view text, std::string_view what) {
    if (TextDepth(text, kMaxDepth) > kMaxDepth) {
        Log::Error("[Json] cannot parse " + std::string(what) + ": nested deeper than " + std::to_string(kMaxDepth) +
                   " levels");
        return std::nullopt;
    }
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error("[Json] cannot parse " + std::string(what) + ": " + e.what());
        return std::nullopt;
    }
}

std::string JsonUtil::Dump(const Json& json, int indent) {
    std::string text;
    DumpInto(json, text, indent);
    return text;
}

void JsonUtil::DumpInto(const Json& json, std::string& out, int indent) {
    out.clear();
    if (NestedDeeperThan(json)) {
        ReportTooDeep("value to write");
        out = "null";
        return;
    }
    // Json::dump builds a serializer each time (a shared output and a 512-character indent);
    // one per thread, pointed at the caller's string, writes the same text without them.
    struct Kept {
        std::shared_ptr<StringSink> sink = std::make_shared<StringSink>();
        nlohmann::detail::serializer<Json> serializer{sink, ' ', Json::error_handler_t::replace};
    };
    thread_local Kept kept;
    kept.sink->target = &out;
    kept.serializer.dump(json, indent >= 0, false, indent >= 0 ? unsigned(indent) : 0u);
    kept.sink->target = nullptr;
}

JsonUtil::Json& JsonUtil::EntryAt(Json::object_t& entries, size_t index, std::string_view key) {
    // ordered_map's own operator[] and emplace look keys up; the list underneath is walked by index.
    auto& list = static_cast<Json::object_t::Container&>(entries);
    if (index < list.size() && list[index].first == key) return list[index].second;
    KeepEntries(entries, index);
    list.emplace_back(std::string(key), nullptr);
    return list.back().second;
}

void JsonUtil::KeepEntries(Json::object_t& entries, size_t count) {
    auto& list = static_cast<Json::object_t::Container&>(entries);
    while (list.size() > count) list.pop_back();
}

bool JsonUtil::NestedDeeperThan(const Json& json, int limit) {
    if (!json.is_structured()) return false;
    // One entry per open container: the container and the next child to look at.
    struct Open {
        const Json* node;
        Json::const_iterator next;
    };
    // Kept between calls: every value written or read is looked at here, and it calls nothing back.
    thread_local std::vector<Open> open;
    open.clear();
    open.push_back({&json, json.cbegin()});
    if (int(open.size()) > limit) return true;
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.node->cend()) {
            open.pop_back();
            continue;
        }
        const Json& child = *top.next;
        ++top.next;
        if (child.is_structured()) {
            open.push_back({&child, child.cbegin()});
            if (int(open.size()) > limit) return true;
        }
    }
    return false;
}

void JsonUtil::ReportWrongFields(std::string_view what, const std::vector<std::string>& fields) {
    std::string list;
    for (auto& f : fields) list += (list.empty() ? "" : ", ") + f;
    Log::Warning("[Json] " + std::string(what) + ": wrong type for " + list + "; defaults kept");
}

void JsonUtil::ReportWrongKind(std::string_view what) {
    Log::Error("[Json] " + std::string(what) + ": not the expected kind of value; defaults kept");
}

void JsonUtil::ReportTooDeep(std::string_view what) {
    Log::Error("[Json] " + std::string(what) + ": nested deeper than " + std::to_string(kMaxDepth) +
               " levels; refused");
}

void JsonUtil::ReportFailure(std::string_view what, const char* message) {
    Log::Error("[Json] " + std::string(what) + ": " + message + "; defaults kept");
}

}  // namespace engine
