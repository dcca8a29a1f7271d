/*
 * Holds the stage numbers that open features, all zero until a table is read, with the check and
 * the key list that go with them.
 */
#pragma once
#include <string>

// Stages (0-based) at which features open (key "feature_unlock_config").
struct FeatureUnlockConfig {
    int AngryUnlockStage = 0;
    int FairyUnlockStage = 0;
    int AutoGenUnlockStage = 0;
    int AutoMergeUnlockStage = 0;
    int LabUnlockStage = 0;
    int DailyRewardUnlockStage = 0;

    // No negative stage.
    bool Validate(std::string& why) const;

    // The quoted names are the JSON keys; renaming one disconnects existing tables from its
    // member.
    template <class V>
    void Fields(V& v) {
        v("AngryUnlockStage", AngryUnlockStage);
        v("FairyUnlockStage", FairyUnlockStage);
        v("AutoGenUnlockStage", AutoGenUnlockStage);
        v("AutoMergeUnlockStage", AutoMergeUnlockStage);
        v("LabUnlockStage", LabUnlockStage);
        v("DailyRewardUnlockStage", DailyRewardUnlockStage);
    }
};
