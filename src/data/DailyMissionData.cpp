/*
 * Builds a mission's display text and checks the mission table, giving the reason for the first
 * refusal.
 */
#include "data/DailyMissionData.h"

#include "data/ConfigReader.h"

std::string DailyMissionData::Name() const {
    std::string text = TextOf ? TextOf(NameString) : NameString;
    const std::string quantity = std::to_string(Quantity);
    // The search resumes after the inserted digits, so each placeholder is replaced once: "Merge
    // {0} plants" with Quantity 20 becomes "Merge 20 plants".
    for (size_t at = text.find("{0}"); at != std::string::npos; at = text.find("{0}", at + quantity.size()))
        text.replace(at, 3, quantity);
    return text;
}

bool DailyMissionData::Validate(std::string& why) const {
    if (NameString.empty()) {
        why = "NameString is empty";
        return false;
    }
    if (Request < 0 || Quantity < 0 || RewardQuantity < 0) {
        why = "negative Request or quantity";
        return false;
    }
    return true;
}

bool DailyMissionData::ValidateList(const std::vector<DailyMissionData>& missions, std::string& why) {
    // MinLength is given why as well, so a table that is too short is refused before the loop.
    // Positions in the messages below count from 0.
    if (!ConfigReader::MinLength(missions, MinMissions, "missions", why)) return false;
    for (size_t i = 0; i < missions.size(); ++i) {
        if (!missions[i].Validate(why)) {
            why = "mission " + std::to_string(i) + ": " + why;
            return false;
        }
    }
    return true;
}
