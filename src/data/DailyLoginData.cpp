/*
 * Checks the login calendar day by day and stops at the first bad reward, whose own message gets
 * the place put in front, as in "Day7[2]: Qty is negative".
 */
#include "data/DailyLoginData.h"

#include "data/ConfigReader.h"

namespace {

bool CheckAll(const std::vector<DailyLoginReward>& rewards, const char* field, std::string& why) {
    for (size_t i = 0; i < rewards.size(); ++i) {
        if (!rewards[i].Validate(why)) {
            // The reward has already written its reason into why; the place is added before it. An
            // empty list passes.
            why = std::string(field) + "[" + std::to_string(i) + "]: " + why;
            return false;
        }
    }
    return true;
}

}  // namespace

bool DailyLoginData::Validate(std::string& why) const {
    const DailyLoginReward* days[] = {&Day1, &Day2, &Day3, &Day4, &Day5, &Day6};
    for (size_t i = 0; i < std::size(days); ++i) {
        if (!days[i]->Validate(why)) {
            why = "Day" + std::to_string(i + 1) + ": " + why;
            return false;
        }
    }
    // The && chain stops at the first failing list, so why keeps that list's message.
    return CheckAll(Day7, "Day7", why) && CheckAll(Day8, "Day8", why) && CheckAll(Day15, "Day15", why) &&
           CheckAll(Day22, "Day22", why) && CheckAll(Day30, "Day30", why);
}
