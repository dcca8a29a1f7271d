/*
 * Attaches a NativeAdsController to the given view, creates the ad's child widgets under that view
 * and stores the icon, marks and texts in the controller before returning it.
 */
#include "boot/NativeAdViewBuilder.h"

#include "ads/NativeAdsController.h"
#include "boot/SceneWidgets.h"
#include "engine/Object.h"
#include "engine/RawImage.h"

using W = SceneWidgets;

NativeAdsController* NativeAdViewBuilder::Build(engine::Object* view) {
    auto* native = view->AddComponent<NativeAdsController>();
    engine::Object* icon = W::Widget("AdIcon", view, {-340, 40}, {160, 160});
    native->adIcon = icon->AddComponent<engine::RawImage>();
    native->adChoices = W::Widget("AdChoices", view, {430, 130}, {40, 40})->AddComponent<engine::RawImage>();
    native->adHeadline = W::Label("AdHeadline", view);
    native->adBody = W::Label("AdBody", view);
    engine::Object* cta = W::Widget("AdCallToAction", view, {280, -90}, {260, 90});
    // The controller gets the label inside the button; the button's own widget is not stored.
    native->adCallToAction = W::Label("Label", cta);
    return native;
}
