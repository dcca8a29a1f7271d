/*
 * Formats seconds as clock text, with negative input shown as zero.
 */
#include "ui/BoosterTimeText.h"

namespace {
std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }
}  // namespace

std::string BoosterTimeText::MinutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    return Two(seconds / 60) + ":" + Two(seconds % 60);
}

std::string BoosterTimeText::HoursMinutesSeconds(int seconds) {
    if (seconds < 0) seconds = 0;
    // Only minutes and seconds wrap at 60; hours go on growing. 3,725 s gives 1, 62 % 60 = 2 and
    // 5: "01:02:05".
    return Two(seconds / 3600) + ":" + Two(seconds / 60 % 60) + ":" + Two(seconds % 60);
}

std::string BoosterTimeText::WithHoursFromAnHour(int seconds) {
    if (seconds < 0) seconds = 0;
    if (seconds >= 3600) return HoursMinutesSeconds(seconds);
    return MinutesSeconds(seconds);
}
