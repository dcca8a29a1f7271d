/*
 * Decodes a reply buffer with the formatter that the resolver supplies for the wanted type. The
 * text overload only views its characters as bytes and hands them to the span overload, where
 * exceptions are caught and logged under the name from FullName.
 */
#pragma once
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Log.h"
#include "sdk/ResponseResolver.h"

namespace Rova {

// The one decoding entry of the transport: never throws. A failure is one error line, whatever
// the SDK's log switch says, and an absent result.
class RovaSerializer {
public:
    template <class T>
    static std::optional<T> Deserialize(std::span<const uint8_t> buffer, const Resolvers::ResponseResolver& resolver) {
        try {
            // The formatter lookup is inside the try as well, so its exceptions end the same way.
            // An absent result from the formatter passes through without an error line.
            return resolver.GetFormatter<T>()->Deserialize(buffer);
        } catch (const std::exception& ex) {
            engine::Log::Error("Failed to RovaSerializer Deserialize " + FullName<T>() + " error: $" + ex.what());
        } catch (...) {
            engine::Log::Error("Failed to RovaSerializer Deserialize " + FullName<T>() + " error: $unknown");
        }
        return std::nullopt;
    }
    template <class T>
    static std::optional<T> Deserialize(const std::string& buffer, const Resolvers::ResponseResolver& resolver) {
        return Deserialize<T>(std::span(reinterpret_cast<const uint8_t*>(buffer.data()), buffer.size()), resolver);
    }

    // Picks the type name for the log at compile time. A list whose element type has FullName
    // "A.B" gives "A.B[]"; a type without such a name falls back to typeid, whose text depends on
    // the compiler.
    template <class T>
    static std::string FullName() {
        if constexpr (std::is_same_v<T, std::string>) return "System.String";
        else if constexpr (requires { T::FullName; }) return T::FullName;
        else if constexpr (requires { T::value_type::FullName; }) return std::string(T::value_type::FullName) + "[]";
        else return typeid(T).name();
    }
};

}  // namespace Rova
