#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One daily mission (key "daily_mission_data", a JSON array).
struct DailyMissionData {
    std::string NameString;  // text key of the mission's name
    int Request = 0;
    int RewardType = 0;
    int Quantity = 0;
    int RewardQuantity = 0;

    // Text of a key in the game's string table; set by the localization layer. Unset, the key
    // itself is the text.
    static inline std::function<std::string(std::string_view)> TextOf;

    // The translated NameString with Quantity in place of "{0}".
    std::string Name() const;

    // A name key; Request and quantities not negative.
    bool Validate(std::string& why) const;
    // At least one mission, each valid. A mission id the day's draw picks past the end of the
    // table is logged and skipped where it is read.
    static constexpr int MinMissions = 1;
    static bool ValidateList(const std::vector<DailyMissionData>& missions, std::string& why);

    template <class V>
    void Fields(V& v) {
        v("NameString", NameString);
        v("Request", Request);
        v("RewardType", RewardType);
        v("Quantity", Quantity);
        v("RewardQuantity", RewardQuantity);
    }
};
