#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "sdk/Property.h"
#include "sdk/PropertyPreset.h"
#include "sdk/RequestInfo.h"
#include "sdk/UserProperties.h"

namespace Rova::Users {

// Key text to value, in the order the caller gives them; a later entry with the same key
// replaces the value of the earlier one in its place.
using PropertyMap = std::vector<std::pair<std::string, nlohmann::json>>;

// Stores named properties of the player on the publisher's main host, reads them back and
// reports the install channel. Every request needs a login.
//
// A set made while logged in and online goes out at once. Otherwise it waits: the latest
// deferred set replaces the one before (they are not merged), and one waiting routine on the
// core sends it as soon as the core is logged in and the device is online.
class RovaUser {
public:
    using ErrorCallback = std::function<void(int64_t, const std::string&)>;

    RovaUser() = delete;

    // One entry per property, keyed by its preset's name.
    static void SetUserProperties(const std::vector<Models::Property>& properties);
    static void SetUserProperties(const PropertyMap& parameters);

    // The server's reply text as it came; `fields` absent asks for every property.
    static void GetProperties(const std::optional<std::vector<Models::PropertyPreset>>& fields,
                              std::function<void(const std::string&)> onSuccess, ErrorCallback errorCallBack);
    // Every property, read into a record; an empty reply is (200, "Not Found Data").
    static void GetProperties(std::function<void(const Models::UserProperties&)> onSuccess, ErrorCallback errorCallBack);

    static void UpdateInstallChannel(const std::string& installChannel, const std::string& userClassify,
                                     ErrorCallback errorCallBack);

    // The property request: a POST of the entries as one JSON object. Entries with an empty key,
    // and "name" or "avatar" values holding '|', are logged and left out; the rest is kept.
    // nullopt when the main host is not set.
    static std::optional<Models::RequestInfo> ToRequestInfo(const PropertyMap& parameters);

private:
    static void Send(const PropertyMap& parameters);
    static engine::Routine IEDelaySetProperty();
};

}  // namespace Rova::Users
