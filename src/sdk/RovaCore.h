#pragma once
#include "sdk/RovaBehaviour.h"
#include "sdk/RovaRequestResolver.h"
#include "sdk/RovaResponseResolver.h"

namespace Rova::Core {

// The SDK's concrete core. The first real core wins: a later one removes its own object. A
// decoy, made when the app asks for the SDK before it is set up, gives way to the first real one.
class RovaCore : public RovaBehaviour {
public:
    ~RovaCore() override;

    // The registered core; without one, a decoy (and an error line); nullptr only when no engine runs.
    static RovaCore* Instance();
    // Registers the SDK's MessagePack resolvers, once per process.
    static void Initialize();
    static bool SerializerRegistered() { return serializerRegistered; }

    bool IsDecoy() const { return isDecoy; }

    Models::LoginInfo GetLoginInfo(const std::string& appId) override;
    using RovaBehaviour::GetLoginInfo;
    const IRovaRequestResolver& GetRequestResolver() const override { return requestResolver; }
    const IRovaResponseResolver& GetResponseResolver() const override { return responseResolver; }
    void Awake() override;
    void OnDestroy() override;

private:
    void Unregister();

    RovaRequestResolver requestResolver;
    RovaResponseResolver responseResolver;
    bool isDecoy = false;

    static inline RovaCore* instance = nullptr;
    static inline bool serializerRegistered = false;
};

}  // namespace Rova::Core
