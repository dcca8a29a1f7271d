#pragma once
#include <array>

#include "engine/CloneMap.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "foundation/ComponentCore.h"
#include "foundation/IMessageHandle.h"
#include "foundation/QelMessageType.h"

// A badge driven by the message bus: shows `obj` while a free shop offer (gem or water) waits.
// It listens while enabled, so a badge whose button was hidden for a while still follows later
// notices.
class ActiveGameObject : public ComponentCore, public IMessageHandle {
public:
    ActiveGameObject() = default;
    ActiveGameObject(const ActiveGameObject& o)
        : ComponentCore(o), IMessageHandle(o), type(o.type), obj(o.obj), isCheckOn(o.isCheckOn) {}

    QelMessageType type = QelMessageType::OnShowNotifyPopup;
    engine::Handle<engine::Object> obj;
    std::array<bool, 2> isCheckOn{};  // by TypeReward: gem, water

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Handle(const Message& message) override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void Listen();
    engine::Subscription busSub_;
    bool started_ = false;
};
