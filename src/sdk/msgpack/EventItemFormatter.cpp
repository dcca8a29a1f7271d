#include "sdk/msgpack/EventItemFormatter.h"

#include "sdk/msgpack/MessagePackDecodeError.h"
#include "sdk/msgpack/MessagePackPrimitives.h"
#include "sdk/msgpack/ParameterFormatter.h"

namespace MessagePack::Formatters::Rova::Models {

using P = MessagePackPrimitives;

void EventItemFormatter::Serialize(MessagePackWriter& w, const ::Rova::Models::EventItem* v) const {
    if (!v) {
        w.pack_nil();
        return;
    }
    ParameterFormatter parameter;
    w.pack_array(2);
    P::WriteString(w, v->eventName);
    w.pack_array(uint32_t(v->parameters.size()));
    for (const auto& p : v->parameters) parameter.Serialize(w, &p);
}

std::optional<::Rova::Models::EventItem> EventItemFormatter::Deserialize(const msgpack::object& o) const {
    if (o.type == msgpack::type::NIL) return std::nullopt;
    const auto& a = P::ReadArray(o, "EventItem");
    ParameterFormatter parameter;
    ::Rova::Models::EventItem item;
    for (uint32_t i = 0; i < a.size; ++i) {
        if (i == 0) {
            item.eventName = P::ReadText(a.ptr[i], "EventItem.eventName").value_or(std::string());
        } else if (i == 1 && a.ptr[i].type != msgpack::type::NIL) {
            const auto& list = P::ReadArray(a.ptr[i], "EventItem.parameters");
            item.parameters.reserve(list.size);
            for (uint32_t k = 0; k < list.size; ++k) {
                auto p = parameter.Deserialize(list.ptr[k]);
                if (!p) throw MessagePackDecodeError("EventItem.parameters: nil parameter");
                item.parameters.push_back(std::move(*p));
            }
        }
    }
    return item;
}

}  // namespace MessagePack::Formatters::Rova::Models
