#include "sdk/msgpack/CompositeResolver.h"

#include <atomic>

namespace MessagePack::Resolvers {

namespace {
std::atomic<bool> g_registered{false};
}

void CompositeResolver::RegisterSdkResolvers() { g_registered = true; }
bool CompositeResolver::SdkResolversRegistered() { return g_registered; }

}  // namespace MessagePack::Resolvers
