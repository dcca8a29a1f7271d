#pragma once
#include <optional>
#include <string_view>

namespace engine {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // "#RRGGBB" or "#RRGGBBAA"; nothing on malformed text.
    static std::optional<Color> FromHtml(std::string_view text);
};

}  // namespace engine
