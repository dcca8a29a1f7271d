#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/Texture.h"

namespace engine {

// A picture made from an image file's bytes. There is no pixel decoder: the size is read from
// the PNG or JPEG header, which is all the layout needs.
class Texture2D : public Texture {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    Texture2D(int width, int height) : Texture(width, height) {}

    // Takes the size from the bytes' header; false (size unchanged) when they are neither a
    // readable PNG nor a readable JPEG.
    bool LoadImage(std::span<const uint8_t> bytes);
    bool LoadImage(const std::string& bytes) {
        return LoadImage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    }

    // A texture read from a file (named after it): 2 by 2 until the header gives its size; a
    // header that cannot be read leaves it so, with one log line. nullptr when the file is missing.
    static std::shared_ptr<Texture2D> FromFile(const std::string& path);

    // The pixel size written in a PNG or JPEG header, or nullopt.
    static std::optional<Size> ReadImageSize(std::span<const uint8_t> bytes);
};

}  // namespace engine
