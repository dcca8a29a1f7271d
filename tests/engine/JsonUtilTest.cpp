/*
 * Exercises engine::JsonUtil with small records: encoding them to text, reading them back, and
 * refusing input that is malformed, wrongly typed or nested too deep. A record describes itself
 * through its Fields template, which hands a visitor each key next to a reference to the member,
 * so one function serves writing and reading. Errors are watched through the shared Log, so a test
 * clears it just before the call whose lines it counts. The last tests write records over a tree
 * that already holds something and compare the result with a fresh encode.
 */
#include <gtest/gtest.h>

#include "engine/JsonUtil.h"
#include "engine/Log.h"

using engine::JsonUtil;
using engine::Log;

namespace {
// The gap between the values shows that the number itself is written: Fire comes out as 2, where a
// position in the list would give 1.
enum class Kind { None = 0, Fire = 2 };

struct Reward {
    int amount = 5;
    std::string item = "gold";
    template <class V>
    void Fields(V& v) {
        v("amount", amount);
        v("item", item);
    }
};

// Declared order differs from alphabetical on purpose.
struct Record {
    int level = 1;
    std::string name = "pea";
    float speed = 0.1f;
    double stamp = 0;
    bool locked = true;
    Kind kind = Kind::None;
    int64_t big = 0;
    std::vector<int> costs{1, 2};
    std::optional<std::string> note;
    Reward reward;
    std::vector<Reward> rewards;
    std::map<std::string, double> durations;
    template <class V>
    void Fields(V& v) {
        // The visitor sees the fields only through these calls, so their order is the order of the
        // keys in the text.
        v("level", level);
        v("name", name);
        v("speed", speed);
        v("stamp", stamp);
        v("locked", locked);
        v("kind", kind);
        v("big", big);
        v("costs", costs);
        v("note", note);
        v("reward", reward);
        v("rewards", rewards);
        v("durations", durations);
    }
};
}  // namespace

TEST(JsonUtil, WritesInDeclarationOrder) {
    Record r;
    r.kind = Kind::Fire;
    r.big = 621355968000000000;
    r.durations["k"] = 42;
    r.rewards.push_back({});
    EXPECT_EQ(JsonUtil::ToText(r),
              R"({"level":1,"name":"pea","speed":0.1,"stamp":0.0,"locked":true,"kind":2,"big":621355968000000000,)"
              R"("costs":[1,2],"note":null,"reward":{"amount":5,"item":"gold"},"rewards":[{"amount":5,"item":"gold"}],)"
              R"("durations":{"k":42.0}})");
    // 0.1f is not exactly 0.1. By default it is written in the short form 0.1; with widenFloats it
    // is written as the double it converts to, 0.10000000149011612.
    EXPECT_EQ(JsonUtil::ToJson(r, {.widenFloats = true})["speed"].dump(), "0.10000000149011612");
}

TEST(JsonUtil, RoundTrip) {
    Record r;
    r.level = 9;
    r.name = "ß\"\n";
    r.note = "n";
    r.rewards = {{1, "gem"}, {2, "water"}};
    r.durations = {{"b", 1.5}, {"a", 2}};
    Record back;
    ASSERT_TRUE(JsonUtil::FromText(JsonUtil::ToText(r), back));
    EXPECT_EQ(JsonUtil::ToText(back), JsonUtil::ToText(r));
}

