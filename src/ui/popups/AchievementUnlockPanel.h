#pragma once
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "ui/PanelUIController.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
enum class AchievementRequest : int;

// The small popup that announces an unlocked achievement. Nothing opens it yet.
class AchievementUnlockPanel : public PanelUIController {
public:
    using PanelUIController::OnClose;
    using PanelUIController::OnOpen;

    engine::Handle<engine::Text> TxtAchieTitle, TxtAchieDes;
    engine::Handle<engine::Image> ImgIcon;
    std::vector<std::string> SprIcon;

    // Has no effect.
    void SetupData(AchievementRequest request, const std::string& name, int level);
    // Closes, and game time runs again.
    void OnClose() override;
    // Its skeleton loops "loop" once "start" has played.
    void Start() override;

private:
    engine::Subscription completeSub_;
};
