#pragma once
#include <optional>

#include <msgpack.hpp>

#include "sdk/msgpack/ByteSink.h"

namespace MessagePack {

using MessagePackWriter = msgpack::packer<ByteSink>;

// Writes and reads one type. A record's absence is nil on the wire: Serialize takes nullptr for
// it and Deserialize gives nullopt. Reading throws MessagePackDecodeError on a wrong kind.
template <class T>
class IMessagePackFormatter {
public:
    virtual ~IMessagePackFormatter() = default;
    virtual void Serialize(MessagePackWriter& writer, const T* value) const = 0;
    virtual std::optional<T> Deserialize(const msgpack::object& value) const = 0;
};

}  // namespace MessagePack
