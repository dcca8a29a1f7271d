#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}

// A label whose text is the string table's value of KEY. It registers itself with Language when
// it wakes, so a language change re-sets it, and sets its text when it starts.
class LabelLanguages : public engine::Component {
public:
    std::string KEY;
    engine::Text* current_label = nullptr;  // the text label on the same object

    LabelLanguages() = default;
    // A copy finds its own label and registers itself when it wakes.
    LabelLanguages(const LabelLanguages& o) : engine::Component(o), KEY(o.KEY) {}
    ~LabelLanguages() override;

    // Without a label on the object: one error line. Otherwise the label shows GetKey(KEY).
    virtual void SetText();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
