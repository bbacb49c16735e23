// A point in time an operation must finish by, built from a VISA timeout in milliseconds.
#pragma once

#include <visa/visa.h>

#include <chrono>

namespace ondri::visa {

class Deadline {
public:
    static Deadline afterMs(ViUInt32 timeoutMs) {
        Deadline d;
        d.infinite_ = timeoutMs == VI_TMO_INFINITE;
        d.at_ = Clock::now() + std::chrono::milliseconds(d.infinite_ ? 0 : timeoutMs);
        return d;
    }

    bool infinite() const { return infinite_; }
    bool expired() const { return !infinite_ && Clock::now() >= at_; }

    // Milliseconds left for poll(): -1 without limit, 0 when expired, else rounded up.
    int pollTimeoutMs() const {
        if (infinite_) return -1;
        auto left = std::chrono::ceil<std::chrono::milliseconds>(at_ - Clock::now()).count();
        if (left <= 0) return 0;
        return left > 0x7FFFFFFF ? 0x7FFFFFFF : static_cast<int>(left);
    }

    std::chrono::steady_clock::time_point at() const { return at_; }

private:
    using Clock = std::chrono::steady_clock;
    bool infinite_ = false;
    Clock::time_point at_{};
};

} // namespace ondri::visa
