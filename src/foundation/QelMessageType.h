#pragma once

// Kinds of notice carried by the message bus. Values 6 to 9 are unused; keep the numbers, scene
// settings store them.
enum class QelMessageType : int {
    OnGameStart = 0,
    OnGamePlay = 1,
    OnChapterFinish = 2,
    OnDisabeTut = 3,
    OnShowNotifyPopup = 4,
    OnUpgradeSkill = 5,
    OnUpdateTranslateLanguage = 10,
};
