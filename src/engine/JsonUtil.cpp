#include "engine/JsonUtil.h"

#include "engine/Log.h"

namespace engine {

std::optional<JsonUtil::Json> JsonUtil::Parse(std::string_view text, std::string_view what) {
    try {
        return Json::parse(text.begin(), text.end());
    } catch (const std::exception& e) {
        Log::Error("[Json] cannot parse " + std::string(what) + ": " + e.what());
        return std::nullopt;
    }
}

std::string JsonUtil::Dump(const Json& json, int indent) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace);
}

void JsonUtil::ReportWrongFields(std::string_view what, const std::vector<std::string>& fields) {
    std::string list;
    for (auto& f : fields) list += (list.empty() ? "" : ", ") + f;
    Log::Warning("[Json] " + std::string(what) + ": wrong type for " + list + "; defaults kept");
}

void JsonUtil::ReportWrongKind(std::string_view what) {
    Log::Error("[Json] " + std::string(what) + ": not the expected kind of value; defaults kept");
}

void JsonUtil::ReportFailure(std::string_view what, const char* message) {
    Log::Error("[Json] " + std::string(what) + ": " + message + "; defaults kept");
}

}  // namespace engine
