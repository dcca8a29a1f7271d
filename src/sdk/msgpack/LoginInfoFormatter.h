#pragma once
#include "sdk/LoginInfo.h"
#include "sdk/msgpack/IMessagePackFormatter.h"

namespace MessagePack::Formatters::Rova::Models {

// The login record as an array of its 18 fields in declaration order.
class LoginInfoFormatter : public IMessagePackFormatter<::Rova::Models::LoginInfo> {
public:
    void Serialize(MessagePackWriter& writer, const ::Rova::Models::LoginInfo* value) const override;
    std::optional<::Rova::Models::LoginInfo> Deserialize(const msgpack::object& value) const override;
};

}  // namespace MessagePack::Formatters::Rova::Models
