#pragma once
#include <string>

#include "engine/Event.h"
#include "engine/Selectable.h"

namespace engine {

// A one-line text entry. Typing is modelled by SetText; EndEdit is the player leaving the field.
class InputField : public Selectable {
public:
    InputField() = default;
    InputField(const InputField& o) : Selectable(o), text_(o.text_), limit_(o.limit_) {}

    const std::string& GetText() const { return text_; }
    // Cut to the character limit; raises OnValueChanged when the text changes.
    void SetText(std::string t) {
        if (limit_ > 0 && t.size() > size_t(limit_)) t.resize(size_t(limit_));
        if (t == text_) return;
        text_ = std::move(t);
        onValueChanged_.Invoke(text_);
    }
    void SetTextWithoutNotify(std::string t) {
        if (limit_ > 0 && t.size() > size_t(limit_)) t.resize(size_t(limit_));
        text_ = std::move(t);
    }
    // 0: no limit. Counted in bytes.
    int CharacterLimit() const { return limit_; }
    void SetCharacterLimit(int n) { limit_ = n > 0 ? n : 0; }
    void EndEdit() { onEndEdit_.Invoke(text_); }

    Event<const std::string&>& OnValueChanged() { return onValueChanged_; }
    Event<const std::string&>& OnEndEdit() { return onEndEdit_; }

private:
    std::string text_;
    int limit_ = 0;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

}  // namespace engine
