#pragma once
// The leading bytes of picture files, enough for a reader of their headers.
#include <cstdint>
#include <string>

namespace testsupport {

inline void PutBe(std::string& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(char((v >> (8 * i)) & 0xFF));
}

// Signature and IHDR chunk of a PNG of that size, then a few bytes of nothing.
inline std::string PngBytes(uint32_t width, uint32_t height) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    PutBe(s, 13, 4);
    s += "IHDR";
    PutBe(s, width, 4);
    PutBe(s, height, 4);
    s += std::string("\x08\x06\x00\x00\x00", 5);
    PutBe(s, 0, 4);  // crc (not checked)
    return s;
}

// Start of image, a JFIF block and a comment, then a baseline frame header of that size.
inline std::string JpegBytes(uint32_t width, uint32_t height, uint8_t frameMarker = 0xC0) {
    std::string s("\xFF\xD8", 2);
    s += std::string("\xFF\xE0", 2);
    PutBe(s, 16, 2);
    s += std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    s += std::string("\xFF\xFE", 2);  // comment
    PutBe(s, 7, 2);
    s += "hello";
    s += std::string("\xFF", 1);
    s.push_back(char(frameMarker));
    PutBe(s, 17, 2);
    s.push_back(8);
    PutBe(s, height, 2);
    PutBe(s, width, 2);
    s += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    return s;
}

}  // namespace testsupport
