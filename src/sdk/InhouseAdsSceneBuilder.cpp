/*
 * Builds the in-house ad objects in code: each method creates a named object under the given
 * parent, adds its components and wires the children into the component's public fields.
 * Controller relies on two local helpers for its view templates, one for interstitials and one for
 * videos, each used for both orientations. Methods that fill in fields do so between BeginBuild
 * and EndBuild, and the returned pointer is to a component, not to its object.
 */
#include "sdk/InhouseAdsSceneBuilder.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Object.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "engine/VideoPlayer.h"
#include "sdk/AdInhouseController.h"
#include "sdk/CustomAdsController.h"
#include "sdk/RovaAdsEventController.h"
#include "sdk/RovaAdsIcon.h"
#include "sdk/RovaInterstitialAds.h"
#include "sdk/RovaVideoAds.h"

namespace Rova::Ads {

namespace {
engine::Object* Make(const std::string& name, engine::Object* parent) { return engine::Engine::Get().CreateObject(name, parent); }

engine::Object* ButtonObject(const std::string& name, engine::Object* parent) {
    engine::Object* o = Make(name, parent);
    o->AddComponent<engine::Button>();
    return o;
}

// Switches the root off before the view component is added, and returns the view with its picture,
// countdown and close button already set.
RovaInterstitialAds* InterstitialTemplate(const std::string& name, engine::Object* parent) {
    engine::Object* root = Make(name, parent);
    root->SetActive(false);  // a template: only its copies run
    auto* view = root->AddComponent<RovaInterstitialAds>();
    engine::Object* picture = Make("Picture", root);
    view->adsImage = picture->AddComponent<engine::RawImage>();
    // The button sits on the picture's own object, separate from the close button, and no field of
    // the view points to it.
    picture->AddComponent<engine::Button>();
    view->countDownCircle = Make("CountDownCircle", root)->AddComponent<engine::Image>();
    view->countDownCircle->SetFillMethod(engine::Image::FillMethod::Radial360);
    view->countDownText = Make("CountDownText", root)->AddComponent<engine::Text>();
    view->closeBtn = ButtonObject("Close", root);
    return view;
}

// Follows the interstitial template, with a video player in place of the still picture and an
// extra install button.
RovaVideoAds* VideoTemplate(const std::string& name, engine::Object* parent) {
    engine::Object* root = Make(name, parent);
    root->SetActive(false);
    auto* view = root->AddComponent<RovaVideoAds>();
    engine::Object* video = Make("Video", root);
    view->videoPlayer = video->AddComponent<engine::VideoPlayer>();
    // The player, the image and the button share one object; the view keeps a pointer to the
    // player alone.
    video->AddComponent<engine::RawImage>();
    video->AddComponent<engine::Button>();
    view->countDownCircle = Make("CountDownCircle", root)->AddComponent<engine::Image>();
    view->countDownCircle->SetFillMethod(engine::Image::FillMethod::Radial360);
    view->countDownText = Make("CountDownText", root)->AddComponent<engine::Text>();
    view->closeBtn = ButtonObject("Close", root);
    view->installBtn = ButtonObject("Install", root);
    return view;
}
}  // namespace

AdInhouseController* InhouseAdsSceneBuilder::Controller(engine::Object* parent) {
    engine::Engine& eng = engine::Engine::Get();
    eng.BeginBuild();
    engine::Object* root = Make("AdInhouseController", parent);
    auto* controller = root->AddComponent<AdInhouseController>();
    // Each orientation gets its own template object, so a change made to one does not show in the
    // other. All four are children of the controller's root.
    controller->landscapeVideoAdsTemplate = VideoTemplate("VideoAdsLandscape", root);
    controller->verticalVideoAdsTemplate = VideoTemplate("VideoAdsPortrait", root);
    controller->landscapeInterstitialAdsTemplate = InterstitialTemplate("InterstitialAdsLandscape", root);
    controller->verticalInterstitialAdsTemplate = InterstitialTemplate("InterstitialAdsPortrait", root);
    eng.EndBuild();
    return controller;
}

CustomAdsController* InhouseAdsSceneBuilder::Chooser(AdInhouseController* inhouse, engine::Object* parent) {
    engine::Engine& eng = engine::Engine::Get();
    eng.BeginBuild();
    auto* chooser = Make("CustomAdsController", parent)->AddComponent<CustomAdsController>();
    // Set before EndBuild, as in the other bracketed methods; a null `inhouse` is stored as it is.
    chooser->adInhouseController = inhouse;
    eng.EndBuild();
    return chooser;
}

// No build bracket here, as there are no fields to fill in after the component is added.
RovaAdsEventController* InhouseAdsSceneBuilder::EventLog(engine::Object* parent) {
    return Make("RovaAdsEventController", parent)->AddComponent<RovaAdsEventController>();
}

RovaAdsIcon* InhouseAdsSceneBuilder::Icon(const std::string& name, engine::Object* parent) {
    engine::Engine& eng = engine::Engine::Get();
    eng.BeginBuild();
    engine::Object* root = Make(name, parent);
    auto* icon = root->AddComponent<RovaAdsIcon>();
    icon->iconBackground = Make("Background", root);
    // The picture is a child of the background, not of the root as in the view templates, so it
    // belongs to whatever is done to the background's subtree.
    engine::Object* picture = Make("Picture", icon->iconBackground);
    icon->adsImage = picture->AddComponent<engine::RawImage>();
    picture->AddComponent<engine::Button>();
    eng.EndBuild();
    return icon;
}

}  // namespace Rova::Ads
