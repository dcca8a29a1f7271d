#pragma once
#include <cstdint>
#include <optional>
#include <span>

#include "sdk/IResponseFormatterBase.h"

namespace Rova::Formatters {

// Reply bytes to T; nullopt stands for an absent reply. May throw; RovaSerializer absorbs it.
template <class T>
class IResponseFormatter : public IResponseFormatterBase {
public:
    virtual std::optional<T> Deserialize(std::span<const uint8_t> buffer) const = 0;
};

}  // namespace Rova::Formatters
