#pragma once
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Kinds of record fields, shared by the JSON reader/writer and the configuration shape check.
namespace engine::json_traits {

struct Probe {
    template <class U>
    void operator()(const char*, U&) {}
};
// A record declares its fields once through `template <class V> void Fields(V&)`.
template <class T>
constexpr bool IsRecord = requires(T& t, Probe& p) { t.Fields(p); };
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class U>
struct IsOptional<std::optional<U>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
template <class U, class C, class A>
struct IsStringMap<std::map<std::string, U, C, A>> : std::true_type {};
template <class>
constexpr bool kUnsupported = false;

}  // namespace engine::json_traits
