// The state all clients share: identity, status model and error queue, operations in
// simulated time, the file store, injected faults, and the state of each subsystem.
// Every access happens under `mutex()`; commands run with it held.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "faults.h"
#include "file_store.h"
#include "operations.h"
#include "remote_local.h"
#include "status_model.h"
#include "zarnemu/options.h"

namespace zarnemu {

class Instrument {
public:
    explicit Instrument(const Options &options);

    std::mutex &mutex() { return mutex_; }
    const Options &options() const { return options_; }
    StatusModel &status() { return status_; }
    FileStore &files() { return files_; }
    Faults &faults() { return faults_; }
    // Changed by the LAN protocols' remote/local controls; *RST leaves it alone.
    RemoteLocal &remoteLocal() { return remoteLocal_; }

    // Starts an operation that completes after `duration`; `onComplete` runs then, under
    // the instrument lock. Operations keep *OPC, *OPC? and *WAI waiting.
    uint64_t startOperation(Clock::duration duration,
                            PendingOperations::Completion onComplete = {});
    bool operationsPending() const { return !operations_.empty(); }
    // Completes what is due and sets the operation-complete event once *OPC was given and
    // nothing is pending any more.
    void settle();
    // *OPC: arms the operation-complete event.
    void armOperationComplete();
    // Waits (releasing `lock`) until no operation is pending, or until `stop` is set.
    // Returns false when stopped.
    bool waitUntilIdle(std::unique_lock<std::mutex> &lock, const std::atomic<bool> &stop);
    // Wakes every waiter, e.g. when the server stops.
    void wakeWaiters() { changed_.notify_all(); }

    // The state of one subsystem, created on first use. `State` has a `reset()` that
    // *RST and SYST:PRES call. A state that holds emulator settings (which the command line
    // gives and *RST leaves alone) also has `restoreSettings(const Options &)`, called when
    // the state is created and whenever the emulator settings return to the command line's.
    template <class State> State &state();
    // *RST: completes pending operations, cancels *OPC, resets every subsystem state and
    // then takes `resetDuration()` to finish.
    void reset();
    // *CLS: clears the event register and the error queue and cancels *OPC.
    void clearStatus();

    // A client connects or leaves. When the last one leaves, the emulator settings changed
    // over SCPI (faults, simulated durations) return to their command-line values, so that
    // the next program meets the emulator as it was started.
    void clientConnected() { ++clients_; }
    void clientDisconnected();
    void restoreEmulatorSettings();

    // How long a reset takes in simulated time (not itself changed by a reset).
    Clock::duration resetDuration() const { return resetDuration_; }
    void setResetDuration(Clock::duration duration) { resetDuration_ = duration; }

private:
    struct StateSlot {
        std::shared_ptr<void> object;
        std::function<void()> reset;
        std::function<void(const Options &)> restoreSettings; // empty: no emulator settings
    };

    Options options_;
    std::mutex mutex_;
    std::condition_variable changed_;
    StatusModel status_;
    FileStore files_;
    Faults faults_;
    RemoteLocal remoteLocal_;
    PendingOperations operations_;
    bool operationCompleteArmed_ = false;
    Clock::duration resetDuration_;
    std::size_t clients_ = 0;
    std::unordered_map<std::type_index, StateSlot> states_;
};

template <class State> State &Instrument::state() {
    auto &slot = states_[std::type_index(typeid(State))];
    if (!slot.object) {
        auto object = std::make_shared<State>();
        slot.reset = [raw = object.get()]() { raw->reset(); };
        if constexpr (requires(State & s, const Options &o) { s.restoreSettings(o); }) {
            slot.restoreSettings = [raw = object.get()](const Options &o) {
                raw->restoreSettings(o);
            };
            object->restoreSettings(options_);
        }
        slot.object = std::move(object);
    }
    return *static_cast<State *>(slot.object.get());
}

} // namespace zarnemu
