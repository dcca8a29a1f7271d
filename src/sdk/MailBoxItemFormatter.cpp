/*
 * Decodes the mailbox bytes in stages: an empty buffer ends early, malformed text throws, and
 * JsonHelper reads the array.
 */
#include "sdk/MailBoxItemFormatter.h"

#include <stdexcept>
#include <string_view>

#include "engine/JsonUtil.h"
#include "sdk/JsonHelper.h"

namespace Rova::Formatters {

std::optional<std::vector<Models::MailBoxItem>> MailBoxItemFormatter::Deserialize(std::span<const uint8_t> buffer) const {
    if (buffer.empty()) return std::vector<Models::MailBoxItem>{};
    std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    // An unreadable reply is a decoding failure, not an empty mailbox: the serializer logs it.
    if (!engine::JsonUtil::Json::accept(text)) throw std::runtime_error("the mailbox reply is not JSON");
    // Checking the bare text first matters: `[], "x": 1` is not JSON, yet would become valid
    // inside the wrapper.
    auto items = Extension::JsonHelper::ArrayFromJson<Models::MailBoxItem>(text);
    if (items) return std::move(*items);
    // Accepted JSON has a non-blank character, so this offset is never npos.
    auto first = text.find_first_not_of(" \t\r\n");
    if (text.compare(first, 4, "null") == 0) return std::vector<Models::MailBoxItem>{};
    throw std::runtime_error("the mailbox reply is not a list of messages");
}

}  // namespace Rova::Formatters
