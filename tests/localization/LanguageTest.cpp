/*
 * Covers the string tables: reading XML items into a map from key to text, looking keys up, and
 * passing new text to registered labels when the language changes. Some tests use the shipped
 * tables, others write small ones to a temporary folder and point the resource root at it.
 * ChangeLanguage loads a table, and GetKey then gives the cleaned value or, failing that, the key
 * itself. Language is static state, so each test starts and ends with a reset, and the log is
 * cleared so that lines can be counted exactly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "data/DailyMissionData.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "localization/LabelLanguages.h"
#include "localization/Language.h"
#include "localization/LanguageText.h"

using engine::Log;

namespace {

// Built-in resources written by the test: "Languages/<name>.xml".
struct TempLanguages {
    std::filesystem::path root;
    TempLanguages() {
        // The process id keeps parallel test runs apart and the counter keeps folders within one
        // process apart, ending in _1, _2 and so on.
        static int n = 0;
        root = std::filesystem::temp_directory_path() /
               ("lang_assets_" + std::to_string(::getpid()) + "_" + std::to_string(++n));
        std::filesystem::create_directories(root / "Languages");
        engine::Resources::SetRoot(root.string());
        // Reset drops the text read earlier, so the next load reads from the new root and not from
        // memory.
        Language::Reset();
    }
    ~TempLanguages() {
        engine::Resources::SetRoot("");
        Language::Reset();
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& name, const std::string& xml) const {
        // Binary mode keeps line ends as given. The stream is a temporary, so the file is flushed
        // and closed when the statement ends and can be read right after.
        std::ofstream(root / "Languages" / (name + ".xml"), std::ios::binary) << xml;
    }
};

// The items go in as raw XML, so a caller has to escape its own text. An empty argument gives a
// root element without children.
std::string Table(const std::string& items) {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<language>" + items + "</language>";
}

struct LanguageFixture : ::testing::Test {
    void SetUp() override {
        engine::Resources::SetRoot("");
        Language::Reset();
        Log::Clear();
    }
    void TearDown() override { Language::Reset(); }
};

}  // namespace

TEST_F(LanguageFixture, ShippedTablesTranslateTheGameKeysInBothLanguages) {
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(Language::GetKey("ENOUGH_GOLD"), "Not enough gold!");
    EXPECT_EQ(Language::GetKey("CHAPTER_1"), "Sunny Backyard");
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(Language::LoadedLanguage(), Languages::vn);
    EXPECT_EQ(Language::GetKey("ENOUGH_GOLD"), "Không đủ vàng!");
    EXPECT_EQ(Language::GetKey("TEXT_LOADING"), "Đang tải");
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(LanguageFixture, ShippedTablesHoldTheSameKeysAndEveryKeyInUse) {
    Language::ChangeLanguage(Languages::en);
    // Plain auto makes a copy, which is needed because loading the next language replaces the
    // table.
    const auto en = Language::GetLanguageDictionary();
    Language::ChangeLanguage(Languages::vn);
    const auto vn = Language::GetLanguageDictionary();
    std::vector<std::string> enKeys, vnKeys;
    for (auto& [k, v] : en) {
        enKeys.push_back(k);
        // Checked after cleaning, since a value made only of spaces would pass as text here but
        // show as blank on screen.
        EXPECT_FALSE(Language::CleanValue(v).empty()) << k;
    }
    for (auto& [k, v] : vn) {
        vnKeys.push_back(k);
        // at() throws for an absent key, so keys found only in the second table are left to the
        // comparison of key lists below.
        if (en.count(k)) {
            EXPECT_NE(v, en.at(k)) << k << " left untranslated";
        }
    }
    // Compares order as well as content, so this relies on both dictionaries handing out their
    // keys in the same order.
    EXPECT_EQ(enKeys, vnKeys);
    std::vector<std::string> inUse = {"NOT_SPACE", "ENOUGH_GOLD", "GET_X", "TEXT_UNLOCK_AT", "VER", "TEXT_LOADING",
                                      "LEVEL", "STAGE_BOSS", "UNLOCK_GRID", "TIME_LIMIT", "VIDEO_LOAD",
                                      "CONNECT_INETRNET_ADS", "DES_TRASH", "NOTI_REMOTE_PUSH_TITLE", "KAY_REWARD"};
    for (const char* dm : {"DM_LOGIN", "DM_FREE_GEM", "DM_USE_ANGRY", "DM_USE_FAST_GEN", "DM_USE_DOUBLE_GOLD",
                           "DM_USE_AUTO_MERGE", "DM_MERGE_PLANT", "DM_WIN_STAGE", "DM_BUY_PLANT", "DM_KILL_MINIBOSS",
                           "DM_WATCH_VIDEO", "DM_LAB_RESEARCH"})
        inUse.push_back(dm);
    // Numbered keys are built in a loop, CHAPTER_1 to CHAPTER_15 and then DES_SKILL_1 to
    // DES_SKILL_9; a key above these bounds is not looked for.
    for (int i = 1; i <= 15; ++i) inUse.push_back("CHAPTER_" + std::to_string(i));
    for (int i = 1; i <= 9; ++i) inUse.push_back("DES_SKILL_" + std::to_string(i));
    for (const auto& k : inUse) EXPECT_TRUE(en.count(k)) << k;
}

TEST_F(LanguageFixture, ReadXmlTakesItemChildrenOfTheDocumentElement) {
    auto Repeat = [](const std::string& part, int times) {
        std::string out;
        for (int i = 0; i < times; ++i) out += part;
        return out;
    };
    struct Case {
        std::string name, xml;
        std::map<std::string, std::string> want;
    };
    // Rules shown by the cases: a repeated key keeps its last value, so A gives "2". Only one line
    // break is cut from the end, so "ab" with two line feeds keeps one. Text inside nested
    // elements is joined in document order, so a, c and d become "acd".
    for (const Case& c : std::vector<Case>{
             {"later item wins", Table("<item key='A'>1</item><item key='A'>2</item>"), {{"A", "2"}}},
             {"other children skipped", Table("<note key='N'>x</note><item key='B'>b</item>"), {{"B", "b"}}},
             {"one line feed stripped", Table("<item key='L'>ab\n\n</item>"), {{"L", "ab\n"}}},
             {"CR LF stripped as one", Table("<item key='C'><![CDATA[ab\r\n]]></item>"), {{"C", "ab"}}},
             {"no declaration, comment first", "<!-- c --><root><item key='K'>v</item></root>", {{"K", "v"}}},
             {"nested text kept", Table("<item key='N'>a<b>c</b>d</item>"), {{"N", "acd"}}},
             {"nested text in order", Table("<item key='O'>a<b>c<i>d</i><i/>e</b>f<u></u>g</item>"), {{"O", "acdefg"}}},
             // hostile: nesting as deep as the text allows must not use the stack per level
             {"50000 nested elements", Table("<item key='D'>" + Repeat("<b>", 50000) + "x" + Repeat("</b>", 50000) +
                                             "y</item><item key='E'>z</item>"),
              {{"D", "xy"}, {"E", "z"}}},
             {"escapes decoded", Table("<item key='E'>&lt;b&gt;</item>"), {{"E", "<b>"}}},
             {"root without children", Table(""), {}},
             {"empty text", "", {}},
         }) {
        // Cleared for each case, so that a line logged by one cannot fail the next. Even the empty
        // text must log nothing.
        Log::Clear();
        EXPECT_EQ(Language::ReadXML(c.xml), c.want) << c.name;
        EXPECT_TRUE(Log::Lines().empty()) << c.name;
    }
    Log::Clear();
    // An item without a key is skipped with one log line, and the items after it are still read.
    EXPECT_EQ(Language::ReadXML(Table("<item>no key</item><item key='K'>v</item>")),
              (std::map<std::string, std::string>{{"K", "v"}}));
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(LanguageFixture, GetKeyCleansTheValueAndFallsBackToTheKey) {
    TempLanguages assets;
    // The text is escaped twice. The file holds a backslash and an n, which GetKey turns into a
    // line feed. XML decoding turns &amp;lt; into &lt;, and GetKey turns that into <. With the
    // outer spaces trimmed the result is "A", a line feed, then "B <x>".
    assets.Write("en", Table("<item key='K'>  A\\nB &amp;lt;x&amp;gt;  </item><item key='P'>Plain</item>"));
    EXPECT_EQ(Language::GetKey("K"), "K") << "no table before the first load";
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(Language::GetKey("K"), "A\nB <x>");
    EXPECT_EQ(Language::GetKey("P"), "Plain");
    EXPECT_EQ(Language::GetKey("MISSING_KEY"), "MISSING_KEY");
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(LanguageFixture, BrokenOrMissingTableLogsOnceAndKeysShowThemselves) {
    TempLanguages assets;
    assets.Write("en", Table("<item key='K'>v</item>"));
    assets.Write("vn", "<language><item key='K'>v</item>");  // never closed
    // A good table is loaded first, so that "K" after the failed load proves the old value "v" is
    // not kept.
    Language::ChangeLanguage(Languages::en);
    ASSERT_EQ(Language::GetKey("K"), "v");
    Log::Clear();
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("[Language] string table is not readable XML"));
    EXPECT_EQ(Language::GetKey("K"), "K");

    std::filesystem::remove(assets.root / "Languages" / "en.xml");
    // Needed besides deleting the file: the text of "en" was already read, and without the reset
    // the load would still be served from memory.
    Language::Reset();
    Log::Clear();
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(Log::Count("[Language] missing string table \"Languages/en\""), 1u);
    EXPECT_EQ(Log::Lines().size(), 1u);
    // A missing table leaves no loaded language at all, and the language asked for is not
    // reported.
    EXPECT_FALSE(Language::LoadedLanguage());
    EXPECT_EQ(Language::GetKey("K"), "K");
}

TEST_F(LanguageFixture, ResourceTextIsReadOncePerRun) {
    TempLanguages assets;
    assets.Write("en", Table("<item key='K'>first</item>"));
    Language::ChangeLanguage(Languages::en);
    // The file on disk changes, but the text kept from the first load is used again, so the value
    // stays "first".
    assets.Write("en", Table("<item key='K'>second</item>"));
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(Language::GetKey("K"), "first");
}

TEST_F(LanguageFixture, RegisteredLabelsFollowALanguageChange) {
    TempLanguages assets;
    assets.Write("en", Table("<item key='HELLO'>Hello</item><item key='BYE'>Bye</item>"));
    assets.Write("vn", Table("<item key='HELLO'>Xin chào</item>"));
    Language::ChangeLanguage(Languages::en);
    engine::Engine eng;
    auto make = [&](const std::string& name, const std::string& key) {
        engine::Object* o = eng.CreateObject(name);
        auto* text = o->AddComponent<engine::Text>();
        auto* label = o->AddComponent<LabelLanguages>();
        // Set after the component was added, so the label can use the key only from its first
        // frame on, which is why a frame runs before the texts are read.
        label->KEY = key;
        return std::pair{text, label};
    };
    auto [hello, helloLabel] = make("hello", "HELLO");
    auto [bye, byeLabel] = make("bye", "BYE");
    // Adding the component registers the label at once, in order of creation and before any frame
    // has run.
    EXPECT_EQ(Language::ListLableLanguage(), (std::vector<LabelLanguages*>{helloLabel, byeLabel}));
    Language::AddLableLanguage(helloLabel);
    EXPECT_EQ(Language::ListLableLanguage().size(), 2u) << "no duplicates";
    eng.RunFrames(1);
    EXPECT_EQ(hello->GetText(), "Hello");
    EXPECT_EQ(bye->GetText(), "Bye");

    Language::ChangeLanguage(Languages::vn);
    // The language change writes to registered labels directly, without a frame in between.
    EXPECT_EQ(hello->GetText(), "Xin chào");
    EXPECT_EQ(bye->GetText(), "BYE") << "missing in this table: the key";

    // The list holds raw pointers that a language change goes through, so a destroyed label has to
    // be gone from it before the next change.
    byeLabel->GetObject().Destroy();
    eng.RunFrames(1);
    EXPECT_EQ(Language::ListLableLanguage(), (std::vector<LabelLanguages*>{helloLabel}));
    Language::RemoveLaleLanguage(nullptr);  // absent: nothing happens
    EXPECT_EQ(Language::ListLableLanguage().size(), 1u);
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(hello->GetText(), "Hello");
}

TEST_F(LanguageFixture, LabelWithoutTextLogsItsObjectAndLanguageTextSetsOnce) {
    TempLanguages assets;
    assets.Write("en", Table("<item key='K'>Value</item>"));
    Language::ChangeLanguage(Languages::en);
    engine::Engine eng;
    engine::Object* bare = eng.CreateObject("BareLabel");
    // This object has no Text component. The label logs one line with the object's name, so that
    // the faulty object can be found in a scene.
    bare->AddComponent<LabelLanguages>()->KEY = "K";
    engine::Object* once = eng.CreateObject("Once");
    auto* onceText = once->AddComponent<engine::Text>();
    once->AddComponent<LanguageText>()->Key = "K";
    engine::Object* empty = eng.CreateObject("EmptyKey");
    auto* emptyText = empty->AddComponent<engine::Text>();
    emptyText->SetText("as set in the scene");
    // No Key is set, and in that case the text from the scene is left alone.
    empty->AddComponent<LanguageText>();
    Log::Clear();
    eng.RunFrames(1);
    EXPECT_EQ(Log::Count("Null BareLabel"), 1u);
    EXPECT_EQ(onceText->GetText(), "Value");
    EXPECT_EQ(emptyText->GetText(), "as set in the scene");
}

TEST_F(LanguageFixture, DailyMissionNamesComeFromTheTable) {
    Language::ChangeLanguage(Languages::en);
    DailyMissionData mission;
    mission.NameString = "DM_MERGE_PLANT";
    mission.Quantity = 30;
    EXPECT_EQ(mission.Name(), "Merge plants 30 times");
    // The same mission object now gives the other language, so Name() looks its text up when
    // called and stores no translated copy. The quantity 30 is filled into both.
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(mission.Name(), "Gộp cây 30 lần");
}
