#pragma once
#include "sdk/EventItem.h"
#include "sdk/msgpack/IMessagePackFormatter.h"

namespace MessagePack::Formatters::Rova::Models {

// An event as [eventName, parameters].
class EventItemFormatter : public IMessagePackFormatter<::Rova::Models::EventItem> {
public:
    void Serialize(MessagePackWriter& writer, const ::Rova::Models::EventItem* value) const override;
    std::optional<::Rova::Models::EventItem> Deserialize(const msgpack::object& value) const override;
};

}  // namespace MessagePack::Formatters::Rova::Models
