#pragma once
#include "engine/JsonUtil.h"
#include "sdk/ISerializableObject.h"

namespace Rova::Models {

// Makes a record with a field list (Fields) sendable as JSON.
template <class Derived>
class SerializableRecord : public ISerializableObject {
public:
    std::string ToJsonText() const override { return engine::JsonUtil::ToText(static_cast<const Derived&>(*this)); }
};

}  // namespace Rova::Models
