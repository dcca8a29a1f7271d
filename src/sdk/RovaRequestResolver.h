#pragma once
#include "sdk/IRovaRequestResolver.h"

namespace Rova::Core {

// Event batches and the login record as MessagePack; other records as compact JSON with the
// request's default content type. Encoding failures reach the caller.
class RovaRequestResolver : public IRovaRequestResolver {
public:
    void Resolve(Models::RequestInfo& requestInfo, const std::vector<Models::EventItem>& input) const override;
    void Resolve(Models::RequestInfo& requestInfo, const Models::LoginInfo& input) const override;
    void Resolve(Models::RequestInfo& requestInfo, const Models::ISerializableObject& input) const override;
};

}  // namespace Rova::Core
