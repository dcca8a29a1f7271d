#pragma once
#include <string>
#include <vector>

#include "data/DailyLoginReward.h"

// The login calendar (key "daily_login_data"): one reward for each of days 1 to 6, a set for
// day 7, and the milestone chests of the thirty-day track.
struct DailyLoginData {
    DailyLoginReward Day1;
    DailyLoginReward Day2;
    DailyLoginReward Day3;
    DailyLoginReward Day4;
    DailyLoginReward Day5;
    DailyLoginReward Day6;
    std::vector<DailyLoginReward> Day7;   // the row shows the first four
    std::vector<DailyLoginReward> Day8;   // chests draw one of their first five
    std::vector<DailyLoginReward> Day15;
    std::vector<DailyLoginReward> Day22;
    std::vector<DailyLoginReward> Day30;  // three different entries are drawn

    // Every reward valid; the lists may be of any length (their readers take what is there).
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("Day1", Day1);
        v("Day2", Day2);
        v("Day3", Day3);
        v("Day4", Day4);
        v("Day5", Day5);
        v("Day6", Day6);
        v("Day7", Day7);
        v("Day8", Day8);
        v("Day15", Day15);
        v("Day22", Day22);
        v("Day30", Day30);
    }
};
