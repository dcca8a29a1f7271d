#pragma once
#include <string>

#include "foundation/ComponentCore.h"

namespace engine {
class Text;
}

// A label set once, when it starts, from the string table's value of Key (empty Key: left as is).
class LanguageText : public ComponentCore {
public:
    std::string Key;
    engine::Text* Txt = nullptr;

    LanguageText() = default;
    LanguageText(const LanguageText& o) : ComponentCore(o), Key(o.Key) {}

    void ChangeText();
    void Start() override;
};
