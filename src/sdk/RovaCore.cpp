/*
 * Decides which RovaCore component is the registered one. Awake claims the static pointer, and
 * Instance fills it with a decoy when it is empty. Both ways of going away, OnDestroy and the
 * destructor, end in Unregister, which can run repeatedly without harm.
 */
#include "sdk/RovaCore.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "sdk/msgpack/CompositeResolver.h"

namespace Rova::Core {

RovaCore::~RovaCore() { Unregister(); }

void RovaCore::Unregister() {
    // Each pointer is compared with this first, so a duplicate turned away in Awake can be
    // destroyed later without clearing the winner's registration.
    if (instance == this) instance = nullptr;
    if (GetInstance() == this) SetInstance(nullptr);
}

void RovaCore::Initialize() {
    if (serializerRegistered) return;
    MessagePack::Resolvers::CompositeResolver::RegisterSdkResolvers();
    serializerRegistered = true;
}

RovaCore* RovaCore::Instance() {
    if (instance) return instance;
    engine::Log::Error("Rova is NOT set up!!! Please drag RovaObject to the scene and fill in appId");
    auto* eng = engine::Engine::TryGet();
    if (!eng) return nullptr;  // no app running: nowhere to put a decoy
    engine::Object* obj = eng->CreateObject("Rova Decoy");
    RovaCore* decoy = obj->AddComponent<RovaCore>();  // its creation handler registers it
    instance = decoy;
    decoy->isDecoy = true;
    return decoy;
}

void RovaCore::Awake() {
    auto& eng = engine::Engine::Get();
    if (instance && instance != this) {
        if (!instance->isDecoy) {
            // Returns before the pointer, the content type or the base class Awake is touched, so
            // the core already running keeps its state.
            eng.Destroy(&GetObject());
            return;
        }
        // The decoy gives way at once, from both registries, so nothing keeps pointing at it.
        RovaCore* decoy = instance;
        decoy->Unregister();
        eng.Destroy(&decoy->GetObject());
    }
    instance = this;
    eng.DontDestroyOnLoad(&GetObject());
    if (!isDecoy) {
        SetRequestContentType(RequestContentType::MessagePack);
        RovaBehaviour::Awake();
    }
}

void RovaCore::OnDestroy() {
    RovaBehaviour::OnDestroy();
    Unregister();
}

Models::LoginInfo RovaCore::GetLoginInfo(const std::string& appId) { return Models::LoginInfo(appId, 1); }

}  // namespace Rova::Core
