#include "sdk/MailBoxItemFormatter.h"

#include <string_view>

#include "sdk/JsonHelper.h"

namespace Rova::Formatters {

std::optional<std::vector<Models::MailBoxItem>> MailBoxItemFormatter::Deserialize(std::span<const uint8_t> buffer) const {
    if (buffer.empty()) return std::vector<Models::MailBoxItem>{};
    std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    auto items = Extension::JsonHelper::ArrayFromJson<Models::MailBoxItem>(text);
    return items ? std::move(*items) : std::vector<Models::MailBoxItem>{};
}

}  // namespace Rova::Formatters
