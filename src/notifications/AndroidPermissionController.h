#pragma once
#include "foundation/ComponentCore.h"

// Asks once per installation for the permission to post notifications, on its first frame.
// The preference is set before asking, so a refusal is never asked again.
class AndroidPermissionController : public ComponentCore {
public:
    static constexpr const char* PrefKey = "android_permission_notification";
    static constexpr const char* Permission = "android.permission.POST_NOTIFICATIONS";

    void Start() override;
    void RequestPushNotiPermission();
};
