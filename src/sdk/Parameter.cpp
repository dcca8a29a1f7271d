#include "sdk/Parameter.h"

#include <cstdio>

namespace Rova::Models {

Parameter::Parameter(std::string name_, int64_t value_) : name(std::move(name_)), value(std::to_string(value_)) {}

Parameter::Parameter(std::string name_, double value_) : name(std::move(name_)) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", value_);
    value = buf;
}

}  // namespace Rova::Models