TEST(JsonUtil, MissingAndUnknownKeysKeepDefaults) {
    Log::Clear();
    // The reward object carries only item, so amount must stay at 5: defaults are kept per field
    // inside nested records too. The unknown key extra is passed over, and none of this writes to
    // the log.
    Record r = JsonUtil::Read<Record>(R"({"level":4,"extra":{"x":1},"reward":{"item":"gem"},"note":null})");
    EXPECT_EQ(r.level, 4);
    EXPECT_EQ(r.name, "pea");
    EXPECT_EQ(r.costs, (std::vector<int>{1, 2}));
    EXPECT_EQ(r.reward.amount, 5);
    EXPECT_EQ(r.reward.item, "gem");
    EXPECT_FALSE(r.note.has_value());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST(JsonUtil, WrongTypedFieldsKeepDefaultsInOneLine) {
    struct Case {
        const char* json;
        const char* badField;
    };
    // Each row spoils one field. An int takes neither the string "4" nor 4.5, and 3000000000 is
    // above its largest value of 2147483647; 1e300 is beyond the range of float; 1 is not taken
    // for a bool. A field inside a nested record is named by its path, as in reward.amount.
    const Case cases[] = {
        {R"({"level":"4"})", "level"},
        {R"({"level":4.5})", "level"},
        {R"({"level":1e20})", "level"},
        {R"({"level":3000000000})", "level"},
        {R"({"locked":1})", "locked"},
        {R"({"name":7})", "name"},
        {R"({"speed":"fast"})", "speed"},
        {R"({"speed":1e300})", "speed"},
        {R"({"costs":[1,"x",3]})", "costs"},  // a list is read whole or not at all
        {R"({"costs":{}})", "costs"},
        {R"({"reward":{"amount":[]}})", "reward.amount"},
        {R"({"reward":5})", "reward"},
        {R"({"durations":{"a":"x"}})", "durations"},
        {R"({"note":3})", "note"},
    };
    for (const auto& c : cases) {
        Log::Clear();
        Record r;
        // A wrong type in a field is no failure of the call: it returns true, logs one line and
        // leaves that field as it was.
        ASSERT_TRUE(JsonUtil::FromText(c.json, r)) << c.json;
        EXPECT_EQ(JsonUtil::ToText(r), JsonUtil::ToText(Record{})) << c.json;
        ASSERT_EQ(Log::Lines().size(), 1u) << c.json;
        EXPECT_NE(Log::Lines()[0].text.find(std::string("wrong type for ") + c.badField), std::string::npos)
            << Log::Lines()[0].text;
    }
    // Records inside a list are read field by field, like any record.
    Log::Clear();
    // The true under amount is refused, so the element keeps its own default of 5 but still joins
    // the list with the item that was read. The logged path carries the index, rewards[0].amount.
    Record partial = JsonUtil::Read<Record>(R"({"rewards":[{"amount":true,"item":"gem"}]})");
    ASSERT_EQ(partial.rewards.size(), 1u);
    EXPECT_EQ(partial.rewards[0].amount, 5);
    EXPECT_EQ(partial.rewards[0].item, "gem");
    EXPECT_TRUE(Log::Contains("wrong type for rewards[0].amount"));
    // Good fields beside a bad one are still read.
    Record r = JsonUtil::Read<Record>(R"({"level":"x","name":"rose","stamp":3})");
    EXPECT_EQ(r.level, 1);
    EXPECT_EQ(r.name, "rose");
    EXPECT_DOUBLE_EQ(r.stamp, 3.0);
    EXPECT_EQ(JsonUtil::Read<Record>(R"({"level":3.0})").level, 3);  // whole numbers are fine
}

namespace {
// Puts depth copies of open before inner and as many of close after it: Nested("[", "]", 2) gives
// [[1]]. An empty close leaves all the levels open.
std::string Nested(const std::string& open, const std::string& close, int depth, const std::string& inner = "1") {
    std::string out;
    for (int i = 0; i < depth; ++i) out += open;
    out += inner;
    for (int i = 0; i < depth; ++i) out += close;
    return out;
}
}  // namespace

// Both loops expect the same outcome: false is returned, one line is logged and level keeps the 77
// set before the call.
TEST(JsonUtil, MalformedOrWrongKindIsLoggedNotThrown) {
    // The row with k and v opens two levels per repeat and puts ] and } inside a string, on either
    // side of an escaped quote. Counting those two as closing brackets would cancel the depth out,
    // so strings have to be skipped, escapes included.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "{\"level\":}", "nul", "{\"a\":1} trailing",
             // hostile: nesting past the bound is refused before anything recurses over it
             Nested("[", "]", 50000), Nested("{\"a\":", "}", 50000), Nested("[", "]", JsonUtil::kMaxDepth + 1),
             Nested("[{\"k\":\"]\\\"}\",\"v\":", "}]", 50000), "{\"level\":" + Nested("[", "", 50000)}) {
        Log::Clear();
        Record r;
        r.level = 77;
        EXPECT_FALSE(JsonUtil::FromText(text, r, "plant_database")) << text.substr(0, 40);
        EXPECT_EQ(r.level, 77);
        EXPECT_EQ(Log::Count("[Json] cannot parse plant_database"), 1u) << text.substr(0, 40);
        EXPECT_EQ(Log::Lines().size(), 1u) << text.substr(0, 40);
        EXPECT_FALSE(JsonUtil::Parse(text).has_value());
    }
    // These parse as JSON, but a record can only be filled from an object.
    for (const char* text : {"[1,2]", "3", "null", "\"s\""}) {
        Log::Clear();
        Record r;
        r.level = 77;
        EXPECT_FALSE(JsonUtil::FromText(text, r, "stage_data")) << text;
        EXPECT_EQ(r.level, 77);
        EXPECT_EQ(Log::Lines().size(), 1u);
    }
}

