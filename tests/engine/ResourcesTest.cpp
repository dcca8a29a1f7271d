/*
 * Checks how Resources finds files by name under its root folder, and how it keeps template
 * objects by folder path. The file tests use ResourceRoot, which points the static root at a
 * temporary folder and puts the default back afterwards. The template tests need a live engine,
 * since templates are inactive objects in its persistent scene.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "support/TempDataFolder.h"

using engine::FileUtil;
using engine::Log;
using engine::Resources;

namespace {
// A resource root of its own per test.
struct ResourceRoot {
    TempDataFolder dir;
    ResourceRoot() { Resources::SetRoot(dir.File("assets")); }
    // Runs before dir is destroyed, so the static root never points at a deleted folder.
    ~ResourceRoot() { Resources::SetRoot({}); }
    void Put(const std::string& name, const std::string& text) { FileUtil::WriteAllText(dir.File("assets/" + name), text); }
};
}  // namespace

TEST(Resources, NameLookupOrder) {
    ResourceRoot root;
    root.Put("Json/plant_database.json", "json");
    root.Put("Json/plant_database.txt", "txt");
    root.Put("Languages/en.xml", "<xml/>");
    root.Put("RovaSettings", "bare");
    root.Put("Json/stage_data.txt", "txt only");
    EXPECT_EQ(Resources::LoadText("Json/plant_database"), "json");  // .json first
    EXPECT_EQ(Resources::LoadText("Json/stage_data"), "txt only");
    EXPECT_EQ(Resources::LoadText("Languages/en"), "<xml/>");
    EXPECT_EQ(Resources::LoadText("RovaSettings"), "bare");
    EXPECT_EQ(Resources::LoadText("Json/plant_database.txt"), "txt");  // an explicit name works too
    EXPECT_TRUE(Resources::Exists("Json/stage_data"));
}

TEST(Resources, MissingGivesEmptyAndOneLine) {
    ResourceRoot root;
    Log::Clear();
    EXPECT_EQ(Resources::LoadText("Json/enemy_database"), "");
    EXPECT_TRUE(Resources::LoadBytes("Json/enemy_database").empty());
    EXPECT_EQ(Log::Count("[Resources] missing resource \"Json/enemy_database\""), 2u);  // one per load
    // The quiet way to ask: an absent file gives an empty optional and no log line.
    EXPECT_FALSE(Resources::TryLoadText("Json/enemy_database").has_value());
    EXPECT_EQ(Log::Lines().size(), 2u);  // TryLoadText stays quiet
}

TEST(Resources, NamesCannotLeaveTheAssets) {
    ResourceRoot root;
    // A real file just outside the root. Two of the names below would reach it if ".." were
    // followed, so the empty result is not merely a missing file.
    FileUtil::WriteAllText(root.dir.File("secret.txt"), "no");
    for (std::string name : {"../secret", "/etc/hostname", "Json/../../secret", ""}) {
        Log::Clear();
        EXPECT_EQ(Resources::LoadText(name), "") << name;
        EXPECT_EQ(Log::Count("[Resources] missing resource"), 1u) << name;
    }
}

TEST(Resources, BytesKeepNul) {
    ResourceRoot root;
    // The explicit length keeps the leading NUL, which would otherwise end the text at once.
    root.Put("Data/blob.bytes", std::string("\0\1\2", 3));
    EXPECT_EQ(Resources::LoadBytes("Data/blob"), (std::vector<uint8_t>{0, 1, 2}));
}

TEST(Resources, DefaultRootIsTheSourceAssets) {
    Resources::SetRoot({});
    // Test programs have no assets folder beside them, so development builds read the tree.
    EXPECT_EQ(Resources::Root(), GARDEN_SOURCE_ASSETS);
}

TEST(Resources, TemplatesByFolder) {
    engine::Engine eng;
    // The template list is static, so anything left by an earlier test is dropped first.
    Resources::ClearTemplates();
    auto* ashe = Resources::CreateTemplate("Bullets/Player/Bullet_Ashe");
    auto* end = Resources::CreateTemplate("Effect/DashEnd");
    auto* start = Resources::CreateTemplate("Effect/DashStart");
    // Slashes at both ends are ignored. The nested path also shows that LoadAll("Effect") reaches
    // into subfolders.
    auto* water = Resources::CreateTemplate("/Effect/Water/DropInWater/");
    EXPECT_EQ(end->Name(), "DashEnd");
    EXPECT_FALSE(end->ActiveSelf());
    // The persistent scene is what lets a template outlive the scene load below.
    EXPECT_EQ(end->GetScene(), &eng.PersistentScene());

    EXPECT_EQ(Resources::LoadAll("Effect"), (std::vector<engine::Object*>{end, start, water}));
    EXPECT_EQ(Resources::LoadAll("Effect/"), Resources::LoadAll("Effect"));
    // A template's full path works as well and gives just that one.
    EXPECT_EQ(Resources::LoadAll("Bullets/Player/Bullet_Ashe"), (std::vector<engine::Object*>{ashe}));
    EXPECT_EQ(Resources::Load("Effect/DashEnd"), end);
    Log::Clear();
    EXPECT_TRUE(Resources::LoadAll("Eff").empty());  // a prefix is not a folder
    EXPECT_EQ(Resources::Load("Effect/Nope"), nullptr);
    // One line for the unknown folder and one for the unknown template.
    EXPECT_EQ(Log::Lines().size(), 2u);

    // Scene loads keep templates; destroyed ones drop out.
    eng.Scenes().Register("Game", [](engine::Scene&) {});
    eng.Scenes().Load("Game");
    // The load and, further down, the destruction are carried out by the Tick, so each needs one
    // before the check.
    eng.Tick(0.016);
    EXPECT_EQ(Resources::LoadAll("Effect").size(), 3u);
    start->Destroy();
    eng.Tick(0.016);
    EXPECT_EQ(Resources::LoadAll("Effect"), (std::vector<engine::Object*>{end, water}));
}

// Templates belong to their engine while the list is static. The list must forget them when the
// engine goes, or the next engine would be handed dangling pointers.
TEST(Resources, TemplatesGoWithTheirEngine) {
    {
        engine::Engine eng;
        Resources::ClearTemplates();
        Resources::CreateTemplate("Effect/IngameItem");
    }
    engine::Engine next;
    Log::Clear();
    EXPECT_TRUE(Resources::LoadAll("Effect").empty());
    EXPECT_EQ(Log::Count("[Resources] no templates in \"Effect\""), 1u);
}
