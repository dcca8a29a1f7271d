#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "sdk/msgpack/CompositeResolver.h"
#include "sdk/msgpack/MessagePackDecodeError.h"

namespace MessagePack {

// Encodes and decodes through the default lookup (CompositeResolver), without compression.
class MessagePackSerializer {
public:
    // Throws std::runtime_error when the type has no formatter (the SDK's records before
    // registration); a failure to encode reaches the caller.
    template <class T>
    static std::vector<uint8_t> Serialize(const T& value) {
        return Write<T>(&value);
    }
    // nil: the encoding of an absent value.
    template <class T>
    static std::vector<uint8_t> SerializeAbsent() {
        return Write<T>(nullptr);
    }

    // The first value of the buffer; nullopt for nil. Throws (MessagePackDecodeError or the
    // reader's own errors) on empty, truncated or malformed bytes and on a wrong kind. Never reads
    // past the buffer, and refuses headers that announce more elements than the buffer can hold.
    template <class T>
    static std::optional<T> Deserialize(std::span<const uint8_t> buffer) {
        auto* f = Resolvers::CompositeResolver::GetFormatter<T>();
        if (!f) throw std::runtime_error(std::string("no MessagePack formatter for ") + typeid(T).name());
        msgpack::object_handle handle = Unpack(buffer);
        return f->Deserialize(handle.get());
    }

private:
    template <class T>
    static std::vector<uint8_t> Write(const T* value) {
        auto* f = Resolvers::CompositeResolver::GetFormatter<T>();
        if (!f) throw std::runtime_error(std::string("no MessagePack formatter for ") + typeid(T).name());
        std::vector<uint8_t> out;
        out.reserve(1024);  // a page of ten events is about two kilobytes
        ByteSink sink(out);
        MessagePackWriter writer(sink);
        f->Serialize(writer, value);
        sink.Finish();
        return out;
    }
    static msgpack::object_handle Unpack(std::span<const uint8_t> buffer);
};

}  // namespace MessagePack
