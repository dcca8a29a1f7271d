/*
 * Stores a label's string and font size; a size of 0 or below is raised to 1.
 */
#pragma once
#include <string>

#include "engine/Graphic.h"

namespace engine {

// A text label.
class Text : public Graphic {
public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    int FontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s > 0 ? s : 1; }

private:
    std::string text_;
    int fontSize_ = 14;
};

}  // namespace engine
