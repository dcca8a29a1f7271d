#pragma once
#include <vector>

#include "sdk/IResponseFormatter.h"
#include "sdk/MailBoxItem.h"

namespace Rova::Formatters {

// The mailbox reply: a JSON array of messages; nothing, or nothing usable, is an empty array.
class MailBoxItemFormatter : public IResponseFormatter<std::vector<Models::MailBoxItem>> {
public:
    std::optional<std::vector<Models::MailBoxItem>> Deserialize(std::span<const uint8_t> buffer) const override;
};

}  // namespace Rova::Formatters
