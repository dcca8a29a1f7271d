/*
 * Copies the languages on offer into rows that the cells read back through Item, and installs the
 * callback that redraws them.
 */
#include "localization/LanguageScrollView.h"

#include "localization/Localization.h"

void LanguageScrollView::GenerateCells(const std::function<void(int)>& completeCallBack) {
    const auto& languages = Localization::AvailableLanguages();
    items_.clear();
    items_.reserve(languages.size());
    for (const auto& l : languages) items_.push_back({l.code, l.name});
    OnUpdate = [this] { UpdateContents(); };
    // The rows must be filled before this point, since cells drawn from here on look up their data
    // by index in items_.
    SetDataCount(int(items_.size()));
    OnUpdate();
    if (completeCallBack) completeCallBack(SelectedIndex());
}

const LanguageData* LanguageScrollView::Item(int index) const {
    // The pointer goes into items_, so it holds only until the next GenerateCells.
    return index >= 0 && size_t(index) < items_.size() ? &items_[size_t(index)] : nullptr;
}

float LanguageScrollView::GetAlignment(Alignment alignment) {
    switch (alignment) {
        case Alignment::Upper: return 0.f;
        case Alignment::Middle: return 0.5f;
        case Alignment::Lower: return 1.f;
    }
    return 0.5f;
}
