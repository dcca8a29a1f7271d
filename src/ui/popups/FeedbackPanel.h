#pragma once
#include <string>

#include "engine/Handle.h"
#include "engine/Routine.h"
#include "ui/AppLinks.h"
#include "ui/PanelUIController.h"

namespace engine {
class Object;
}
class NativeAdsController;

// Lets the player write to support: the send button opens a prepared mail, counts the player as
// having rated, and closes.
class FeedbackPanel : public PanelUIController {
public:

    std::string EMAIL_ADDRESS = AppLinks::SupportEmail;  // the support address, a setting of the build
    std::string SUBJECT;
    std::string BODY;
    engine::Handle<NativeAdsController> nativeAd;
    engine::Handle<engine::Object> temp;

    void OnEnable() override;
    void OnSendFeedBack();

private:
    engine::RoutineHandle nativeRoutine_;
};
