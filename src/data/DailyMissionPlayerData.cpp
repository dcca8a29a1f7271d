/*
 * Ties a player's saved mission progress to the mission table through ID.
 */
#include "data/DailyMissionPlayerData.h"

#include <string>

#include "data/DailyMissionData.h"
#include "data/GamePlayResource.h"
#include "engine/Log.h"

void DailyMissionPlayerData::SetQuantity(int value) {
    quantity_ = value;
    // The progress is stored even without a record. With a need of 3, a value of 2 leaves Done as
    // it was and 3 or more sets it.
    if (const DailyMissionData* mission = Mission(); mission && value >= mission->Quantity) Done = true;
}

const DailyMissionData* DailyMissionPlayerData::Mission() const {
    const GamePlayResource* res = GamePlayResource::Instance();
    // The negative test must come before the cast, which would turn -1 into a huge index.
    if (!res || ID < 0 || size_t(ID) >= res->DailyMissionData.size()) {
        engine::Log::Warning("[DailyMission] no mission record " + std::to_string(ID));
        return nullptr;
    }
    return &res->DailyMissionData[size_t(ID)];
}
