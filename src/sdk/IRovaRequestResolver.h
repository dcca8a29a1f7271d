#pragma once
#include <vector>

#include "sdk/EventItem.h"
#include "sdk/IRequestResolver.h"
#include "sdk/ISerializableObject.h"
#include "sdk/LoginInfo.h"

namespace Rova::Core {

// The bodies a core writes: event batches, the login record and JSON records.
class IRovaRequestResolver : public Resolvers::IRequestResolver<std::vector<Models::EventItem>>,
                             public Resolvers::IRequestResolver<Models::LoginInfo>,
                             public Resolvers::IRequestResolver<Models::ISerializableObject> {
public:
    using Resolvers::IRequestResolver<std::vector<Models::EventItem>>::Resolve;
    using Resolvers::IRequestResolver<Models::LoginInfo>::Resolve;
    using Resolvers::IRequestResolver<Models::ISerializableObject>::Resolve;
};

}  // namespace Rova::Core
