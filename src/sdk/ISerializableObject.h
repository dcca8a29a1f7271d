#pragma once
#include <string>

namespace Rova::Models {

// A record the SDK sends as JSON: its public fields by name, compact.
class ISerializableObject {
public:
    virtual ~ISerializableObject() = default;
    virtual std::string ToJsonText() const = 0;
};

}  // namespace Rova::Models
