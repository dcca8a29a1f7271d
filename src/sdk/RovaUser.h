#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/Property.h"

namespace Rova::Users {

// Key text to value, as the property request carries it.
using PropertyMap = std::map<std::string, nlohmann::json>;

// Stores named properties of the player on the publisher's server.
//
// The SDK core (login token, transport, the waiting send routine) is not in the game yet, so
// for now every set is deferred: it is kept as the queued set (the latest replaces the one
// before, as the SDK does while offline) and nothing is sent. Once the core lands, a set made
// while logged in and online goes out at once and the queue is sent by its waiting routine.
class RovaUser {
public:
    // One entry per property, keyed by its preset's name; a later property with the same
    // preset replaces the earlier value.
    static void SetUserProperties(const std::vector<Models::Property>& properties);
    static void SetUserProperties(const PropertyMap& parameters);

    // The deferred set waiting to be sent (empty when none).
    static const PropertyMap& QueueParams();
    static bool HasQueuedParams();
    // How many sets were deferred since the last ClearQueue.
    static int DeferredSetCount();
    static void ClearQueue();

    // The JSON body of a property request. Entries with an empty key, and "name" or "avatar"
    // values holding '|', are logged and left out; the rest is kept.
    static std::string ToRequestBody(const PropertyMap& parameters);
};

}  // namespace Rova::Users
