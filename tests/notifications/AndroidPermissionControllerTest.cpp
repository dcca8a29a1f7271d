/*
 * Checks that the notification permission is asked for once and not again at later starts. The
 * controller leaves a mark in the preferences, and that mark is what carries the answer from one
 * run to the next. A start is imitated by a new engine over the same data folder, while the
 * scripted prompt records what it was asked to show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "notifications/AndroidPermissionController.h"
#include "support/NotificationKit.h"
#include "support/TempDataFolder.h"

using engine::Prefs;

namespace {

const std::string kPermission = "android.permission.POST_NOTIFICATIONS";

struct PermissionFixture : ::testing::Test {
    TempDataFolder folder;
    notification_kit::Devices devices;

    // One run of the game up to its first frames: a fresh engine over the same data folder.
    void RunOnce() {
        // Local on purpose: the engine and its objects end with the run, so the next run has only
        // the preferences and the prompt to go by.
        engine::Engine eng;
        Prefs::Reload();
        eng.CreateObject("AndroidPermission")->AddComponent<AndroidPermissionController>();
        eng.RunFrames(3);
    }
};

}  // namespace

TEST_F(PermissionFixture, AskedOnceOnTheFirstStartAndNeverAfterARefusal) {
    devices.prompt->SetAnswer(services::PermissionAnswer::Denied);
    RunOnce();
    EXPECT_EQ(devices.prompt->PromptsShown(), std::vector<std::string>{kPermission});
    // The default of -1 tells a mark that was never written from a stored 0.
    EXPECT_EQ(Prefs::GetInt("android_permission_notification", -1), 1);
    RunOnce();  // the player refused; the next start stays quiet
    EXPECT_EQ(devices.prompt->PromptsShown().size(), 1u);
    EXPECT_FALSE(devices.prompt->HasPermission(kPermission));
}

TEST_F(PermissionFixture, AGrantedPermissionIsNotAskedForButMarked) {
    // Granted before the start, so no prompt is due, yet the mark has to be written as if the
    // player had been asked.
    devices.prompt->Grant(kPermission);
    RunOnce();
    EXPECT_TRUE(devices.prompt->PromptsShown().empty());
    EXPECT_EQ(Prefs::GetInt("android_permission_notification", -1), 1);
}

TEST_F(PermissionFixture, OnlyAZeroOrAbsentMarkAsks) {
    struct Case {
        int stored;
        size_t prompts;
    };
    for (const Case& c : std::vector<Case>{{0, 1}, {1, 0}, {2, 0}}) {
        Prefs::SetInt("android_permission_notification", c.stored);
        // RunOnce reloads the preferences, so a value that was set but not saved could be lost
        // before the controller reads it.
        Prefs::Save();
        // A new prompt for each case starts with an empty record, so the count belongs to this
        // case alone. The stored 2 shows that marks other than 1 also keep it quiet.
        auto fresh = std::make_shared<services::LocalPermissionPrompt>();
        services::Services::SetPermissionPrompt(fresh);
        RunOnce();
        EXPECT_EQ(fresh->PromptsShown().size(), c.prompts) << c.stored;
    }
}

TEST_F(PermissionFixture, ItsObjectOutlivesSceneLoads) {
    engine::Engine eng;
    eng.Scenes().Register("First", [](engine::Scene&) {
        engine::Engine::Get().CreateObject("AndroidPermission")->AddComponent<AndroidPermissionController>();
    });
    // This scene creates nothing, so a controller found after loading it must be the one from the
    // first scene.
    eng.Scenes().Register("Second", [](engine::Scene&) {});
    eng.Scenes().Load("First");
    eng.RunFrames(2);
    eng.Scenes().Load("Second");
    eng.RunFrames(2);
    EXPECT_NE(eng.FindObjectOfType<AndroidPermissionController>(), nullptr);
}
