#include "sdk/msgpack/LoginResponseFormatter.h"

#include "sdk/msgpack/MessagePackPrimitives.h"

namespace MessagePack::Formatters::Rova::Models {

using P = MessagePackPrimitives;

void LoginResponseFormatter::Serialize(MessagePackWriter& w, const ::Rova::Models::LoginResponse* v) const {
    if (!v) {
        w.pack_nil();
        return;
    }
    w.pack_array(10);
    P::WriteText(w, v->accessToken);
    P::WriteInt(w, v->utcTime);
    P::WriteText(w, v->userId);
    P::WriteInt(w, v->logBatchSize);
    P::WriteInt(w, v->delayTimeSendScore);
    P::WriteInt(w, v->delaySendTimePlay);
    P::WriteBool(w, v->isTest);
    P::WriteBool(w, v->isNew);
    P::WriteBool(w, v->allowTracking);
    P::WriteInt(w, v->createdAt);
}

std::optional<::Rova::Models::LoginResponse> LoginResponseFormatter::Deserialize(const msgpack::object& o) const {
    if (o.type == msgpack::type::NIL) return std::nullopt;
    const auto& a = P::ReadArray(o, "LoginResponse");
    // Starts from the plain record: elements the sender left out keep its values, and
    // elements beyond the layout are skipped.
    ::Rova::Models::LoginResponse out;
    for (uint32_t i = 0; i < a.size; ++i) {
        const msgpack::object& e = a.ptr[i];
        switch (i) {
            case 0: out.accessToken = P::ReadText(e, "LoginResponse.accessToken"); break;
            case 1: out.utcTime = P::ReadInt64(e, "LoginResponse.utcTime"); break;
            case 2: out.userId = P::ReadText(e, "LoginResponse.userId"); break;
            case 3: out.logBatchSize = P::ReadInt32(e, "LoginResponse.logBatchSize"); break;
            case 4: out.delayTimeSendScore = P::ReadInt32(e, "LoginResponse.delayTimeSendScore"); break;
            case 5: out.delaySendTimePlay = P::ReadInt32(e, "LoginResponse.delaySendTimePlay"); break;
            case 6: out.isTest = P::ReadBool(e, "LoginResponse.isTest"); break;
            case 7: out.isNew = P::ReadBool(e, "LoginResponse.isNew"); break;
            case 8: out.allowTracking = P::ReadBool(e, "LoginResponse.allowTracking"); break;
            // The one number with a value for "none": a creation time the server leaves nil reads 0.
            case 9: out.createdAt = e.type == msgpack::type::NIL ? 0 : P::ReadInt64(e, "LoginResponse.createdAt"); break;
            default: break;
        }
    }
    return out;
}

}  // namespace MessagePack::Formatters::Rova::Models
