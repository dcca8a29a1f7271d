#include "sdk/msgpack/LoginInfoFormatter.h"

#include "sdk/msgpack/MessagePackPrimitives.h"

namespace MessagePack::Formatters::Rova::Models {

using P = MessagePackPrimitives;

void LoginInfoFormatter::Serialize(MessagePackWriter& w, const ::Rova::Models::LoginInfo* v) const {
    if (!v) {
        w.pack_nil();
        return;
    }
    w.pack_array(18);
    P::WriteText(w, v->appId);
    P::WriteText(w, v->deviceId);
    P::WriteText(w, v->version);
    P::WriteInt(w, v->os);
    P::WriteText(w, v->pkName);
    P::WriteText(w, v->sdkVersion);
    P::WriteText(w, v->deviceName);
    P::WriteText(w, v->deviceModel);
    P::WriteText(w, v->deviceType);
    P::WriteText(w, v->operatingSystemFamily);
    P::WriteText(w, v->processorType);
    P::WriteInt(w, v->processorCount);
    P::WriteInt(w, v->systemMemorySize);
    P::WriteText(w, v->userClassify);
    P::WriteInt(w, v->loginDate);
    P::WriteText(w, v->countryCode);
    P::WriteText(w, v->installChannel);
    P::WriteText(w, v->utcOffset);
}

std::optional<::Rova::Models::LoginInfo> LoginInfoFormatter::Deserialize(const msgpack::object& o) const {
    if (o.type == msgpack::type::NIL) return std::nullopt;
    const auto& a = P::ReadArray(o, "LoginInfo");
    // Starts from the plain record: elements the sender left out keep its values, and
    // elements beyond the layout are skipped.
    ::Rova::Models::LoginInfo out;
    for (uint32_t i = 0; i < a.size; ++i) {
        const msgpack::object& e = a.ptr[i];
        switch (i) {
            case 0: out.appId = P::ReadText(e, "LoginInfo.appId"); break;
            case 1: out.deviceId = P::ReadText(e, "LoginInfo.deviceId"); break;
            case 2: out.version = P::ReadText(e, "LoginInfo.version"); break;
            case 3: out.os = P::ReadInt32(e, "LoginInfo.os"); break;
            case 4: out.pkName = P::ReadText(e, "LoginInfo.pkName"); break;
            case 5: out.sdkVersion = P::ReadText(e, "LoginInfo.sdkVersion"); break;
            case 6: out.deviceName = P::ReadText(e, "LoginInfo.deviceName"); break;
            case 7: out.deviceModel = P::ReadText(e, "LoginInfo.deviceModel"); break;
            case 8: out.deviceType = P::ReadText(e, "LoginInfo.deviceType"); break;
            case 9: out.operatingSystemFamily = P::ReadText(e, "LoginInfo.operatingSystemFamily"); break;
            case 10: out.processorType = P::ReadText(e, "LoginInfo.processorType"); break;
            case 11: out.processorCount = P::ReadInt32(e, "LoginInfo.processorCount"); break;
            case 12: out.systemMemorySize = P::ReadInt32(e, "LoginInfo.systemMemorySize"); break;
            case 13: out.userClassify = P::ReadText(e, "LoginInfo.userClassify"); break;
            case 14: out.loginDate = P::ReadInt64(e, "LoginInfo.loginDate"); break;
            case 15: out.countryCode = P::ReadText(e, "LoginInfo.countryCode"); break;
            case 16: out.installChannel = P::ReadText(e, "LoginInfo.installChannel"); break;
            case 17: out.utcOffset = P::ReadText(e, "LoginInfo.utcOffset"); break;
            default: break;
        }
    }
    return out;
}

}  // namespace MessagePack::Formatters::Rova::Models
