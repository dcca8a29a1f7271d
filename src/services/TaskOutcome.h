#pragma once

namespace services {

// How an asynchronous request of an outside service ended.
enum class TaskOutcome { Completed, Failed, Canceled };

inline const char* TaskOutcomeName(TaskOutcome o) {
    switch (o) {
        case TaskOutcome::Completed: return "Completed";
        case TaskOutcome::Failed: return "Failed";
        case TaskOutcome::Canceled: return "Canceled";
    }
    return "Unknown";
}

}  // namespace services
