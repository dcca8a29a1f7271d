#pragma once
#include "engine/SceneSingleton.h"
#include "foundation/ComponentCore.h"

// Short notices (toasts) shown over the game.
// Members arrive with the work that needs them.
class NoticeUI : public engine::SceneSingleton<NoticeUI, ComponentCore> {
public:
};
