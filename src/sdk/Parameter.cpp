#include "sdk/Parameter.h"

#include <charconv>

namespace Rova::Models {

Parameter::Parameter(std::string name_, int64_t value_) : name(std::move(name_)), value(std::to_string(value_)) {}

// Locale-free on purpose: the server reads '.' as the decimal separator whatever the device's
// language. The general form matches printf's %.15G (1.5E-06, 1E+15).
Parameter::Parameter(std::string name_, double value_) : name(std::move(name_)) {
    char buf[48];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value_, std::chars_format::general, 15);
    if (ec != std::errc()) {
        value = "0";
        return;
    }
    value.assign(buf, end);
    for (char& c : value)
        if (c == 'e') c = 'E';
}

}  // namespace Rova::Models
