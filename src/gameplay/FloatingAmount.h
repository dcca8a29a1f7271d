#pragma once

// A number that floats up from the board: gold won or damage dealt.
class FloatingAmount {
public:
    virtual ~FloatingAmount() = default;
    virtual void ShowAmount(double amount, bool showIcon, bool crit) = 0;

protected:
    FloatingAmount() = default;
    FloatingAmount(const FloatingAmount&) = default;
    FloatingAmount& operator=(const FloatingAmount&) = default;
};
