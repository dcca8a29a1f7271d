#pragma once
#include <cstdint>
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
    static void WriteString(MessagePackWriter& w, std::string_view text);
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
