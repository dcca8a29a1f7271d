#pragma once
#include <functional>
#include <vector>

#include "engine/SnapScrollView.h"
#include "localization/LanguageData.h"

// The picker's list: one row per language on offer, drawn by LanguageCell rows made from the
// cell template. The view's selection is the picked row.
class LanguageScrollView : public engine::SnapScrollView {
public:
    enum class Alignment { Upper, Middle, Lower };

    LanguageScrollView() = default;
    // A copy keeps the rows; its update callback is set again by GenerateCells.
    LanguageScrollView(const LanguageScrollView& o) : engine::SnapScrollView(o), items_(o.items_) {}

    // Re-applies the rows so every cell redraws (after a language is chosen).
    std::function<void()> OnUpdate;

    // Builds the rows from the languages on offer, applies them, then calls `completeCallBack`
    // with the selected index.
    void GenerateCells(const std::function<void(int)>& completeCallBack);
    const LanguageData* Item(int index) const;
    const std::vector<LanguageData>& Items() const { return items_; }

    static float GetAlignment(Alignment alignment);
    engine::Object* CellPrefab() const { return CellTemplate(); }

private:
    std::vector<LanguageData> items_;
};
