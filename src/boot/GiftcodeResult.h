#pragma once
#include <string>

#include "boot/GiftcodeGift.h"

// A granted gift as the log server describes it.
struct GiftcodeResult {
    std::string message;
    GiftcodeGift gift;
};
