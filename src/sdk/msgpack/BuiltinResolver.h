#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "sdk/msgpack/PrimitiveFormatter.h"

namespace MessagePack::Resolvers {

// The primitive types.
class BuiltinResolver {
public:
    template <class T>
    static constexpr bool Handles = std::is_same_v<T, std::string> || std::is_same_v<T, bool> ||
                                    std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>;

    template <class T>
    static const IMessagePackFormatter<T>* GetFormatter() {
        if constexpr (Handles<T>) {
            static const Formatters::PrimitiveFormatter<T> formatter;
            return &formatter;
        } else {
            return nullptr;
        }
    }
};

}  // namespace MessagePack::Resolvers
