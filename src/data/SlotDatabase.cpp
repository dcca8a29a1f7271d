#include "data/SlotDatabase.h"

#include "data/ConfigReader.h"

bool SlotDatabase::Validate(std::string& why) const {
    using R = ConfigReader;
    // Any length: the slots read their entry with a bounds check.
    return R::AllNonNegative(Price, "Price", why) && R::AllNonNegative(Time, "Time", why) &&
           R::AllNonNegative(GemTimePrice, "GemTimePrice", why) && R::AllNonNegative(CostGem, "CostGem", why) &&
           R::AllNonNegative(TimeReduce, "TimeReduce", why);
}
