#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/DateTime.h"

namespace RovaSamples {

// A plain record of the kinds of field an app may send.
class CustomObject {
public:
    const std::string& address() const { return address_; }
    void set_address(std::string v) { address_ = std::move(v); }
    int32_t age() const { return age_; }
    void set_age(int32_t v) { age_ = v; }
    const engine::DateTime& birthDay() const { return birthDay_; }
    void set_birthDay(engine::DateTime v) { birthDay_ = v; }
    bool isMale() const { return isMale_; }
    void set_isMale(bool v) { isMale_ = v; }
    int64_t updateTime() const { return updateTime_; }
    void set_updateTime(int64_t v) { updateTime_ = v; }
    const std::vector<int>& progress() const { return progress_; }
    void set_progress(std::vector<int> v) { progress_ = std::move(v); }

private:
    std::string address_;
    int32_t age_ = 0;
    engine::DateTime birthDay_;
    bool isMale_ = false;
    int64_t updateTime_ = 0;
    std::vector<int> progress_;
};

}  // namespace RovaSamples
