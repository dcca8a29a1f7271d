#pragma once

namespace services {

// Answer of the outside analytics service's dependency check.
enum class DependencyStatus { Available, Unavailable };

inline const char* DependencyStatusName(DependencyStatus s) {
    return s == DependencyStatus::Available ? "Available" : "Unavailable";
}

}  // namespace services
