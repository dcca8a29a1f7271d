#pragma once
#include <string>

#include "sdk/RovaDuration.h"

namespace Rova::Core {

// Task stopwatches behind the task log's duration; any number at once, kept across launches.
class RovaTaskQuestDuration : public RovaDuration {
public:
    static RovaTaskQuestDuration& GetInstance() {
        static RovaTaskQuestDuration instance;
        return instance;
    }
    static void StartTask(const std::string& taskname) { GetInstance().Start(taskname); }
    static int GetTaskDuration(const std::string& taskname) { return GetInstance().GetDuration(taskname); }
    static void RemoveTask(const std::string& taskname) { GetInstance().RemoveKey(taskname); }

private:
    RovaTaskQuestDuration() : RovaDuration("rova_task_duration", RovaDurationMode::MultipleKey, true) {}
};

}  // namespace Rova::Core
