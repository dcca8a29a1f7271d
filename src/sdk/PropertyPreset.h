#pragma once
#include <string_view>

namespace Rova::Models {

// The property names the server knows; the enumerator's name is the key text sent.
enum class PropertyPreset {
    name = 0,
    avatar = 1,
    facebookId = 2,
    email = 3,
    firebaseId = 4,
    lang = 5,
    userType = 6,
    fcmToken = 7,
    scene = 8,
    deviceName = 9,
    rovaid = 10,
    receiveData = 11,
};

// The key text of a preset; "" for a value outside the list.
std::string_view PropertyPresetName(PropertyPreset preset);

}  // namespace Rova::Models
