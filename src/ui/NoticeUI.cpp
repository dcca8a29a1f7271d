/*
 * Shows a notice by switching its content object on and scheduling a real-time call that switches
 * it off.
 */
#include "ui/NoticeUI.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TweenManager.h"

void NoticeUI::ShowNotice(const std::string& text) {
    if (auto* txt = TxtContent.Get()) txt->SetText(text);
    engine::Object* content = GOContent.Get();
    if (!content) {
        engine::Log::Warning("[NoticeUI] no content object; notice \"" + text + "\" not shown");
        return;
    }
    // Off and on again restarts the show animation when a notice is already up.
    content->SetActive(false);
    content->SetActive(true);
    // The older hide would cut the new notice short: with notices at 0 s and 1 s, the second would
    // vanish at 1.5 s instead of 2.5 s.
    THide.Kill();
    // A handle, because the content object may be gone when the delay ends.
    engine::Handle<engine::Object> target(content);
    THide = engine::TweenManager::Current()
                .Call(kShowSeconds,
                      [target] {
                          if (auto* o = target.Get()) o->SetActive(false);
                      })
                .SetRealTime()
                .LinkTo(&GetObject());
}

void NoticeUI::OnDestroy() {
    THide.Kill();
    SceneSingleton::OnDestroy();
}

void NoticeUI::RemapReferences(const engine::CloneMap& map) {
    if (auto* t = TxtContent.Get()) TxtContent = map.Remap(t);
    if (auto* o = GOContent.Get()) GOContent = map.Remap(o);
}
