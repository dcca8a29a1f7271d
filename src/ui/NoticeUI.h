#pragma once
#include <string>

#include "engine/CloneMap.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/SceneSingleton.h"
#include "engine/Text.h"
#include "engine/Tween.h"
#include "foundation/ComponentCore.h"

// Short notices (toasts) shown over the game. A newer notice replaces the one showing and gets
// its own full time; the time counts in real seconds, so it also runs while a popup pauses play.
class NoticeUI : public engine::SceneSingleton<NoticeUI, ComponentCore> {
public:
    static constexpr double kShowSeconds = 1.5;

    NoticeUI() = default;
    // A copy shows nothing yet: the pending hide stays with the original.
    NoticeUI(const NoticeUI& o) : SceneSingleton(o), TxtContent(o.TxtContent), GOContent(o.GOContent) {}

    engine::Handle<engine::Text> TxtContent;
    engine::Handle<engine::Object> GOContent;
    engine::Tween THide;  // the pending hide

    // `text` is already translated.
    void ShowNotice(const std::string& text);

    void OnDestroy() override;
    void RemapReferences(const engine::CloneMap& map) override;
};
