#pragma once

namespace services {

// How the player answered a runtime permission prompt.
enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

inline const char* PermissionAnswerName(PermissionAnswer a) {
    switch (a) {
        case PermissionAnswer::Granted: return "Granted";
        case PermissionAnswer::Denied: return "Denied";
        case PermissionAnswer::DeniedAndDontAskAgain: return "DeniedAndDontAskAgain";
    }
    return "Unknown";
}

}  // namespace services
