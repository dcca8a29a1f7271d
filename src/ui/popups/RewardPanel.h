#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/PanelUIController.h"

// The generic reward popup (stored boosters and gems under a title).
// Members arrive with the work that needs them.
class RewardPanel : public PanelUIController {
public:
    struct SetupCall {
        int ab, fg, am, dr, gem;
        std::string title;
        std::function<void()> callBack;
        std::string source;
    };
    // Opens the popup with angry, fast-generate, auto-merge and double-gold boosters and gems.
    // Placeholder until the popup is built: the call is recorded.
    void SetupData(int ab, int fg, int am, int dr, int gem, std::string title, std::function<void()> callBack,
                   std::string source) {
        setupCalls_.push_back({ab, fg, am, dr, gem, std::move(title), std::move(callBack), std::move(source)});
    }
    const std::vector<SetupCall>& SetupCalls() const { return setupCalls_; }

private:
    std::vector<SetupCall> setupCalls_;

public:
};
