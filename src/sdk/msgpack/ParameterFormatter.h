#pragma once
#include "sdk/Parameter.h"
#include "sdk/msgpack/IMessagePackFormatter.h"

namespace MessagePack::Formatters::Rova::Models {

// A parameter as [name, value]; an absent value reads as empty text.
class ParameterFormatter : public IMessagePackFormatter<::Rova::Models::Parameter> {
public:
    void Serialize(MessagePackWriter& writer, const ::Rova::Models::Parameter* value) const override;
    std::optional<::Rova::Models::Parameter> Deserialize(const msgpack::object& value) const override;
};

}  // namespace MessagePack::Formatters::Rova::Models
