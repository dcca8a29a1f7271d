#pragma once
#include "sdk/IResponseFormatter.h"
#include "sdk/msgpack/MessagePackSerializer.h"

namespace Rova::Formatters {

// A MessagePack reply through the SDK's default lookup. No bytes is a decoding failure.
template <class T>
class MessagePackFormatter : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(std::span<const uint8_t> buffer) const override {
        return MessagePack::MessagePackSerializer::Deserialize<T>(buffer);
    }
};

}  // namespace Rova::Formatters
