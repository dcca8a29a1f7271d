/*
 * Turns the JSON catalogue into registered skeletons and into the plant, enemy, boss and pot lists
 * of the resource holder. Load fetches the text and hands it to LoadText, which works in three
 * stages: entries are expanded into items, the items' skeletons are registered while records
 * gather in local containers, and at the end the holder's lists are replaced. The refusals all lie
 * in the first stage, so a false return leaves both the registry and the holder as they were. The
 * audio functions parse the same resource separately and touch neither.
 */
#include "data/AssetCatalog.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/GamePlayResource.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SkeletonDataRegistry.h"

using engine::Log;
using Json = nlohmann::json;

namespace {

constexpr const char* kTag = "[AssetCatalog] ";

// Puts the numbers into a name pattern: "e_{c}_{k}" with c 2 and k 5 gives "e_2_5". The pattern is
// taken by value because it is edited in place while the caller reuses its own for the next item.
// A placeholder the entry form does not use is filled with 0.
std::string Fill(std::string pattern, int i, int c, int k) {
    auto put = [&pattern](const std::string& key, int value) {
        // The search resumes where the number was just written; digits and a minus sign cannot
        // form a new placeholder, so the loop ends.
        for (size_t at = pattern.find(key); at != std::string::npos; at = pattern.find(key, at))
            pattern.replace(at, key.size(), std::to_string(value));
    };
    put("{i}", i);
    put("{c}", c);
    put("{k}", k);
    return pattern;
}

// A string member, or `fallback` when it is missing or not a string.
std::string Str(const Json& j, const char* key, std::string fallback) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The type is tested first because the library's get<float> throws on a value that is not a
// number.
float Num(const Json& j, float fallback = 0) { return j.is_number() ? j.get<float>() : fallback; }

// Adds a shape's animations and bones (its base first, so the shape may override them).
void AddShape(const Json& shapes, const std::string& name, engine::SkeletonData& data, int depth = 0) {
    // The depth limit lets a chain of bases reach five shapes (depth 0 to 4). It also ends the
    // recursion when a shape names itself as its base, directly or through others.
    auto it = shapes.find(name);
    if (it == shapes.end() || !it->is_object() || depth > 4) {
        Log::Warning(std::string(kTag) + "unknown shape '" + name + "'");
        return;
    }
    if (auto base = it->find("base"); base != it->end() && base->is_string())
        AddShape(shapes, base->get<std::string>(), data, depth + 1);
    // An animation is an array [name, length, {event: time}]. Only the name is required: a missing
    // or non-numeric length becomes 1, and an entry without a name is skipped while the rest still
    // load.
    if (auto anims = it->find("animations"); anims != it->end() && anims->is_array()) {
        for (const auto& a : *anims) {
            if (!a.is_array() || a.empty() || !a[0].is_string()) continue;
            std::vector<engine::SkeletonData::EventKey> events;
            if (a.size() > 2 && a[2].is_object())
                for (const auto& [ev, at] : a[2].items()) events.push_back({ev, Num(at)});
            data.AddAnimation(a[0].get<std::string>(), a.size() > 1 ? Num(a[1], 1) : 1.f, std::move(events));
        }
    }
    if (auto skins = it->find("skins"); skins != it->end() && skins->is_array())
        for (const auto& s : *skins)
            if (s.is_string()) data.AddSkin(s.get<std::string>());
    // A bone is [x, y]; a missing or non-numeric coordinate becomes 0, and z is 0 as well.
    if (auto bones = it->find("bones"); bones != it->end() && bones->is_object()) {
        for (const auto& [bone, at] : bones->items()) {
            const float x = at.is_array() && !at.empty() ? Num(at[0]) : 0;
            const float y = at.is_array() && at.size() > 1 ? Num(at[1]) : 0;
            data.AddBone(bone, {x, y, 0});
        }
    }
}

// One expanded entry with its patterns filled in. `number` is the {i} value, which keys the
// plants; enemies and bosses are keyed by `id`. Items made from chapters and keys carry 0 there.
struct Item {
    std::string id, skeleton, icon;
    int number = 0;
};

// Far above what the game ships (a few hundred): a range past it is a broken catalogue, not
// a reason to run out of memory.
constexpr int64_t kMaxItems = 10000;

// Expands one entry: "ids": [first, last], "list": [..], or "chapters" x "keys" ranges. Adds to
// `out`; false, with the reason in `why`, when a range is malformed, reversed, outside int or
// would take the catalogue past kMaxItems.
bool Expand(const Json& entry, std::vector<Item>& out, std::string& why) {
    // The skeleton name falls back to the id pattern, so an entry names it only when the two
    // differ.
    const std::string idPat = Str(entry, "id", std::string("{i}"));
    const std::string skePat = Str(entry, "skeleton", idPat);
    const std::string iconPat = Str(entry, "icon", std::string());
    auto add = [&](int i, int c, int k) {
        out.push_back({Fill(idPat, i, c, k), Fill(skePat, i, c, k), Fill(iconPat, i, c, k), i});
    };
    // Range-checks in the type the parser stored, since converting first would wrap: 4294967297
    // would turn into 1. A number written as 3.0 is refused too, and `to` is written only on
    // success.
    auto asInt = [](const Json& v, int& to) {
        if (!v.is_number_integer()) return false;
        if (v.is_number_unsigned()) {
            if (!std::in_range<int>(v.get<uint64_t>())) return false;
        } else if (!std::in_range<int>(v.get<int64_t>())) {
            return false;
        }
        to = v.get<int>();
        return true;
    };
    // 0 when the key is absent, -1 when it is broken, else the number of values in it.
    auto range = [&](const char* key, int& lo, int& hi) -> int64_t {
        auto r = entry.find(key);
        if (r == entry.end()) return 0;
        if (!r->is_array() || r->size() != 2 || !asInt((*r)[0], lo) || !asInt((*r)[1], hi) || hi < lo) {
            why = std::string("\"") + key + "\" is not a [first, last] pair of integers";
            return -1;
        }
        // Widened before subtracting, because the span of two ints can exceed int: the full int
        // range holds 4294967296 values. A pair such as [5, 5] counts as 1.
        return int64_t(hi) - int64_t(lo) + 1;
    };
    // `out` already holds the items of earlier entries and lists, so the cap covers the whole
    // catalogue: with 9990 held, 10 more pass and 11 are refused.
    auto room = [&](int64_t n) {
        if (n <= kMaxItems - int64_t(out.size())) return true;
        why = "more than " + std::to_string(kMaxItems) + " items in all";
        return false;
    };
    int lo = 0, hi = 0, klo = 0, khi = 0;
    // The first form present wins: "ids", then "list", then "chapters" with "keys". An entry with
    // none of them adds nothing and still succeeds.
    if (int64_t n = range("ids", lo, hi); n != 0) {
        if (n < 0 || !room(n)) return false;
        // The counter is 64-bit because an int could not step past a `hi` equal to the largest
        // int.
        for (int64_t i = lo; i <= hi; ++i) add(int(i), 0, 0);
    } else if (auto list = entry.find("list"); list != entry.end() && list->is_array()) {
        // The full list length is held against the cap, although elements that are not ints are
        // then skipped without refusing the entry.
        if (!room(int64_t(list->size()))) return false;
        for (const auto& v : *list)
            if (int i = 0; asInt(v, i)) add(i, 0, 0);
    } else if (entry.contains("chapters") || entry.contains("keys")) {
        int64_t chapters = range("chapters", lo, hi);
        if (chapters < 0) return false;
        int64_t keys = range("keys", klo, khi);
        if (keys < 0) return false;
        // Neither count is negative here, so 0 can only mean that the key is absent.
        if (chapters == 0 || keys == 0) {
            why = "\"chapters\" and \"keys\" go together";
            return false;
        }
        // Each factor is at most 2^32, so the product fits.
        if (chapters > kMaxItems || keys > kMaxItems || !room(chapters * keys)) {
            // Set again here because a factor above the cap ends the test before `room` runs and
            // writes its reason.
            why = "more than " + std::to_string(kMaxItems) + " items in all";
            return false;
        }
        // Chapters [1, 2] with keys [1, 3] give six items, with the keys running fastest.
        for (int64_t c = lo; c <= hi; ++c)
            for (int64_t k = klo; k <= khi; ++k) add(0, int(c), int(k));
    }
    return true;
}

// Builds a skeleton under `name`, moves it into the registry and returns the registry's shared
// pointer for the record to hold. An unknown shape only logs a warning; the skeleton is then
// registered with nothing added to it.
std::shared_ptr<const engine::SkeletonData> Register(const Json& shapes, const std::string& shape,
                                                     const std::string& name) {
    engine::SkeletonData data(name);
    AddShape(shapes, shape, data);
    engine::SkeletonDataRegistry::Register(std::move(data));
    return engine::SkeletonDataRegistry::Find(name);
}

// Returns a reference into `root`, so `root` must outlive its use. The empty fallback is static
// for the same reason, and lets callers loop over a missing key zero times.
const Json& Entries(const Json& root, const char* key) {
    static const Json none = Json::array();
    auto it = root.find(key);
    return it != root.end() && it->is_array() ? *it : none;
}

}  // namespace

