#pragma once
#include <cstdint>
#include <string>
#include <type_traits>

#include "sdk/msgpack/IMessagePackFormatter.h"
#include "sdk/msgpack/MessagePackPrimitives.h"

namespace MessagePack::Formatters {

// Texts, 32- and 64-bit integers and flags. Only a text may be absent (nil).
template <class T>
class PrimitiveFormatter : public IMessagePackFormatter<T> {
public:
    void Serialize(MessagePackWriter& w, const T* v) const override {
        if (!v) {
            w.pack_nil();
            return;
        }
        if constexpr (std::is_same_v<T, std::string>) MessagePackPrimitives::WriteString(w, *v);
        else if constexpr (std::is_same_v<T, bool>) MessagePackPrimitives::WriteBool(w, *v);
        else MessagePackPrimitives::WriteInt(w, int64_t(*v));
    }
    std::optional<T> Deserialize(const msgpack::object& o) const override {
        if constexpr (std::is_same_v<T, std::string>) return MessagePackPrimitives::ReadText(o, "string");
        else if constexpr (std::is_same_v<T, bool>) return MessagePackPrimitives::ReadBool(o, "bool");
        else if constexpr (std::is_same_v<T, int32_t>) return MessagePackPrimitives::ReadInt32(o, "int32");
        else return MessagePackPrimitives::ReadInt64(o, "int64");
    }
};

}  // namespace MessagePack::Formatters
