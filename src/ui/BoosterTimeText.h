#pragma once
#include <string>

// The booster popups' time texts, every part written with at least two digits.
class BoosterTimeText {
public:
    // "mm:ss" with the whole minutes (not wrapped at an hour): 75 s gives "01:15".
    static std::string MinutesSeconds(int seconds);
    // "hh:mm:ss".
    static std::string HoursMinutesSeconds(int seconds);
    // "mm:ss", from an hour on "hh:mm:ss": 3,599 s gives "59:59", 3,600 s "01:00:00".
    static std::string WithHoursFromAnHour(int seconds);
};
