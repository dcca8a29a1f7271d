#include "sdk/RovaUser.h"

#include "engine/Log.h"

namespace Rova::Users {

namespace {
struct UserState {
    PropertyMap queueParams;
    bool queued = false;
    int deferredSets = 0;
};
UserState& State() {
    static UserState s;
    return s;
}

std::string ValueText(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }
}  // namespace

void RovaUser::SetUserProperties(const std::vector<Models::Property>& properties) {
    PropertyMap parameters;
    for (const auto& p : properties) parameters[std::string(Models::PropertyPresetName(p.name))] = p.value;
    SetUserProperties(parameters);
}

void RovaUser::SetUserProperties(const PropertyMap& parameters) {
    // No core yet, so never logged in: defer. Deferred sets are not merged; the latest wins.
    auto& s = State();
    s.queueParams = parameters;
    s.queued = true;
    ++s.deferredSets;
}

const PropertyMap& RovaUser::QueueParams() { return State().queueParams; }
bool RovaUser::HasQueuedParams() { return State().queued; }
int RovaUser::DeferredSetCount() { return State().deferredSets; }

void RovaUser::ClearQueue() {
    auto& s = State();
    s.queueParams.clear();
    s.queued = false;
    s.deferredSets = 0;
}

std::string RovaUser::ToRequestBody(const PropertyMap& parameters) {
    nlohmann::json body = nlohmann::json::object();
    for (const auto& [key, value] : parameters) {
        if (key.empty()) {
            engine::Log::Error("Property name is null or empty!!");
            continue;
        }
        if ((key == "name" || key == "avatar") && ValueText(value).find('|') != std::string::npos) {
            engine::Log::Error("Invalid character in " + ValueText(value));
            continue;
        }
        body[key] = value;
    }
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Rova::Users
