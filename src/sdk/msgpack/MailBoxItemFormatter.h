#pragma once
#include "sdk/MailBoxItem.h"
#include "sdk/msgpack/IMessagePackFormatter.h"

namespace MessagePack::Formatters::Rova::Models {

// A mailbox message as its first 7 fields; the device-side ones stay out.
class MailBoxItemFormatter : public IMessagePackFormatter<::Rova::Models::MailBoxItem> {
public:
    void Serialize(MessagePackWriter& writer, const ::Rova::Models::MailBoxItem* value) const override;
    std::optional<::Rova::Models::MailBoxItem> Deserialize(const msgpack::object& value) const override;
};

}  // namespace MessagePack::Formatters::Rova::Models