bool AssetCatalog::Load(GamePlayResource& res) {
    std::optional<std::string> text = engine::Resources::TryLoadText(ResourceName);
    if (!text) {
        Log::Error(std::string(kTag) + "missing resource \"" + std::string(ResourceName) + "\"; no asset records");
        return false;
    }
    return LoadText(*text, res);
}

bool AssetCatalog::LoadText(const std::string& text, GamePlayResource& res) {
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    // The order matters: a failed parse yields a discarded value instead of throwing, and
    // operator[] on a non-const object would insert a missing "shapes".
    if (root.is_discarded() || !root.is_object() || !root.contains("shapes") || !root["shapes"].is_object()) {
        Log::Error(std::string(kTag) + "asset catalog is not valid; no asset records");
        return false;
    }
    const Json& shapes = root["shapes"];

    // Every range is expanded before anything is registered, so a broken one changes nothing.
    struct Group {
        std::string shape;
        std::vector<Item> items;
    };
    std::vector<Item> all;
    auto expand = [&](const char* key, const char* defaultShape, std::vector<Group>& groups) {
        for (const auto& e : Entries(root, key)) {
            if (!e.is_object()) continue;
            std::string why;
            // `all` grows across the entries, so the group copies just its own tail: with 30 items
            // held and 5 added, it takes positions 30 to 34.
            const size_t before = all.size();
            if (!Expand(e, all, why)) {
                Log::Error(std::string(kTag) + "asset catalog refused, an entry of \"" + key + "\": " + why +
                           "; no asset records");
                return false;
            }
            groups.push_back({Str(e, "shape", std::string(defaultShape)),
                              std::vector<Item>(all.begin() + std::ptrdiff_t(before), all.end())});
        }
        return true;
    };
    std::vector<Group> plantGroups, enemyGroups, bossGroups;
    if (!expand("plants", "plant", plantGroups) || !expand("enemies", "enemy", enemyGroups) ||
        !expand("bosses", "boss", bossGroups))
        return false;

    // Later entries replace earlier ones of the same id (a special shape for a few levels).
    std::map<int, PlantDataSO> plants;
    for (const Group& g : plantGroups)
        for (const Item& it : g.items) plants[it.number] = {it.number, it.icon, Register(shapes, g.shape, it.skeleton)};
    // The map also sets the final list order, which for string ids is alphabetical: "10" comes
    // before "2". Plants, keyed by int, come out in numeric order.
    std::map<std::string, EnermyDataSO> enemies;
    for (const Group& g : enemyGroups)
        for (const Item& it : g.items) enemies[it.id] = {it.id, Register(shapes, g.shape, it.skeleton)};
    std::map<std::string, BossDataSO> bosses;
    for (const Group& g : bossGroups)
        for (const Item& it : g.items) bosses[it.id] = {it.id, it.icon, Register(shapes, g.shape, it.skeleton)};
    // Pots go straight into a vector, so they keep the catalogue's order and any repeated names.
    std::vector<std::shared_ptr<const engine::SkeletonData>> pots;
    if (auto p = root.find("pots"); p != root.end() && p->is_object()) {
        const std::string shape = Str(*p, "shape", std::string("pot"));
        if (auto names = p->find("names"); names != p->end() && names->is_array())
            for (const auto& n : *names)
                if (n.is_string()) pots.push_back(Register(shapes, shape, n.get<std::string>()));
    }
    // The trash can and the widgets enter no list of the holder; they are reached through the
    // registry by name.
    if (auto t = root.find("trash"); t != root.end() && t->is_object())
        Register(shapes, Str(*t, "shape", std::string("trash")), Str(*t, "name", std::string(TrashSkeleton)));
    for (const auto& w : Entries(root, "widgets"))
        if (w.is_object() && w.contains("name")) Register(shapes, Str(w, "shape", ""), Str(w, "name", ""));

    // From here on nothing can refuse the catalogue, so the old lists may be dropped.
    res.plantList.clear();
    for (auto& [id, p] : plants) res.plantList.push_back(std::move(p));
    res.enermyList.clear();
    for (auto& [id, e] : enemies) res.enermyList.push_back(std::move(e));
    res.bossList.clear();
    for (auto& [id, b] : bosses) res.bossList.push_back(std::move(b));
    res.SkeDataAssetsPot = std::move(pots);
    // The counts are read from `res` because the local containers have been moved from.
    Log::Info(std::string(kTag) + std::to_string(res.plantList.size()) + " plants, " +
              std::to_string(res.enermyList.size()) + " enemies, " + std::to_string(res.bossList.size()) +
              " bosses, " + std::to_string(res.SkeDataAssetsPot.size()) + " pots");
    return true;
}

std::vector<engine::AudioClip> AssetCatalog::AudioClips() {
    std::optional<std::string> text = engine::Resources::TryLoadText(ResourceName);
    return text ? AudioClipsFromText(*text) : std::vector<engine::AudioClip>{};
}

// Unlike LoadText this needs no "shapes" and logs nothing. Entries without a name are skipped, and
// repeated names are kept.
std::vector<engine::AudioClip> AssetCatalog::AudioClipsFromText(const std::string& text) {
    std::vector<engine::AudioClip> out;
    Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (root.is_discarded() || !root.is_object()) return out;
    for (const auto& a : Entries(root, "audio")) {
        if (!a.is_object()) continue;
        const std::string name = Str(a, "name", "");
        if (name.empty()) continue;
        // A length that is missing or not a number gives 0.
        auto len = a.find("length");
        out.push_back({name, len != a.end() ? double(Num(*len)) : 0.0});
    }
    return out;
}
