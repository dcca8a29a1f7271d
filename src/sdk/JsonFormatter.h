#pragma once
#include <stdexcept>
#include <string>

#include "engine/JsonUtil.h"
#include "sdk/IResponseFormatter.h"

namespace Rova::Formatters {

// A JSON record reply, fields by name; keys the reply lacks keep the record's defaults. No bytes
// is an absent record; text that is not a JSON object throws.
template <class T>
class JsonFormatter : public IResponseFormatter<T> {
public:
    std::optional<T> Deserialize(std::span<const uint8_t> buffer) const override {
        if (buffer.empty()) return std::nullopt;
        std::string_view text(reinterpret_cast<const char*>(buffer.data()), buffer.size());
        auto json = engine::JsonUtil::Json::parse(text);  // throws on malformed text
        if (!json.is_object()) throw std::runtime_error("reply is not a JSON object");
        T out{};
        const char* what = "reply";
        if constexpr (requires { T::FullName; }) what = T::FullName;
        if (!engine::JsonUtil::FromJson(json, out, what)) throw std::runtime_error("reply does not fit the record");
        return out;
    }
};

}  // namespace Rova::Formatters