TEST(JsonUtil, TopLevelListsAndGet) {
    auto list = JsonUtil::Read<std::vector<Reward>>(R"([{"amount":1},{"item":"gem"}])");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].amount, 1);
    EXPECT_EQ(list[1].item, "gem");

    auto j = JsonUtil::Parse(R"({"country":"VN","n":"3","m":2})").value();
    EXPECT_EQ(JsonUtil::Get<std::string>(j, "country", ""), "VN");
    // Get returns the fallback when the value has another type, when the key is absent and when
    // the Json is not an object at all. The string "3" is not converted, so n gives -1 while the
    // number under m gives 2.
    EXPECT_EQ(JsonUtil::Get<int>(j, "n", -1), -1);
    EXPECT_EQ(JsonUtil::Get<int>(j, "m", -1), 2);
    EXPECT_EQ(JsonUtil::Get<int>(j, "absent", -1), -1);
    EXPECT_EQ(JsonUtil::Get<int>(JsonUtil::Json::array(), "m", -1), -1);
}

TEST(JsonUtil, NestingUpToTheBoundIsReadAndBracketsInStringsDoNotCount) {
    // The bound is inclusive: kMaxDepth levels are read and written back, while the malformed
    // cases above show kMaxDepth + 1 refused.
    auto deepest = JsonUtil::Parse(Nested("[", "]", JsonUtil::kMaxDepth));
    ASSERT_TRUE(deepest.has_value());
    EXPECT_EQ(JsonUtil::Dump(*deepest), Nested("[", "]", JsonUtil::kMaxDepth));
    // Far more than the 256 levels named in the log message, so the read succeeds only if brackets
    // inside a string are left out of the count.
    const std::string brackets(1000, '[');
    auto r = JsonUtil::Read<Record>(R"({"name":")" + brackets + R"(","level":4})");
    EXPECT_EQ(r.name, brackets);
    EXPECT_EQ(r.level, 4);
}

TEST(JsonUtil, ValueBuiltDeeperThanTheBoundIsNeitherCopiedNorWritten) {
    JsonUtil::Json deep = JsonUtil::Json::array();
    JsonUtil::Json* at = &deep;
    // The chain is built in a loop with at pointing to the innermost array. Each array receives a
    // single element, so no later insertion moves the one that at points to. The result is 50001
    // levels deep.
    for (int i = 0; i < 50000; ++i) at = &at->emplace_back(JsonUtil::Json::array());
    Log::Clear();
    EXPECT_EQ(JsonUtil::Dump(deep), "null");
    EXPECT_EQ(Log::Count("nested deeper than 256 levels"), 1u);

    Log::Clear();
    JsonUtil::Json copy = 7;
    EXPECT_FALSE(JsonUtil::FromJson(deep, copy, "remote value"));
    EXPECT_EQ(copy, 7);
    EXPECT_EQ(Log::Count("[Json] remote value: nested deeper than 256 levels"), 1u);

    JsonUtil::Json holder = {{"raw", 1}};
    holder["raw"] = std::move(deep);
    // The key exists and its type fits; the depth alone makes Get return the fallback.
    EXPECT_EQ(JsonUtil::Get<JsonUtil::Json>(holder, "raw", JsonUtil::Json("none")), "none");
    Log::Clear();
    EXPECT_EQ(JsonUtil::ToText(holder["raw"]), "null");
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST(JsonUtil, DumpNeverThrowsOnBadUtf8) {
    // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, whose bytes are EF BF BD, and
    // the rest of the string is kept.
    JsonUtil::Json j = {{"name", std::string("a\xff")}};
    EXPECT_EQ(JsonUtil::Dump(j), "{\"name\":\"a\xEF\xBF\xBD\"}");
}

namespace {
// A record with every kind of field that can change shape between two writes.
struct Shelf {
    std::string name = "shelf";
    float speed = 0.1f;
    std::vector<int> costs;
    std::optional<Reward> best;
    std::vector<Reward> rewards;
    std::map<std::string, int> counts;
    JsonUtil::Json extra;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("speed", speed);
        v("costs", costs);
        v("best", best);
        v("rewards", rewards);
        v("counts", counts);
        v("extra", extra);
    }
};
// A Shelf of defaults with some fields set.
template <class F>
Shelf Make(F set) {
    Shelf s;
    set(s);
    return s;
}
}  // namespace

