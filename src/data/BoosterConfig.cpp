#include "data/BoosterConfig.h"

#include <utility>

bool BoosterConfig::Validate(std::string& why) const {
    const std::pair<const char*, int> times[] = {
        {"AutoMergeTime", AutoMergeTime}, {"AutoMergeMaxTime", AutoMergeMaxTime},
        {"AngryTime", AngryTime},         {"AngryMaxTime", AngryMaxTime},
        {"DoubleRichTime", DoubleRichTime}, {"DoubleRichMaxTime", DoubleRichMaxTime},
        {"FastGenTime", FastGenTime},     {"FastGenMaxTime", FastGenMaxTime},
        {"FastGenAutoMerge", FastGenAutoMerge}};
    for (const auto& [name, value] : times) {
        if (value < 0) {
            why = std::string(name) + " is negative";
            return false;
        }
    }
    // A cap left out of the table is 0 and keeps that default; only a cap that is set and
    // below its grant is refused.
    const std::pair<int, int> caps[] = {{AutoMergeTime, AutoMergeMaxTime},
                                        {AngryTime, AngryMaxTime},
                                        {DoubleRichTime, DoubleRichMaxTime},
                                        {FastGenTime, FastGenMaxTime}};
    for (size_t i = 0; i < std::size(caps); ++i) {
        if (caps[i].second != 0 && caps[i].second < caps[i].first) {
            why = std::string(times[2 * i + 1].first) + " is below " + times[2 * i].first;
            return false;
        }
    }
    // A period of 0 (left out) is usable: play floors the generation period.
    if (AutoSpawnPlant < 0) {
        why = "AutoSpawnPlant is negative";
        return false;
    }
    return true;
}
