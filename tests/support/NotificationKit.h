#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "services/LocalNotificationScheduler.h"
#include "services/LocalPermissionPrompt.h"
#include "services/Services.h"

// The reminders as the player reads them, and the device's notification stand-ins for a test.
namespace notification_kit {

// The zombie emoji, byte by byte: U+1F9DF U+200D U+2642 U+FE0F and U+1F9DF U+200D U+2640 U+FE0F.
inline const std::string kManZombie = "\xF0\x9F\xA7\x9F\xE2\x80\x8D\xE2\x99\x82\xEF\xB8\x8F";
inline const std::string kWomanZombie = "\xF0\x9F\xA7\x9F\xE2\x80\x8D\xE2\x99\x80\xEF\xB8\x8F";

using Texts = std::pair<std::string, std::string>;  // title, text

inline const std::vector<Texts>& EveningTexts() {
    static const std::vector<Texts> texts = {
        {"🚨 Zombies on the Move!",
         "Your garden is under attack! Jump in now and help your plants fight back! " + kManZombie + "🌿💥"},
        {"💚 Your Plants Need You!",
         "They've been holding the line for days… come back and lead the defense, Commander! ⚔️🌿"},
        {kWomanZombie + " They Think You Gave Up!",
         "Prove the undead wrong — rebuild your plant army and take back your garden! 🌱🔥"},
    };
    return texts;
}
inline const Texts kOfflineReward = {"💥 Your offline reward is maxed out!",
                                     "Don't let your bonus overflow — log in now and collect before it's gone! ⏰💰🌻"};
inline const Texts kLoginBonus = {"🎁 Your Daily Bonus Awaits!",
                                  "Collect sunshine ☀️ and merge faster — your plants love that energy boost! 🌻✨"};

// Fresh stand-ins put in place for the test's length.
struct Devices {
    std::shared_ptr<services::LocalNotificationScheduler> scheduler =
        std::make_shared<services::LocalNotificationScheduler>();
    std::shared_ptr<services::LocalPermissionPrompt> prompt = std::make_shared<services::LocalPermissionPrompt>();
    Devices() {
        services::Services::SetNotificationScheduler(scheduler);
        services::Services::SetPermissionPrompt(prompt);
    }
    ~Devices() {
        services::Services::SetNotificationScheduler(nullptr);
        services::Services::SetPermissionPrompt(nullptr);
    }
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;
};

}  // namespace notification_kit
