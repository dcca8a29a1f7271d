#pragma once
#include <cstdint>
#include <string>

namespace Rova::Models {

// One named event parameter. Values are always text on the wire; numbers are turned into text here.
class Parameter {
public:
    Parameter() = default;
    Parameter(std::string name_, std::string value_) : name(std::move(name_)), value(std::move(value_)) {}
    Parameter(std::string name_, const char* value_) : name(std::move(name_)), value(value_ ? value_ : "") {}
    Parameter(std::string name_, int64_t value_);
    Parameter(std::string name_, int value_) : Parameter(std::move(name_), int64_t(value_)) {}
    // General form, at most 15 significant digits: 1.5, 0.25, 1.5E-06, 1E+15.
    Parameter(std::string name_, double value_);

    std::string name;
    std::string value;

    bool operator==(const Parameter&) const = default;
    static constexpr const char* FullName = "Rova.Models.Parameter";
    template <class V>
    void Fields(V& v) { v("name", name); v("value", value); }
};

}  // namespace Rova::Models
