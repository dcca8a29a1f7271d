#pragma once
#include <string>
#include <string_view>

namespace Rova::Utilities {

// Platform facts the SDK's requests carry.
class Utils {
public:
    Utils() = delete;
    // The app's package identifier; empty on the web platform.
    static std::string GetPackageName();
    // Offset of the device's zone from UTC now, in seconds.
    static double GetUtcOffsetNow();
    // Whole hours of that offset, minutes dropped toward zero: "7", "-5", "5" for +05:30.
    static std::string GetUtcOffsetString();
    // Without leading and trailing white space.
    static std::string Trim(std::string_view text);
};

}  // namespace Rova::Utilities
