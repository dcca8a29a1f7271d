#pragma once
#include "sdk/RequestInfo.h"

namespace Rova::Resolvers {

// Writes one kind of input into a request's body.
template <class TInput>
class IRequestResolver {
public:
    virtual ~IRequestResolver() = default;
    virtual void Resolve(Models::RequestInfo& requestInfo, const TInput& input) const = 0;
};

}  // namespace Rova::Resolvers
