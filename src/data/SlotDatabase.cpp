#include "data/SlotDatabase.h"

#include "data/ConfigReader.h"

bool SlotDatabase::Validate(std::string& why) const {
    using R = ConfigReader;
    return R::MinLength(Price, SlotCount, "Price", why) && R::AllNonNegative(Price, "Price", why) &&
           R::MinLength(Time, SlotCount, "Time", why) && R::AllNonNegative(Time, "Time", why) &&
           R::MinLength(GemTimePrice, SlotCount, "GemTimePrice", why) &&
           R::AllNonNegative(GemTimePrice, "GemTimePrice", why) &&
           R::MinLength(CostGem, SlotCount, "CostGem", why) && R::AllNonNegative(CostGem, "CostGem", why) &&
           R::MinLength(TimeReduce, SlotCount, "TimeReduce", why) &&
           R::AllNonNegative(TimeReduce, "TimeReduce", why);
}
