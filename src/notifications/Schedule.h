#pragma once
#include <string>

// When a push of the built-in table would go out: the day of the week the player left the
// game (0 = Sunday) and the local time of day, "HH:mm".
struct Schedule {
    int DayOfWeekQuitGame = 0;
    std::string TimeSendPush;

    template <class V>
    void Fields(V& v) {
        v("DayOfWeekQuitGame", DayOfWeekQuitGame);
        v("TimeSendPush", TimeSendPush);
    }
};
