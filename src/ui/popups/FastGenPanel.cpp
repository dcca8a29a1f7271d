#include "ui/popups/FastGenPanel.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/SkillInfor.h"
#include "engine/Log.h"

namespace {

// The skill's value as whole seconds; an unusable value counts as no bonus.
int SkillSeconds(int id) {
    auto* d = DataManager::Instance();
    auto* s = d ? d->GetSkillInfor(id) : nullptr;
    if (!s) return 0;
    if (!std::isfinite(s->value) || std::fabs(s->value) > 1e6f) {
        engine::Log::Warning("[FastGenPanel] skill " + std::to_string(id) + " value unusable; no bonus");
        return 0;
    }
    return int(s->value);  // truncated toward zero
}

}  // namespace

void FastGenPanel::CreateValue() {
    ++createValueCalls_;
    auto* res = GamePlayResource::Instance();
    const int bonus = SkillSeconds(SkillId);
    sec = (res ? res->BoosterConfig.FastGenTime : 0) + bonus;
    totalsec = (res ? res->BoosterConfig.FastGenMaxTime : 0) + bonus;
}

void FastGenPanel::AddFastGenTime() {
    if (sec == 0) CreateValue();
    auto* d = DataManager::Instance();
    if (!d) return;
    const long long t = (long long)d->TimeFastGen() + sec;
    d->SetTimeFastGen(int(std::clamp<long long>(t, 0, INT_MAX)));
}
