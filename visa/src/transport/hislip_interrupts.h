// A HiSLIP device in synchronised mode that drops a response for new input says so twice:
// Interrupted on the synchronous channel and AsyncInterrupted on the asynchronous one, both
// with the same message id, in either order. Data that arrive after AsyncInterrupted and
// before its Interrupted belong to the dropped response; an AsyncInterrupted that comes after
// its Interrupted ends nothing.
#pragma once

#include <cstdint>
#include <mutex>
#include <optional>

namespace ondri::visa {

class HislipInterrupts {
public:
    // Interrupted read on the synchronous channel.
    void seenOnSync(std::uint32_t id) { seen(id, asyncOnly_, syncOnly_); }
    // AsyncInterrupted read on the asynchronous channel.
    void seenOnAsync(std::uint32_t id) { seen(id, syncOnly_, asyncOnly_); }
    // Whether data read now belong to a dropped response.
    bool discarding() const {
        std::lock_guard lock(mutex_);
        return asyncOnly_.has_value();
    }
    // Device clear: nothing of before is still on its way.
    void reset() {
        std::lock_guard lock(mutex_);
        syncOnly_.reset();
        asyncOnly_.reset();
    }

private:
    // One of the pair: it completes the other one's wait, or waits for the other itself.
    void seen(std::uint32_t id, std::optional<std::uint32_t> &other,
              std::optional<std::uint32_t> &own) {
        std::lock_guard lock(mutex_);
        if (other == id)
            other.reset();
        else
            own = id;
    }

    mutable std::mutex mutex_;
    std::optional<std::uint32_t> syncOnly_;  // its AsyncInterrupted is still to come
    std::optional<std::uint32_t> asyncOnly_; // its Interrupted is still to come
};

} // namespace ondri::visa
