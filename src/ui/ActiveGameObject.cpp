#include "ui/ActiveGameObject.h"

#include <optional>
#include <string>

#include "engine/Log.h"
#include "foundation/MessageManager.h"
#include "ui/TypeHandle.h"
#include "ui/TypeReward.h"

namespace {
// Senders put whole numbers or the enumerations themselves into the notice.
template <class Enum>
std::optional<int> ReadNumber(const Message& message, size_t index) {
    if (const int* v = message.DataAt<int>(index)) return *v;
    if (const Enum* v = message.DataAt<Enum>(index)) return int(*v);
    return std::nullopt;
}
}  // namespace

void ActiveGameObject::Start() {
    started_ = true;
    Listen();
}

void ActiveGameObject::OnEnable() {
    // The first subscription waits for Start, when the bus of the scene is surely awake.
    if (started_) Listen();
}

void ActiveGameObject::OnDisable() { busSub_.Reset(); }

void ActiveGameObject::OnDestroy() { busSub_.Reset(); }

void ActiveGameObject::Listen() {
    busSub_.Reset();  // before subscribing: ending an old token would undo the new entry
    auto* bus = MessageManager::Instance();
    if (!bus) {
        engine::Log::Warning("[ActiveGameObject] " + GetObject().Name() + ": no message bus; the badge will not change");
        return;
    }
    busSub_ = bus->Subscribe(type, this);
}

void ActiveGameObject::Handle(const Message& message) {
    if (message.type == QelMessageType::OnShowNotifyPopup) {
        auto handle = ReadNumber<TypeHandle>(message, 0);
        auto reward = ReadNumber<TypeReward>(message, 1);
        if (!handle || !reward || *reward < 0 || *reward >= int(isCheckOn.size())) {
            engine::Log::Warning("[ActiveGameObject] unreadable offer notice; badge unchanged");
        } else if (*handle == int(TypeHandle::onEnable)) {
            isCheckOn[size_t(*reward)] = true;
        } else if (*handle == int(TypeHandle::onDisble)) {
            isCheckOn[size_t(*reward)] = false;
        }
    }
    bool any = false;
    for (bool on : isCheckOn) any = any || on;
    if (auto* o = obj.Get()) o->SetActive(any);
}

void ActiveGameObject::RemapReferences(const engine::CloneMap& map) {
    if (auto* o = obj.Get()) obj = map.Remap(o);
}
