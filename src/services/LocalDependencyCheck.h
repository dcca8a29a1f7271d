#pragma once
#include <memory>

#include "services/IDependencyCheck.h"
#include "services/ServiceDelay.h"

namespace services {

// In-process dependency check: answers the scripted status after the scripted delay, or never.
class LocalDependencyCheck : public IDependencyCheck {
public:
    void CheckAndFixAsync(std::function<void(DependencyStatus)> done) override;

    void SetStatus(DependencyStatus s) { status_ = s; }
    void SetDelay(ServiceDelay d) { delay_ = d; }
    // Off: the check never answers (a stuck service).
    void SetAnswers(bool answers) { answers_ = answers; }
    int CheckCount() const { return checks_; }

private:
    DependencyStatus status_ = DependencyStatus::Available;
    ServiceDelay delay_;
    bool answers_ = true;
    int checks_ = 0;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace services
