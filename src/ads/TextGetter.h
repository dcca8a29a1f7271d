#pragma once
#include <functional>
#include <string>

// A caller-supplied text read at the moment it is needed (stage, group, user class); may be empty.
using TextGetter = std::function<std::string()>;
