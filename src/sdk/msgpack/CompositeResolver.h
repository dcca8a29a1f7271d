#pragma once
#include "sdk/msgpack/GeneratedResolver.h"
#include "sdk/msgpack/GeneratedResolverExtend.h"
#include "sdk/msgpack/StandardResolver.h"

namespace MessagePack::Resolvers {

// The serializer's default lookup. Until the SDK registers its resolvers only the standard
// types have formatters; afterwards the SDK's records come first, then the event batch, then
// the standard types. The first resolver with a formatter wins.
class CompositeResolver {
public:
    // Once per process; later calls change nothing.
    static void RegisterSdkResolvers();
    static bool SdkResolversRegistered();

    template <class T>
    static const IMessagePackFormatter<T>* GetFormatter() {
        if (SdkResolversRegistered()) {
            if (auto* f = GeneratedResolver::GetFormatter<T>()) return f;
            if (auto* f = GeneratedResolverExtend::GetFormatter<T>()) return f;
        }
        return StandardResolver::GetFormatter<T>();
    }
};

}  // namespace MessagePack::Resolvers