// ToJsonInto must leave no trace of what the tree held: no stale keys, no surplus elements, no
// values of the old type. Going from {"a":1,"b":2} to {"b":3,"c":4}, for instance, a has to go, b
// changes its value and c is added.
TEST(JsonUtil, KeptTreeWrittenOverEqualsAFreshEncode) {
    const std::string longName = "a name far too long for the short-string buffer";
    struct Case {
        const char* what;
        Shelf before;
        Shelf after;
        bool widen = false;
        const char* expected = nullptr;  // the text written out, where given
    };
    const Case cases[] = {
        {"vector grows", Make([&](Shelf& s) { s.costs = {1}; }), Make([&](Shelf& s) { s.costs = {1, 2, 3}; }), false,
         R"({"name":"shelf","speed":0.1,"costs":[1,2,3],"best":null,"rewards":[],"counts":{},"extra":null})"},
        {"vector shrinks", Make([&](Shelf& s) { s.costs = {4, 5, 6}; }), Make([&](Shelf& s) { s.costs = {7}; }), false,
         R"({"name":"shelf","speed":0.1,"costs":[7],"best":null,"rewards":[],"counts":{},"extra":null})"},
        {"optional set", {}, Make([&](Shelf& s) { s.best = Reward{9, "gem"}; }), false,
         R"({"name":"shelf","speed":0.1,"costs":[],"best":{"amount":9,"item":"gem"},"rewards":[],"counts":{},"extra":null})"},
        {"optional cleared", Make([&](Shelf& s) { s.best = Reward{9, "gem"}; }), {}, false,
         R"({"name":"shelf","speed":0.1,"costs":[],"best":null,"rewards":[],"counts":{},"extra":null})"},
        {"string longer", Make([&](Shelf& s) { s.name = "a"; }), Make([&](Shelf& s) { s.name = longName; })},
        {"string shorter", Make([&](Shelf& s) { s.name = longName; }), Make([&](Shelf& s) { s.name = "b"; }), false,
         R"({"name":"b","speed":0.1,"costs":[],"best":null,"rewards":[],"counts":{},"extra":null})"},
        {"map with other keys", Make([&](Shelf& s) { s.counts = {{"a", 1}, {"b", 2}}; }), Make([&](Shelf& s) { s.counts = {{"b", 3}, {"c", 4}}; }), false,
         R"({"name":"shelf","speed":0.1,"costs":[],"best":null,"rewards":[],"counts":{"b":3,"c":4},"extra":null})"},
        {"map loses keys", Make([&](Shelf& s) { s.counts = {{"a", 1}, {"b", 2}, {"c", 3}}; }), Make([&](Shelf& s) { s.counts = {{"a", 5}}; })},
        {"map gains keys", Make([&](Shelf& s) { s.counts = {{"b", 1}}; }), Make([&](Shelf& s) { s.counts = {{"a", 1}, {"b", 2}}; })},
        {"records inside a vector", Make([&](Shelf& s) { s.rewards = {{1, "gold"}}; }), Make([&](Shelf& s) { s.rewards = {{2, "gem"}, {3, "water"}}; }), false,
         R"({"name":"shelf","speed":0.1,"costs":[],"best":null,"rewards":[{"amount":2,"item":"gem"},)"
         R"({"amount":3,"item":"water"}],"counts":{},"extra":null})"},
        {"fewer records inside a vector", Make([&](Shelf& s) { s.rewards = {{1, "gold"}, {2, "gem"}}; }), Make([&](Shelf& s) { s.rewards = {{4, longName}}; })},
        {"raw Json of another kind", Make([&](Shelf& s) { s.extra = {{"x", {1, 2}}}; }), Make([&](Shelf& s) { s.extra = {true, "y"}; }), false,
         R"({"name":"shelf","speed":0.1,"costs":[],"best":null,"rewards":[],"counts":{},"extra":[true,"y"]})"},
        {"raw Json dropped", Make([&](Shelf& s) { s.extra = {{"x", 1}}; }), {}},
        {"floats widened", {}, Make([&](Shelf& s) { s.speed = 0.1f; }), true,
         R"({"name":"shelf","speed":0.10000000149011612,"costs":[],"best":null,"rewards":[],"counts":{},"extra":null})"},
        {"same shape, new values", Make([&](Shelf& s) { s.name = "a"; s.costs = {1, 2}; s.rewards = {{1, "gold"}}; }),
         Make([&](Shelf& s) { s.name = "b"; s.costs = {3, 4}; s.rewards = {{5, "gem"}}; }), false,
         R"({"name":"b","speed":0.1,"costs":[3,4],"best":null,"rewards":[{"amount":5,"item":"gem"}],"counts":{},"extra":null})"},
    };
    // Besides the encode of `before`, trees of any other shape must end the same.
    const std::vector<JsonUtil::Json> odd = {
        JsonUtil::Json(5),
        JsonUtil::Json::array({1, 2}),
        JsonUtil::Json::parse(R"({"extra":1,"name":"x"})"),
        JsonUtil::Json::parse(R"({"name":[1],"speed":"x","costs":{"a":1},"best":7,"rewards":"r","counts":[1],)"
                              R"("extra":{},"more":1,"andmore":[2]})"),
    };
    for (const auto& c : cases) {
        const JsonUtil::WriteOptions options{.widenFloats = c.widen};
        const std::string fresh = JsonUtil::Dump(JsonUtil::ToJson(c.after, options));
        if (c.expected) {
            EXPECT_EQ(fresh, c.expected) << c.what;
        }
        std::vector<JsonUtil::Json> starts = odd;
        // Encoded with the opposite float setting, so speed holds the other form, 0.1 or
        // 0.10000000149011612, and a number that was not rewritten would be noticed.
        starts.insert(starts.begin(), JsonUtil::ToJson(c.before, {.widenFloats = !c.widen}));
        for (auto& tree : starts) {
            const std::string start = JsonUtil::Dump(tree);
            JsonUtil::ToJsonInto(tree, c.after, options);
            // Filled beforehand to show that DumpInto replaces the string's content and does not
            // append to it.
            std::string text = "left over";
            JsonUtil::DumpInto(tree, text);
            EXPECT_EQ(text, fresh) << c.what << " over " << start;
            if (c.expected) {
                EXPECT_EQ(text, c.expected) << c.what << " over " << start;
            }
            EXPECT_EQ(JsonUtil::Dump(tree, 1), JsonUtil::Dump(JsonUtil::ToJson(c.after, options), 1)) << c.what;
        }
    }
}

