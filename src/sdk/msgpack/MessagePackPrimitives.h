#pragma once
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>

#include "sdk/msgpack/IMessagePackFormatter.h"

namespace MessagePack {

// Elements of the SDK's layouts. Integers go out in the shortest form (non-negative ones
// unsigned); texts as strings counted in UTF-8 bytes, an absent text as nil. Reading is strict:
// nil is not a number or a flag, and an integer outside the field's range is rejected.
class MessagePackPrimitives {
public:
    static void WriteText(MessagePackWriter& w, const std::optional<std::string>& text);
    // Inline: every name and value of every event goes through here.
    static void WriteString(MessagePackWriter& w, std::string_view text) {
        if (text.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("text too long for MessagePack");
        w.pack_str(uint32_t(text.size()));
        w.pack_str_body(text.data(), uint32_t(text.size()));
    }
    static void WriteInt(MessagePackWriter& w, int64_t value);
    static void WriteBool(MessagePackWriter& w, bool value);

    static std::optional<std::string> ReadText(const msgpack::object& o, const char* field);
    static int32_t ReadInt32(const msgpack::object& o, const char* field);
    static int64_t ReadInt64(const msgpack::object& o, const char* field);
    static bool ReadBool(const msgpack::object& o, const char* field);
    // The elements of an array header; nil is not an array.
    static const msgpack::object_array& ReadArray(const msgpack::object& o, const char* what);
};

}  // namespace MessagePack
