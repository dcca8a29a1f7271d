#pragma once
#include <cstdint>
#include <string>

#include "sdk/SerializableRecord.h"

namespace Rova::Events {

// The body of a ranking event's score update.
struct EventScoreUpdateData : Models::SerializableRecord<EventScoreUpdateData> {
    std::string eventId;
    int32_t score = 0;
    template <class V>
    void Fields(V& v) { v("eventId", eventId); v("score", score); }
};

}  // namespace Rova::Events
