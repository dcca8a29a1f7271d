#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/JsonUtil.h"

namespace Rova::Extension {

// JSON arrays through a one-key wrapper object, since records are read and written as objects.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::optional<std::vector<T>> Items;
        template <class V>
        void Fields(V& v) { v("Items", Items); }
    };

    // `json` is wrapped as { "Items": json}; nullopt when nothing usable came.
    template <class T>
    static std::optional<std::vector<T>> ArrayFromJson(std::string_view json) {
        std::string wrapped = "{ \"Items\": " + std::string(json) + "}";
        Wrapper<T> w;
        if (!engine::JsonUtil::FromText(wrapped, w, "Items")) return std::nullopt;
        return w.Items;
    }
    // An object with the single key "Items" holding the array.
    template <class T>
    static std::string ArrayToJsonString(const std::vector<T>& array) {
        Wrapper<T> w;
        w.Items = array;
        return engine::JsonUtil::ToText(w);
    }
};

}  // namespace Rova::Extension
