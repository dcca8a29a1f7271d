#pragma once
#include "sdk/LoginResponse.h"
#include "sdk/msgpack/IMessagePackFormatter.h"

namespace MessagePack::Formatters::Rova::Models {

// The login reply as an array of its 10 fields.
class LoginResponseFormatter : public IMessagePackFormatter<::Rova::Models::LoginResponse> {
public:
    void Serialize(MessagePackWriter& writer, const ::Rova::Models::LoginResponse* value) const override;
    std::optional<::Rova::Models::LoginResponse> Deserialize(const msgpack::object& value) const override;
};

}  // namespace MessagePack::Formatters::Rova::Models