TEST(JsonUtil, KeptTreeOfTheSameShapeKeepsItsStorage) {
    const Shelf first = Make([&](Shelf& s) { s.name = "a name far too long for the short-string buffer"; s.rewards = {{1, "gold"}, {2, "gem"}}; });
    JsonUtil::Json tree = JsonUtil::ToJson(first);
    // The addresses are taken before the second write. If that write replaced the string, the list
    // elements or the object's members with new ones, the addresses could differ afterwards; the
    // text alone would not show it.
    const char* nameChars = tree["name"].get_ref<const std::string&>().data();
    const JsonUtil::Json* firstReward = &tree["rewards"][0];
    const JsonUtil::Json* firstKey = &tree.front();

    const Shelf second = Make([&](Shelf& s) { s.name = "short"; s.rewards = {{7, "water"}}; });
    JsonUtil::ToJsonInto(tree, second);
    EXPECT_EQ(tree["name"].get_ref<const std::string&>().data(), nameChars);
    EXPECT_EQ(&tree["rewards"][0], firstReward);
    EXPECT_EQ(&tree.front(), firstKey);
    EXPECT_EQ(JsonUtil::Dump(tree),
              R"({"name":"short","speed":0.1,"costs":[],"best":null,"rewards":[{"amount":7,"item":"water"}],)"
              R"("counts":{},"extra":null})");
}

TEST(JsonUtil, KeptTreeRefusesARawValueNestedTooDeep) {
    Shelf deep;
    JsonUtil::Json* at = &deep.extra;
    *at = JsonUtil::Json::array();
    for (int i = 0; i < JsonUtil::kMaxDepth + 5; ++i) at = &at->emplace_back(JsonUtil::Json::array());
    // The tree starts with something in extra, so the null expected at the end proves the old
    // value was replaced; the other fields are written as usual.
    JsonUtil::Json tree = JsonUtil::ToJson(Make([&](Shelf& s) { s.extra = {1}; }));
    Log::Clear();
    JsonUtil::ToJsonInto(tree, deep);
    EXPECT_EQ(Log::Count("nested deeper than 256 levels"), 1u);
    EXPECT_EQ(JsonUtil::Dump(tree),
              R"({"name":"shelf","speed":0.1,"costs":[],"best":null,"rewards":[],"counts":{},"extra":null})");
}
