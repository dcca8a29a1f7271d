/*
 * Adds a parameter to an event, using a linear search to drop the first one of the same name.
 */
#include "sdk/EventItem.h"

#include <algorithm>

namespace Rova::Models {

void EventItem::AddParameter(Parameter parameter) {
    auto it = std::find_if(parameters.begin(), parameters.end(), [&](const Parameter& p) { return p.name == parameter.name; });
    if (it != parameters.end()) parameters.erase(it);
    parameters.push_back(std::move(parameter));
}

}  // namespace Rova::Models
