#include "sdk/msgpack/MailBoxItemFormatter.h"

#include "sdk/msgpack/MessagePackPrimitives.h"

namespace MessagePack::Formatters::Rova::Models {

using P = MessagePackPrimitives;

void MailBoxItemFormatter::Serialize(MessagePackWriter& w, const ::Rova::Models::MailBoxItem* v) const {
    if (!v) {
        w.pack_nil();
        return;
    }
    w.pack_array(7);
    P::WriteText(w, v->id);
    P::WriteText(w, v->title);
    P::WriteText(w, v->body);
    P::WriteInt(w, int32_t(v->type));
    P::WriteText(w, v->reward);
    P::WriteText(w, v->link);
    P::WriteInt(w, v->createdAt);
}

std::optional<::Rova::Models::MailBoxItem> MailBoxItemFormatter::Deserialize(const msgpack::object& o) const {
    if (o.type == msgpack::type::NIL) return std::nullopt;
    const auto& a = P::ReadArray(o, "MailBoxItem");
    // Starts from the plain record: elements the sender left out keep its values, and
    // elements beyond the layout are skipped.
    ::Rova::Models::MailBoxItem out;
    for (uint32_t i = 0; i < a.size; ++i) {
        const msgpack::object& e = a.ptr[i];
        switch (i) {
            case 0: out.id = P::ReadText(e, "MailBoxItem.id"); break;
            case 1: out.title = P::ReadText(e, "MailBoxItem.title"); break;
            case 2: out.body = P::ReadText(e, "MailBoxItem.body"); break;
            case 3: out.type = ::Rova::Models::MailContentType(P::ReadInt32(e, "MailBoxItem.type")); break;
            case 4: out.reward = P::ReadText(e, "MailBoxItem.reward"); break;
            case 5: out.link = P::ReadText(e, "MailBoxItem.link"); break;
            case 6: out.createdAt = P::ReadInt64(e, "MailBoxItem.createdAt"); break;
            default: break;
        }
    }
    return out;
}

}  // namespace MessagePack::Formatters::Rova::Models
