#pragma once

namespace Rova::Models {

// Progress of a task or quest, as the task log sends it (by name).
enum class TaskQuestStatus { start = 0, candone = 1, done = 2 };

}  // namespace Rova::Models
