#pragma once

namespace engine {
class Object;
}
class NoticeUI;
class UIController;

// The game scene's layers over the heads-up display: the popup layer with one instance of every
// popup (hidden until opened), the booster progress strip, the notice's content, the loading
// overlay and the ad-break curtain; and the heads-up buttons' taps, bound to what they open.
class PopupLayerBuilder {
public:
    static void Build(UIController& ui, NoticeUI& notice, engine::Object* canvas);
};
