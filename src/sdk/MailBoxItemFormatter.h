#pragma once
#include <vector>

#include "sdk/IResponseFormatter.h"
#include "sdk/MailBoxItem.h"

namespace Rova::Formatters {

// The mailbox reply: a JSON array of messages; nothing (or JSON null) is an empty array, and a
// reply that is not such an array fails to decode.
class MailBoxItemFormatter : public IResponseFormatter<std::vector<Models::MailBoxItem>> {
public:
    std::optional<std::vector<Models::MailBoxItem>> Deserialize(std::span<const uint8_t> buffer) const override;
};

}  // namespace Rova::Formatters
