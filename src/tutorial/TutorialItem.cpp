#include "tutorial/TutorialItem.h"

#include "engine/CloneMap.h"
#include "engine/Color.h"
#include "engine/Image.h"
#include "tutorial/TutorialController.h"

void TutorialItem::Start() {
    auto* tc = TutorialController::Instance();
    if (tc && tc->blackMask)
        tc->blackMask->SetColor(onUseBgTut ? engine::Color{0, 0, 0, 150.f / 255.f} : engine::Color{0, 0, 0, 0});
}

void TutorialItem::RemapReferences(const engine::CloneMap& map) {
    if (auto* b = BtnClick.Get()) BtnClick = map.Remap(b);
    if (auto* t = TfHoleExtend.Get()) TfHoleExtend = map.Remap(t);
}
