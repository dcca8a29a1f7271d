/*
 * Draws one row of the language picker and turns a tap on it into a language change. The row index
 * leads through the parent's LanguageScrollView to the row's data, whose code is compared with
 * Localization::CurrentLanguage to choose the name's position, the tick and the sprite. A tap goes
 * to LocalizationController first, then out on the message bus, and last to the view's OnUpdate,
 * which re-applies the rows.
 */
#include "localization/LanguageCell.h"

#include "engine/Button.h"
#include "engine/CloneMap.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "foundation/MessageManager.h"
#include "localization/LanguageScrollView.h"
#include "localization/Localization.h"
#include "localization/LocalizationController.h"

// row_ and click_ are left out on purpose of the list: a copy has no row until UpdateContent gives
// it one, and Awake subscribes it to its own button. The pointers still name the source's objects
// until RemapReferences runs.
LanguageCell::LanguageCell(const LanguageCell& o)
    : engine::Component(o),
      txtLanguageName(o.txtLanguageName),
      tickObject(o.tickObject),
      imgButton(o.imgButton),
      btnSelect(o.btnSelect),
      sprOn(o.sprOn),
      sprOff(o.sprOff),
      posOn(o.posOn),
      keyLanguage(o.keyLanguage) {}

void LanguageCell::Awake() {
    if (!btnSelect) btnSelect = GetObject().GetComponent<engine::Button>();
    if (!btnSelect && imgButton) btnSelect = imgButton->GetObject().GetComponent<engine::Button>();
    if (btnSelect) click_ = btnSelect->OnClick().Subscribe([this] { OnSelectLanguage(); });
}

void LanguageCell::RemapReferences(const engine::CloneMap& map) {
    txtLanguageName = map.Remap(txtLanguageName);
    tickObject = map.Remap(tickObject);
    imgButton = map.Remap(imgButton);
    btnSelect = map.Remap(btnSelect);
}

// Looks only at the direct parent, so the cell must sit right under the object that holds the
// view. On null, UpdateContent(int) leaves the row as it was drawn.
LanguageScrollView* LanguageCell::View() const {
    engine::Object* parent = GetObject().Parent();
    return parent ? parent->GetComponent<LanguageScrollView>() : nullptr;
}

void LanguageCell::UpdateContent(int index) {
    // Kept even when no item is found, so RefreshContent can try the same row again later.
    row_ = index;
    LanguageScrollView* view = View();
    const LanguageData* item = view ? view->Item(index) : nullptr;
    if (item) UpdateContent(*item);
}

void LanguageCell::RefreshContent() {
    if (row_ >= 0) UpdateContent(row_);
}

void LanguageCell::UpdateContent(const LanguageData& itemData) {
    keyLanguage = itemData.KeyLanguage;
    const bool selected = itemData.KeyLanguage == Localization::CurrentLanguage();
    if (txtLanguageName) {
        txtLanguageName->SetText(itemData.NameLanguage);
        const engine::Vec2 at = selected ? posOn : engine::Vec2{};
        engine::Object& label = txtLanguageName->GetObject();
        if (auto* rt = label.GetComponent<engine::RectTransform>())
            rt->SetAnchoredPosition(at);
        else
            label.SetLocalPosition({at.x, at.y, label.LocalPosition().z});
    }
    if (tickObject) tickObject->SetActive(selected);
    if (imgButton) imgButton->SetSprite(selected ? sprOn : sprOff);
}

// Clearing the key is what makes OnSelectLanguage ignore taps. The argument is not read, so a cell
// takes taps again only once UpdateContent has set the key; row_ stays.
void LanguageCell::SetVisible(bool /*visible*/) { keyLanguage.clear(); }

void LanguageCell::OnSelectLanguage() {
    if (keyLanguage.empty()) return;  // a hidden cell has no row
    LocalizationController::SelectLanguage(keyLanguage);
    if (MessageManager* bus = MessageManager::Instance())
        bus->SendMessage(Message(QelMessageType::OnUpdateTranslateLanguage));
    else
        engine::Log::Warning("[LanguageCell] no message bus; the language change reaches no listener");
    // Comes after SelectLanguage because the redraw reads the current language. OnUpdate is empty
    // until GenerateCells has run, and calling an empty std::function throws.
    if (LanguageScrollView* view = View(); view && view->OnUpdate) view->OnUpdate();
}
