#pragma once
#include <string>

// Stages (0-based) at which heads-up buttons appear (key "unlock_button_config").
struct UnlockButtonConfig {
    int AngryUnlockStage = 0;
    int FastGiftUnlockStage = 0;
    int MissionUnlockStage = 0;
    int SkillUnlockStage = 0;

    // No negative stage.
    bool Validate(std::string& why) const;

    template <class V>
    void Fields(V& v) {
        v("AngryUnlockStage", AngryUnlockStage);
        v("FastGiftUnlockStage", FastGiftUnlockStage);
        v("MissionUnlockStage", MissionUnlockStage);
        v("SkillUnlockStage", SkillUnlockStage);
    }
};
