#pragma once

// Second value of a free-offer notice on the message bus: which shop tab's offer it is.
enum class TypeReward : int {
    onGem = 0,
    onWater = 1,
};
