#include "sdk/msgpack/MessagePackSerializer.h"

#include <limits>

namespace MessagePack {

msgpack::object_handle MessagePackSerializer::Unpack(std::span<const uint8_t> buffer) {
    if (buffer.empty()) throw MessagePackDecodeError("empty buffer");
    // Every element takes at least one byte, so no header may announce more than the buffer
    // holds: the reader then never reserves memory for elements that cannot be there.
    size_t n = buffer.size();
    size_t cap = std::min<size_t>(n, std::numeric_limits<uint32_t>::max());
    msgpack::unpack_limit limit(cap, cap / 2 + 1, cap, cap, cap, 64);
    size_t offset = 0;
    return msgpack::unpack(reinterpret_cast<const char*>(buffer.data()), n, offset, nullptr, nullptr, limit);
}

}  // namespace MessagePack
