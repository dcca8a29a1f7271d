/*
 * Fills a request's body from a record, with the encoding chosen by overload on the record's type.
 */
#include "sdk/RovaRequestResolver.h"

#include "sdk/msgpack/MessagePackSerializer.h"

namespace Rova::Core {

void RovaRequestResolver::Resolve(Models::RequestInfo& requestInfo, const std::vector<Models::EventItem>& input) const {
    // Body and content type belong together: the bytes would otherwise go out under the request's
    // default type.
    requestInfo.SetBodyRaw(MessagePack::MessagePackSerializer::Serialize(input));
    requestInfo.SetMessagePackContentType();
}

void RovaRequestResolver::Resolve(Models::RequestInfo& requestInfo, const Models::LoginInfo& input) const {
    requestInfo.SetBodyRaw(MessagePack::MessagePackSerializer::Serialize(input));
    requestInfo.SetMessagePackContentType();
}

void RovaRequestResolver::Resolve(Models::RequestInfo& requestInfo, const Models::ISerializableObject& input) const {
    requestInfo.SetBodyRaw(std::string_view(input.ToJsonText()));
}

}  // namespace Rova::Core
