#pragma once
#include <string>

#include "engine/Handle.h"
#include "foundation/ComponentCore.h"

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

// The app-update prompt: the server's message, the store link, and a close button unless the
// update is forced. Game time stands while it shows.
class ForceUpdatePanel : public ComponentCore {
public:
    static constexpr double CloseSeconds = 0.3;

    engine::Handle<engine::Animator> animator;
    engine::Handle<engine::Object> closeBtn;
    engine::Handle<engine::Text> detailTxt;
    std::string link;

    void Show(bool isForce, const std::string& message, const std::string& URL);
    void OnClose();
    // Opens the store link; only https links are opened (one log line otherwise).
    void OnUpdate();
};
