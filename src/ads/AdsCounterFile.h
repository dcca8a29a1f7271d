#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The byte layout of "ads_data.dat": a .NET binary serialization stream holding one string (a
// header record, one string object, the end record). Older, longer files may carry bytes after
// the end record; the reader ignores them.
class AdsCounterFile {
public:
    static std::vector<uint8_t> Encode(const std::string& text);
    // False, with the reason in `error`, when the three records are not as expected.
    static bool Decode(const std::vector<uint8_t>& bytes, std::string& text, std::string& error);
};
