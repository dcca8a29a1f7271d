#include "localization/Language.h"

#include <algorithm>
#include <pugixml.hpp>

#include "data/DailyMissionData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "localization/LabelLanguages.h"

using engine::Log;

namespace {

struct State {
    bool started = false;
    std::map<std::string, std::string> dict;
    std::optional<Languages> loaded;
    std::map<Languages, std::string> languageResource;  // raw XML text of each language read this run
    std::vector<LabelLanguages*> labels;
};

State& S() {
    static State s;
    if (!s.started) {
        s.started = true;
        // Daily-mission names come from this table.
        DailyMissionData::TextOf = [](std::string_view key) { return Language::GetKey(key); };
        // English is read ahead, as the table the game starts with.
        if (auto text = engine::Resources::TryLoadText(std::string("Languages/") + Language::Name(Languages::en)))
            s.languageResource[Languages::en] = std::move(*text);
    }
    return s;
}

void ReplaceAll(std::string& s, std::string_view from, std::string_view to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

// All text inside an element, nested elements included, in document order. Walks the tree
// without recursion: a table may nest elements as deep as its size allows.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    pugi::xml_node at = node.first_child();
    while (at) {
        if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata)
            out += at.value();
        else if (at.type() == pugi::node_element && at.first_child()) {
            at = at.first_child();
            continue;
        }
        // Next in document order: a sibling, or the sibling of the nearest ancestor with one.
        while (at != node && !at.next_sibling()) at = at.parent();
        if (at == node) break;
        at = at.next_sibling();
    }
}

}  // namespace

const char* Language::Name(Languages lang) {
    switch (lang) {
        case Languages::vn: return "vn";
        case Languages::en: return "en";
    }
    return "en";
}

std::optional<Languages> Language::FromName(std::string_view code) {
    for (Languages l : {Languages::vn, Languages::en})
        if (code == Name(l)) return l;
    return std::nullopt;
}

void Language::LoadLanguageFile(Languages languageType) {
    State& s = S();
    auto cached = s.languageResource.find(languageType);
    if (cached == s.languageResource.end()) {
        const std::string name = std::string("Languages/") + Name(languageType);
        std::optional<std::string> text = engine::Resources::TryLoadText(name);
        if (!text) {
            Log::Error("[Language] missing string table \"" + name + "\"; texts show their keys");
            s.dict.clear();
            s.loaded.reset();
            return;
        }
        cached = s.languageResource.emplace(languageType, std::move(*text)).first;
    }
    s.dict = ReadXML(cached->second);
    s.loaded = languageType;
}

std::map<std::string, std::string> Language::ReadXML(const std::string& xml) {
    std::map<std::string, std::string> table;
    if (xml.find_first_not_of(" \t\r\n") == std::string::npos) return table;
    pugi::xml_document doc;
    pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        Log::Error(std::string("[Language] string table is not readable XML: ") + result.description() +
                   " at offset " + std::to_string(result.offset) + "; texts show their keys");
        return table;
    }
    size_t keyless = 0;
    for (pugi::xml_node item : doc.document_element().children("item")) {
        pugi::xml_attribute key = item.attribute("key");
        if (!key) {
            ++keyless;
            continue;
        }
        std::string value;
        AppendInnerText(item, value);
        // One trailing line break goes, whichever its ending: cutting two characters after a
        // bare line feed would eat the last real character of the text.
        if (value.ends_with("\r\n"))
            value.resize(value.size() - 2);
        else if (value.ends_with('\n'))
            value.pop_back();
        table[key.value()] = std::move(value);  // a later item of the same key wins
    }
    if (keyless)
        Log::Warning("[Language] " + std::to_string(keyless) + " string table item(s) without a \"key\" skipped");
    return table;
}

void Language::ChangeLanguage(Languages lang) {
    LoadLanguageFile(lang);
    // A label may unregister another while it sets its text, so walk a copy and recheck.
    const std::vector<LabelLanguages*> labels = S().labels;
    for (LabelLanguages* label : labels) {
        const auto& now = S().labels;
        if (std::find(now.begin(), now.end(), label) != now.end()) label->SetText();
    }
}

std::string Language::GetKey(std::string_view key) {
    State& s = S();
    if (!s.loaded) return std::string(key);
    auto it = s.dict.find(std::string(key));
    if (it == s.dict.end()) return std::string(key);
    return CleanValue(it->second);
}

const std::map<std::string, std::string>& Language::GetLanguageDictionary() { return S().dict; }

std::optional<Languages> Language::LoadedLanguage() { return S().loaded; }

std::string Language::CleanValue(std::string value) {
    ReplaceAll(value, "\\n", "\n");
    ReplaceAll(value, "&lt;", "<");
    ReplaceAll(value, "&gt;", ">");
    constexpr const char* kSpace = " \t\r\n\v\f";
    const size_t first = value.find_first_not_of(kSpace);
    if (first == std::string::npos) return {};
    const size_t last = value.find_last_not_of(kSpace);
    value.erase(last + 1);
    value.erase(0, first);
    return value;
}

void Language::AddLableLanguage(LabelLanguages* label) {
    if (!label) return;
    auto& labels = S().labels;
    if (std::find(labels.begin(), labels.end(), label) == labels.end()) labels.push_back(label);
}

void Language::RemoveLaleLanguage(LabelLanguages* label) {
    auto& labels = S().labels;
    labels.erase(std::remove(labels.begin(), labels.end(), label), labels.end());
}

const std::vector<LabelLanguages*>& Language::ListLableLanguage() { return S().labels; }

void Language::Reset() {
    State& s = S();
    std::vector<LabelLanguages*> labels = std::move(s.labels);
    s = State{};
    s.labels = std::move(labels);
}
