/*
 * Fills a floating amount's label, whose size and colour depend on whether it is shown as gold
 * with its icon or as damage.
 */
#include "ui/TextGold.h"

#include "foundation/ToolHelper.h"

void TextGold::SetText(double gold, bool showIcon, bool crit) {
    if (auto* icon = IconGold.Get()) icon->SetActive(showIcon);
    auto* txt = TxtGold.Get();
    if (!txt) return;
    txt->SetText(Tallwick::Tools::ToolHelper::FormatDouble(gold));
    // The crit flag only matters without the icon: gold keeps one colour.
    if (showIcon) {
        txt->SetFontSize(kGoldSize);
        txt->SetColor(kGoldColor);
    } else {
        txt->SetFontSize(kDamageSize);
        txt->SetColor(crit ? kCritColor : engine::Color::White());
    }
}

void TextGold::RemapReferences(const engine::CloneMap& map) {
    if (auto* o = IconGold.Get()) IconGold = map.Remap(o);
    if (auto* t = TxtGold.Get()) TxtGold = map.Remap(t);
}
