#include "sdk/msgpack/ParameterFormatter.h"

#include "sdk/msgpack/MessagePackPrimitives.h"

namespace MessagePack::Formatters::Rova::Models {

using P = MessagePackPrimitives;

void ParameterFormatter::Serialize(MessagePackWriter& w, const ::Rova::Models::Parameter* v) const {
    if (!v) {
        w.pack_nil();
        return;
    }
    w.pack_array(2);
    P::WriteString(w, v->name);
    P::WriteString(w, v->value);
}

std::optional<::Rova::Models::Parameter> ParameterFormatter::Deserialize(const msgpack::object& o) const {
    if (o.type == msgpack::type::NIL) return std::nullopt;
    const auto& a = P::ReadArray(o, "Parameter");
    std::optional<std::string> name, value;
    for (uint32_t i = 0; i < a.size; ++i) {
        if (i == 0) name = P::ReadText(a.ptr[i], "Parameter.name");
        else if (i == 1) value = P::ReadText(a.ptr[i], "Parameter.value");
    }
    return ::Rova::Models::Parameter(name.value_or(std::string()), value.value_or(std::string()));
}

}  // namespace MessagePack::Formatters::Rova::Models
