/*
 * Maps each preset to its key text; the views point at string literals, so they stay valid for the
 * whole run.
 */
#include "sdk/PropertyPreset.h"

namespace Rova::Models {

std::string_view PropertyPresetName(PropertyPreset preset) {
    switch (preset) {
        case PropertyPreset::name: return "name";
        case PropertyPreset::avatar: return "avatar";
        case PropertyPreset::facebookId: return "facebookId";
        case PropertyPreset::email: return "email";
        case PropertyPreset::firebaseId: return "firebaseId";
        case PropertyPreset::lang: return "lang";
        case PropertyPreset::userType: return "userType";
        case PropertyPreset::fcmToken: return "fcmToken";
        case PropertyPreset::scene: return "scene";
        case PropertyPreset::deviceName: return "deviceName";
        case PropertyPreset::rovaid: return "rovaid";
        case PropertyPreset::receiveData: return "receiveData";
    }
    // Reached only by a value cast from outside the list; without a default case, compilers can
    // warn about an unhandled preset.
    return {};
}

}  // namespace Rova::Models
