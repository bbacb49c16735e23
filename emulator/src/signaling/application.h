// The state of the Bluetooth signaling application: sixteen signaling instances, each with
// its stored settings, its signal generator, one connection state machine for BR/EDR and
// one for LE, and its six RX-quality measurements (PER, BER, BER search, PER search, IQ
// coherency, IQ dynamic range) with their OFF/RUN/RDY states.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "instrument.h"
#include "measurement/application.h"
#include "signaling/settings_table.h"

namespace zarnemu::signaling {

constexpr int kInstanceCount = 16;

enum class Link { Classic, LowEnergy };

// One connection state machine. `state` is the instrument's mnemonic of the state. A
// transient state ends at `due` with the action it belongs to; the instrument carries
// actions out on its own, so they keep no operation pending for *OPC.
struct Connection {
    std::string state = "OFF";
    int pendingAction = -1; // index of the action whose transient state this is; -1 none
    Clock::time_point due{};
    bool eutFound = false; // the last inquiry found the simulated EUT
    bool everConnected = false;
};

enum class RxKind { Per, Ber, BerSearch, PerSearch, IqCoherency, IqDynamicRange };
constexpr std::size_t kRxKindCount = 6;

struct RxMeasurement {
    measurement::Measurement run; // state, generation, results flag and run count
    int reliability = 0;          // of the last completed run
};

// The 79 BR/EDR channels, 0 to 78, in order: the AFH user channels after *RST.
std::vector<int> allChannels();

struct Instance {
    measurement::SettingsStore settings{defaultValues};
    std::vector<int> afhUserChannels = allChannels(); // as the last AFH:UCH command gave them
    bool generator = false;
    Connection classic;
    Connection le;
    std::array<RxMeasurement, kRxKindCount> rx;

    Connection &connection(Link link) { return link == Link::Classic ? classic : le; }
    RxMeasurement &measurement(RxKind kind) { return rx[static_cast<std::size_t>(kind)]; }
    // The first value of the stored setting with `header` (below the instance node).
    Value setting(std::string_view header, const std::vector<int> &suffixes = {}) const;
};

class Application {
public:
    // *RST and SYST:PRES: generators off, connections OFF, settings at their defaults,
    // measurements OFF without results. The step duration is the emulator's own.
    void reset();
    Instance &instance(int number) { return instances_.at(static_cast<std::size_t>(number - 1)); }

    // The emulator setting EMULator:TIME:SIGNaling goes back to its default when the last
    // client leaves.
    void restoreSettings(const Options &) { stepDuration = kDefaultStepDuration; }

    static constexpr std::chrono::milliseconds kDefaultStepDuration{100};
    // How long each transient connection state (inquiry, paging, entering test mode,
    // detaching) lasts in simulated time.
    std::chrono::milliseconds stepDuration{kDefaultStepDuration};

private:
    std::array<Instance, kInstanceCount> instances_;
};

// An entry in the event log of `instance`, the log that SENSe:...:ELOG reads and CLEan
// clears; the instrument keeps one log per instance for its Bluetooth applications.
void logEvent(Instrument &instrument, int instance, std::string category, std::string message);

} // namespace zarnemu::signaling
