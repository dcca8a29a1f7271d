#include "sdk/msgpack/MessagePackPrimitives.h"

#include <limits>

#include "sdk/msgpack/MessagePackDecodeError.h"

namespace MessagePack {

namespace {
const char* KindName(msgpack::type::object_type t) {
    switch (t) {
        case msgpack::type::NIL: return "nil";
        case msgpack::type::BOOLEAN: return "bool";
        case msgpack::type::POSITIVE_INTEGER:
        case msgpack::type::NEGATIVE_INTEGER: return "integer";
        case msgpack::type::FLOAT32:
        case msgpack::type::FLOAT64: return "float";
        case msgpack::type::STR: return "string";
        case msgpack::type::BIN: return "binary";
        case msgpack::type::ARRAY: return "array";
        case msgpack::type::MAP: return "map";
        case msgpack::type::EXT: return "extension";
    }
    return "unknown";
}
[[noreturn]] void Wrong(const char* field, const char* expected, const msgpack::object& o) {
    throw MessagePackDecodeError(std::string(field) + ": expected " + expected + ", got " + KindName(o.type));
}
}  // namespace

void MessagePackPrimitives::WriteText(MessagePackWriter& w, const std::optional<std::string>& text) {
    if (!text) {
        w.pack_nil();
        return;
    }
    WriteString(w, *text);
}


void MessagePackPrimitives::WriteInt(MessagePackWriter& w, int64_t value) {
    // pack_long_long picks the shortest form; pack_int64 would always write nine bytes.
    if (value >= 0)
        w.pack_unsigned_long_long(static_cast<unsigned long long>(value));
    else
        w.pack_long_long(value);
}

void MessagePackPrimitives::WriteBool(MessagePackWriter& w, bool value) {
    if (value)
        w.pack_true();
    else
        w.pack_false();
}

std::optional<std::string> MessagePackPrimitives::ReadText(const msgpack::object& o, const char* field) {
    if (o.type == msgpack::type::NIL) return std::nullopt;
    if (o.type != msgpack::type::STR) Wrong(field, "string", o);
    return std::string(o.via.str.ptr, o.via.str.size);
}

int64_t MessagePackPrimitives::ReadInt64(const msgpack::object& o, const char* field) {
    if (o.type == msgpack::type::POSITIVE_INTEGER) {
        if (o.via.u64 > uint64_t(std::numeric_limits<int64_t>::max())) Wrong(field, "a 64-bit signed integer", o);
        return int64_t(o.via.u64);
    }
    if (o.type == msgpack::type::NEGATIVE_INTEGER) return o.via.i64;
    Wrong(field, "integer", o);
}

int32_t MessagePackPrimitives::ReadInt32(const msgpack::object& o, const char* field) {
    if (o.type != msgpack::type::POSITIVE_INTEGER && o.type != msgpack::type::NEGATIVE_INTEGER) Wrong(field, "integer", o);
    if (o.type == msgpack::type::POSITIVE_INTEGER ? o.via.u64 > uint64_t(std::numeric_limits<int32_t>::max())
                                                  : o.via.i64 < std::numeric_limits<int32_t>::min())
        throw MessagePackDecodeError(std::string(field) + ": integer out of the 32-bit range");
    return o.type == msgpack::type::POSITIVE_INTEGER ? int32_t(o.via.u64) : int32_t(o.via.i64);
}

bool MessagePackPrimitives::ReadBool(const msgpack::object& o, const char* field) {
    if (o.type != msgpack::type::BOOLEAN) Wrong(field, "bool", o);
    return o.via.boolean;
}

const msgpack::object_array& MessagePackPrimitives::ReadArray(const msgpack::object& o, const char* what) {
    if (o.type != msgpack::type::ARRAY) Wrong(what, "array", o);
    return o.via.array;
}

}  // namespace MessagePack
