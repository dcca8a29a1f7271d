/*
 * Holds one skill's saved progress as a plain value, which a visitor walks field by field under
 * fixed keys.
 */
#pragma once
#include "data/StateSkill.h"

// Saved state of one skill.
struct SkillInfor {
    int id = 0;
    int level = 0;
    StateSkill stateSkill = StateSkill::Lock;
    float value = 0;
    int percentUnlock = 0;

    SkillInfor() = default;
    // value and percentUnlock stay 0 here.
    SkillInfor(int id_, int level_, StateSkill state) : id(id_), level(level_), stateSkill(state) {}

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("level", level);
        v("stateSkill", stateSkill);
        v("value", value);
        v("percentUnlock", percentUnlock);
    }
    // Compares value exactly, without a tolerance.
    bool operator==(const SkillInfor&) const = default;
};
