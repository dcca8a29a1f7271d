#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/IScrollCell.h"
#include "engine/Vec2.h"
#include "localization/LanguageData.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine
class LanguageScrollView;

// One row of the language picker; its button picks the row's language.
class LanguageCell : public engine::Component, public engine::IScrollCell {
public:
    engine::Text* txtLanguageName = nullptr;
    engine::Object* tickObject = nullptr;
    engine::Image* imgButton = nullptr;
    engine::Button* btnSelect = nullptr;  // unset: the button on this object or on imgButton's
    std::string sprOn, sprOff;
    engine::Vec2 posOn{};  // where the name sits while the row is the current language
    std::string keyLanguage;

    LanguageCell() = default;
    LanguageCell(const LanguageCell& o);

    // Shows `itemData`, marked when it is the current language.
    void UpdateContent(const LanguageData& itemData);
    void UpdateContent(int index) override;
    void RefreshContent() override;
    void SetVisible(bool visible) override;
    // Makes the row's language current, tells the game through the bus, redraws all rows.
    void OnSelectLanguage();

    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    LanguageScrollView* View() const;
    int row_ = -1;
    engine::Subscription click_;
};
