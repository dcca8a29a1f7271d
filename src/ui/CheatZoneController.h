#pragma once
#ifdef GARDEN_TESTER_BUILD
#include <optional>
#include <string>

#include "engine/Handle.h"
#include "engine/InputField.h"
#include "foundation/ComponentCore.h"

class GameplayController;

// Tester panel: every button reads its number from the one input field.
class CheatZoneController : public ComponentCore {
public:
    // ---- scene-editor data
    engine::Handle<GameplayController> gameplayController;  // the scene's controller when empty
    engine::Handle<engine::InputField> inputFieldLevel;     // the number for every command

    void OnClickGotoLevel();  // to stage n
    void OnClickAddPlant();   // a plant of level n on the board
    void OnClickAddGold();    // gold += n, n a decimal number
    void OnClickAddGem();     // gems += n

private:
    GameplayController* Controller() const;
    // The field's text, or nullopt (logged) when there is no field.
    std::optional<std::string> ReadText(const char* command) const;
    std::optional<int> ReadInt(const char* command) const;
    std::optional<double> ReadDecimal(const char* command) const;
};

#endif  // GARDEN_TESTER_BUILD
