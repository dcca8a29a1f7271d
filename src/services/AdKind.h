#pragma once

namespace services {

// The ad formats of the ad mediation SDK.
enum class AdKind { Rewarded, Interstitial, Banner, MREC };

inline const char* AdKindName(AdKind k) {
    switch (k) {
        case AdKind::Rewarded: return "REWARDED";
        case AdKind::Interstitial: return "INTER";
        case AdKind::Banner: return "BANNER";
        case AdKind::MREC: return "MREC";
    }
    return "UNKNOWN";
}

}  // namespace services
