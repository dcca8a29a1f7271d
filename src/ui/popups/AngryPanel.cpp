#include "ui/popups/AngryPanel.h"

#include <cmath>

#include "data/DataManager.h"
#include "data/GamePlayResource.h"
#include "data/SkillInfor.h"
#include "engine/Log.h"

void AngryPanel::CreateValue() {
    ++createValueCalls_;
    int bonus = 0;
    if (auto* d = DataManager::Instance())
        if (auto* s = d->GetSkillInfor(SkillId)) {
            if (std::isfinite(s->value) && std::fabs(s->value) <= 1e6f)
                bonus = int(s->value);  // truncated toward zero
            else
                engine::Log::Warning("[AngryPanel] skill value unusable; no bonus");
        }
    auto* res = GamePlayResource::Instance();
    sec = (res ? res->BoosterConfig.AngryTime : 0) + bonus;
    totalsec = (res ? res->BoosterConfig.AngryMaxTime : 0) + bonus;
}
