/*
 * Packs one text into a framed byte record and unpacks it again: a header of fixed numbers, a
 * string with its length in front, and an end mark. Decode reads the fields in the order Encode
 * writes them and rejects other header values, so the two must change together.
 */
#include "ads/AdsCounterFile.h"

namespace {

constexpr uint8_t kHeader = 0, kString = 6, kEnd = 11;

void PutInt(std::vector<uint8_t>& out, int32_t v) {
    const auto u = uint32_t(v);
    // Lowest byte first on every platform: 1 becomes 01 00 00 00 and -1 becomes four FF bytes.
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(u >> (8 * i)));
}

struct Reader {
    const std::vector<uint8_t>& b;
    size_t at = 0;
    bool Byte(uint8_t& v) {
        if (at >= b.size()) return false;
        v = b[at++];
        return true;
    }
    bool Int(int32_t& v) {
        if (b.size() - at < 4 || at > b.size()) return false;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= uint32_t(b[at + i]) << (8 * i);
        at += 4;
        v = int32_t(u);
        return true;
    }
};

}  // namespace

std::vector<uint8_t> AdsCounterFile::Encode(const std::string& text) {
    std::vector<uint8_t> out;
    out.push_back(kHeader);
    PutInt(out, 1);   // root id
    PutInt(out, -1);  // header id
    PutInt(out, 1);   // major version
    PutInt(out, 0);   // minor version
    out.push_back(kString);
    PutInt(out, 1);  // object id
    uint32_t n = uint32_t(text.size());
    // Seven bits per byte, lowest first, with the top bit set while more follow: 300 becomes AC
    // 02. An empty text still writes one zero byte.
    do {
        uint8_t b = n & 0x7F;
        n >>= 7;
        if (n) b |= 0x80;
        out.push_back(b);
    } while (n);
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(kEnd);
    return out;
}

bool AdsCounterFile::Decode(const std::vector<uint8_t>& bytes, std::string& text, std::string& error) {
    Reader r{bytes};
    uint8_t type = 0;
    int32_t root = 0, header = 0, major = 0, minor = 0, id = 0;
    if (!r.Byte(type) || type != kHeader || !r.Int(root) || !r.Int(header) || !r.Int(major) || !r.Int(minor) ||
        root != 1 || header != -1 || major != 1 || minor != 0) {
        error = "the stream does not start with its header record";
        return false;
    }
    if (!r.Byte(type) || type != kString || !r.Int(id) || id != 1) {
        error = "the root object is not a string";
        return false;
    }
    uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
        uint8_t b = 0;
        // Five length bytes at most, shifts 0 to 28, which is enough for 32 bits.
        if (shift > 28 || !r.Byte(b)) {
            error = "the string length is damaged";
            return false;
        }
        length |= uint32_t(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // Checked before the iterators are formed; subtracting from the size avoids an overflow in
    // r.at + length.
    if (length > bytes.size() - r.at) {
        error = "the string runs past the end of the file";
        return false;
    }
    std::string value(bytes.begin() + long(r.at), bytes.begin() + long(r.at + length));
    r.at += length;
    if (!r.Byte(type) || type != kEnd) {
        error = "the end record is missing";
        return false;
    }
    // Assigned only once the end mark is found, so a failed decode leaves the caller's text
    // untouched.
    text = std::move(value);
    return true;
}
