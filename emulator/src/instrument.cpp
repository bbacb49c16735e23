/*
 * Advances the shared instrument whenever a caller asks: settle() completes due operations and
 * then raises an armed operation-complete event, and both *OPC and the idle wait go through it.
 * Starting, completing or resetting operations notifies changed_, so a sleeping waiter looks at
 * the deadlines again. The mutex stays held throughout, except while waitUntilIdle sleeps.
 */
#include "instrument.h"

namespace zarnemu {

Instrument::Instrument(const Options &options)
    : options_(options), status_(options.errorQueueLength),
      files_(options.root, options.fileStoreQuota), faults_(options.faults),
      resetDuration_(options.resetDuration) {
    for (const auto &[code, text] : options.initialErrors) status_.pushError(code, text);
}

uint64_t Instrument::startOperation(Clock::duration duration,
                                    PendingOperations::Completion onComplete) {
    uint64_t id = operations_.start(duration, std::move(onComplete));
    changed_.notify_all();
    return id;
}

void Instrument::settle() {
    if (operations_.settle(Clock::now())) changed_.notify_all();
    if (operationCompleteArmed_ && operations_.empty()) {
        status_.setEvent(esr::kOperationComplete);
        operationCompleteArmed_ = false;
    }
}

void Instrument::armOperationComplete() {
    operationCompleteArmed_ = true;
    settle();
}

bool Instrument::waitUntilIdle(std::unique_lock<std::mutex> &lock, const std::atomic<bool> &stop) {
    while (true) {
        settle();
        if (operations_.empty()) return true;
        if (stop.load()) return false;
        auto deadline = operations_.nextDeadline();
        if (deadline) changed_.wait_until(lock, *deadline);
    }
}

void Instrument::reset() {
    // Pending operations finish before the states are reset, so whatever their completions write
    // is wiped. The reset's own operation starts last; earlier, completeAll would end it at once.
    operations_.completeAll();
    operationCompleteArmed_ = false;
    for (auto &[type, slot] : states_) slot.reset();
    operations_.start(resetDuration_);
    changed_.notify_all();
}

void Instrument::clientDisconnected() {
    // The zero check keeps the unsigned count from wrapping. With two clients, the first to leave
    // makes it 1 and restores nothing.
    if (clients_ > 0 && --clients_ == 0) restoreEmulatorSettings();
}

void Instrument::restoreEmulatorSettings() {
    faults_.settings() = options_.faults;
    resetDuration_ = options_.resetDuration;
    for (auto &[type, slot] : states_)
        if (slot.restoreSettings) slot.restoreSettings(options_);
}

void Instrument::clearStatus() {
    status_.clear();
    operationCompleteArmed_ = false;
}

} // namespace zarnemu
