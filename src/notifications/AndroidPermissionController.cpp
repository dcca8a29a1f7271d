/*
 * Runs the permission request from Start, then keeps the object alive across scene loads.
 */
#include "notifications/AndroidPermissionController.h"

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "services/Services.h"

void AndroidPermissionController::Start() {
    RequestPushNotiPermission();
    engine::Engine::Get().DontDestroyOnLoad(ObjectPtr());
}

void AndroidPermissionController::RequestPushNotiPermission() {
    if (engine::Prefs::GetInt(PrefKey, 0) != 0) return;
    engine::Prefs::SetInt(PrefKey, 1);
    engine::Prefs::Save();  // kept even if the app dies while the prompt shows
    auto& prompt = services::Services::PermissionPrompt();
    // No callback is passed, so the answer goes unobserved here. A permission already granted also
    // uses up the single attempt.
    if (!prompt.HasPermission(Permission)) prompt.RequestPermissionAsync(Permission, nullptr);
}
