#pragma once
#include <type_traits>
#include <vector>

#include "sdk/EventItem.h"
#include "sdk/msgpack/EventItemFormatter.h"
#include "sdk/msgpack/ListFormatter.h"

namespace MessagePack::Resolvers {

// The event batch: a list of EventItem (code 0).
class GeneratedResolverExtend {
public:
    template <class T>
    static constexpr int Code() {
        return std::is_same_v<T, std::vector<::Rova::Models::EventItem>> ? 0 : -1;
    }
    template <class T>
    static const IMessagePackFormatter<T>* GetFormatter() {
        if constexpr (Code<T>() == 0) {
            static const Formatters::ListFormatter<::Rova::Models::EventItem, Formatters::Rova::Models::EventItemFormatter> f;
            return &f;
        } else {
            return nullptr;
        }
    }
};

}  // namespace MessagePack::Resolvers
