/*
 * Holds the non-template part of the reader: checks of bare values, mending, and the texts for
 * failures and warnings. A failed check fills `why` and returns false without logging, while
 * mending and the table reads log a warning and carry on. Read mends before it checks, so a mended
 * range meets the rule in Range.
 */
#include "data/ConfigReader.h"

bool ConfigReader::CheckBare(const std::vector<float>& values, std::string& why) {
    return MinLength(values, 1, "skill chances", why) && AllFinite(values, "skill chances", why);
}

bool ConfigReader::CheckBare(const std::vector<std::string>&, std::string&) { return true; }

bool ConfigReader::CheckBare(bool, std::string&) { return true; }

// Infinity is above 0, so the finite test is needed besides the comparison.
bool ConfigReader::CheckBare(float value, std::string& why) {
    if (std::isfinite(value) && value > 0) return true;
    why = "value is not above 0";
    return false;
}

// Equal limits pass, and `max` needs no sign test because it is at least a non-negative `min`.
bool ConfigReader::Range(int min, int max, std::string_view minField, std::string_view maxField, std::string& why) {
    if (min < 0) {
        why = std::string(minField) + " is negative";
        return false;
    }
    if (min > max) {
        why = std::string(minField) + " " + std::to_string(min) + " is above " + std::string(maxField) + " " +
              std::to_string(max);
        return false;
    }
    return true;
}

// Returns false so that a check can fail in one statement; the text reads like "skill chances[2]
// is not finite".
bool ConfigReader::Fail(std::string_view field, size_t index, std::string_view what, std::string& why) {
    why = std::string(field) + "[" + std::to_string(index) + "] " + std::string(what);
    return false;
}

void ConfigReader::MendNonNegative(int& value, std::string_view key, std::string_view field) {
    if (value >= 0) return;
    engine::Log::Warning("[Config] " + std::string(key) + ": " + std::string(field) + " " + std::to_string(value) +
                         " is negative; 0 is used, the other values are kept");
    value = 0;
}

void ConfigReader::MendRange(int& min, int& max, std::string_view key, std::string_view minField,
                             std::string_view maxField) {
    // Signs are mended before the limits are compared: -2 and -5 become 0 and 0 and need no third
    // step, while 4 and -1 become 4 and 0, then 4 and 4.
    MendNonNegative(min, key, minField);
    MendNonNegative(max, key, maxField);
    if (max >= min) return;
    engine::Log::Warning("[Config] " + std::string(key) + ": " + std::string(maxField) + " " + std::to_string(max) +
                         " is below " + std::string(minField) + " " + std::to_string(min) + "; " +
                         std::string(maxField) + " " + std::to_string(min) + " is used, the other values are kept");
    // Assigned after the log line, which still has to show the old maximum.
    max = min;
}

void ConfigReader::LogOutOfRange(std::string_view table, long long index, size_t size) {
    // Handled apart because `size - 1` below would wrap around for an empty table.
    if (size == 0) {
        engine::Log::Warning("[Config] " + std::string(table) + " is empty; read " + std::to_string(index) +
                             " gives a default entry");
        return;
    }
    engine::Log::Warning("[Config] " + std::string(table) + " index " + std::to_string(index) + " outside 0.." +
                         std::to_string(size - 1) + "; nearest entry used");
}

// One line covers the whole table, since Nearest substitutes entries silently.
void ConfigReader::LogShort(std::string_view table, size_t size, size_t needed) {
    engine::Log::Warning("[Config] " + std::string(table) + " has " + std::to_string(size) + " entries, needs " +
                         std::to_string(needed) + (size == 0 ? "; 0 stands in" : "; the last entry stands in for the rest"));
}
