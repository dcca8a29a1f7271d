/*
 * Reads a picture's pixel size from its header bytes and never decodes pixels. FromFile loads the
 * bytes and hands them to LoadImage, which asks ReadImageSize; that tries PNG first, then JPEG.
 * Both parsers pass their result through Checked, so a size that gets out has sides of 1 to 65536.
 */
#include "engine/Texture2D.h"

#include <filesystem>

#include "engine/FileUtil.h"
#include "engine/Log.h"

namespace engine {

namespace {
// Big-endian reads without a bounds check: callers must first make sure that the bytes from `at`
// on exist.
uint32_t Be32(std::span<const uint8_t> b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | uint32_t(b[at + 3]);
}
uint32_t Be16(std::span<const uint8_t> b, size_t at) { return uint32_t(b[at]) << 8 | uint32_t(b[at + 1]); }

// Sizes past this are not pictures anyone downloads; they are broken or hostile headers.
constexpr uint32_t kMaxSide = 1u << 16;

// The limits also keep the casts to int in range.
std::optional<Texture2D::Size> Checked(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return Texture2D::Size{int(width), int(height)};
}

std::optional<Texture2D::Size> PngSize(std::span<const uint8_t> b) {
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // 24 bytes cover the signature (0-7), chunk length (8-11), chunk type (12-15), width (16-19)
    // and height (20-23).
    if (b.size() < 24) return std::nullopt;
    for (size_t i = 0; i < 8; ++i)
        if (b[i] != kSignature[i]) return std::nullopt;
    // The first chunk is always IHDR: width and height lead its data.
    if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return std::nullopt;
    return Checked(Be32(b, 16), Be32(b, 20));
}

std::optional<Texture2D::Size> JpegSize(std::span<const uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    // Walks the segments from just after the two-byte start marker. Four readable bytes are enough
    // for a segment's marker and length.
    while (at + 4 <= b.size()) {
        if (b[at] != 0xFF) return std::nullopt;
        uint8_t marker = b[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length of their own
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // image data before any frame header
        uint32_t length = Be16(b, at + 2);
        // The length counts its own two bytes, so a smaller value is malformed.
        if (length < 2) return std::nullopt;
        // Start-of-frame markers, except the table and arithmetic-coding ones that share the range.
        bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Length (2), precision (1), height (2) and width (2) make 7. Height comes before
            // width, and the width's last byte is at + 8.
            if (length < 7 || at + 9 > b.size()) return std::nullopt;
            return Checked(Be16(b, at + 7), Be16(b, at + 5));
        }
        // The extra 2 is the marker, which the length leaves out: a segment at 2 with length 16
        // puts the next one at 20. A length reaching past the end just ends the loop.
        at += 2 + length;
    }
    return std::nullopt;
}
}  // namespace

std::optional<Texture2D::Size> Texture2D::ReadImageSize(std::span<const uint8_t> bytes) {
    if (auto png = PngSize(bytes)) return png;
    return JpegSize(bytes);
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    auto size = ReadImageSize(bytes);
    if (!size) return false;
    SetSize(size->width, size->height);
    return true;
}

std::shared_ptr<Texture2D> Texture2D::FromFile(const std::string& path) {
    if (!FileUtil::Exists(path)) return nullptr;
    std::vector<uint8_t> bytes = FileUtil::ReadAllBytes(path);
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetName(std::filesystem::path(path).filename().string());
    if (!texture->LoadImage(bytes)) Log::Warning("[Texture] " + texture->Name() + " is neither a PNG nor a JPEG picture");
    return texture;
}

}  // namespace engine
