#pragma once

namespace Rova::Formatters {

// What the reply resolver hands out; the caller casts it to the formatter of its reply type.
class IResponseFormatterBase {
public:
    virtual ~IResponseFormatterBase() = default;
};

}  // namespace Rova::Formatters
