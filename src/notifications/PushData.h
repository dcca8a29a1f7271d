#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "notifications/Schedule.h"

// One push of the built-in table: its texts, its repeat interval in seconds and its times.
struct PushData {
    int32_t Id = 0;
    std::string Title;
    std::string Content;
    float SendLoop = 0;
    std::vector<::Schedule> Schedule;

    template <class V>
    void Fields(V& v) {
        v("Id", Id);
        v("Title", Title);
        v("Content", Content);
        v("SendLoop", SendLoop);
        v("Schedule", Schedule);
    }
};
