#pragma once
#include <string>

#include "sdk/IResponseFormatter.h"

namespace Rova::Formatters {

// The reply as UTF-8 text; nothing gives empty text.
class StringFormatter : public IResponseFormatter<std::string> {
public:
    std::optional<std::string> Deserialize(std::span<const uint8_t> buffer) const override {
        return std::string(buffer.begin(), buffer.end());
    }
};

}  // namespace Rova::Formatters
