/*
 * Subscribes four handlers without captures to events of GamePlayResource and keeps the
 * subscriptions in one function-local static. Each handler only forwards to a static call, so no
 * object has to stay alive for it.
 */
#include "boot/ConfigHooks.h"

#include "data/GamePlayResource.h"
#include "engine/Event.h"
#include "localization/Language.h"
#include "localization/LocalizationController.h"
#include "notifications/NotificationLoging.h"

void ConfigHooks::Wire() {
    // The holder's events are app-wide, so the hooks are too: they stay for the whole run.
    static engine::Subscriptions hooks;
    // The size of the kept set doubles as the "already wired" flag; without this return a second
    // call would make each event run its handler twice.
    if (hooks.Size() > 0) return;
    hooks.Add(GamePlayResource::OnStartUp.Subscribe([] { Language::ChangeLanguage(Languages::en); }));
    hooks.Add(GamePlayResource::OnMultiLanguageOff.Subscribe([] { LocalizationController::ReloadCurrentLanguage(); }));
    hooks.Add(GamePlayResource::OnPushMessage.Subscribe(
        [](const services::CloudMessage& message) { NotificationLoging::LogNotificationData(&message.data); }));
    hooks.Add(GamePlayResource::OnAppPause.Subscribe([](bool paused) { NotificationLoging::MarkBackground(paused); }));
}
