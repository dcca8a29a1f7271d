#pragma once
#include <vector>

#include "sdk/msgpack/IMessagePackFormatter.h"
#include "sdk/msgpack/MessagePackDecodeError.h"
#include "sdk/msgpack/MessagePackPrimitives.h"

namespace MessagePack::Formatters {

// A list (or array) as a MessagePack array of its elements; an absent list is nil. A nil element
// cannot stand in a list of records, so reading one is a wrong kind.
template <class E, class ElementFormatter>
class ListFormatter : public IMessagePackFormatter<std::vector<E>> {
public:
    void Serialize(MessagePackWriter& w, const std::vector<E>* list) const override {
        if (!list) {
            w.pack_nil();
            return;
        }
        w.pack_array(uint32_t(list->size()));
        for (const auto& e : *list) element_.Serialize(w, &e);
    }
    std::optional<std::vector<E>> Deserialize(const msgpack::object& o) const override {
        if (o.type == msgpack::type::NIL) return std::nullopt;
        const auto& a = MessagePackPrimitives::ReadArray(o, "list");
        std::vector<E> out;
        out.reserve(a.size);
        for (uint32_t i = 0; i < a.size; ++i) {
            auto e = element_.Deserialize(a.ptr[i]);
            if (!e) throw MessagePackDecodeError("list: nil element");
            out.push_back(std::move(*e));
        }
        return out;
    }

private:
    ElementFormatter element_;
};

}  // namespace MessagePack::Formatters
