/*
 * Carries the update check's answer as a plain record, whose Fields template pairs JSON names with
 * members for any visitor.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Rova::Models {

// The update check's answer: forceUpdate 1 mandatory, 0 offered.
struct UpdateInfo {
    int32_t forceUpdate = 0;
    // Optional texts keep an absent value distinct from an empty one.
    std::optional<std::string> version;
    std::optional<std::string> message;
    std::optional<std::string> link;

    static constexpr const char* FullName = "Rova.Models.UpdateInfo";
    template <class V>
    void Fields(V& v) { v("forceUpdate", forceUpdate); v("version", version); v("message", message); v("link", link); }
};

}  // namespace Rova::Models
