#pragma once
#include <string>
#include <utility>

namespace Tallwick::Tools {

// A named game notice raised through TWEventManager.
struct TWGameEvent {
    std::string EventName;
    explicit TWGameEvent(std::string eventName) : EventName(std::move(eventName)) {}
};

}  // namespace Tallwick::Tools
