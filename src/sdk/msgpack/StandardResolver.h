#pragma once
#include <vector>

#include "sdk/msgpack/BuiltinResolver.h"
#include "sdk/msgpack/ListFormatter.h"

namespace MessagePack::Resolvers {

// Lists of primitives, then the primitives themselves.
class StandardResolver {
public:
    template <class T>
    static const IMessagePackFormatter<T>* GetFormatter() {
        if constexpr (IsPrimitiveList<T>::value) {
            using E = typename T::value_type;
            static const Formatters::ListFormatter<E, Formatters::PrimitiveFormatter<E>> formatter;
            return &formatter;
        } else {
            return BuiltinResolver::GetFormatter<T>();
        }
    }

private:
    template <class T>
    struct IsPrimitiveList : std::false_type {};
    template <class E>
    struct IsPrimitiveList<std::vector<E>>
        : std::bool_constant<!std::is_same_v<E, bool> && BuiltinResolver::Handles<E>> {};
};

}  // namespace MessagePack::Resolvers
