// The state of the Bluetooth measurement application: sixteen measurement instances,
// each with its stored settings, its five measurements (multi-evaluation, TRX, RX
// quality, PER and PER search) with their OFF/RUN/RDY states, and its event log.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "operations.h"
#include "params.h"
#include "zarnemu/options.h"

namespace zarnemu::measurement {

constexpr int kInstanceCount = 16;

enum class Kind { MultiEval, Trx, RxQuality, Per, PerSearch };
constexpr std::size_t kKindCount = 5;

enum class MainState { Off, Ready, Running };

struct Measurement {
    MainState main = MainState::Off;
    bool continuous = false;
    bool hasResults = false; // a run completed since the last start or abort
    uint64_t runs = 0;       // runs completed since power-on or *RST; names the results
    uint64_t generation = 0; // bumped by every start, stop and abort: stale completions are ignored
    Clock::time_point started{};
    Clock::time_point firstResult{};
};

struct EventLogEntry {
    std::string time;
    std::string category; // INFO, WARN, ERR, CONT
    std::string message;
};

// The default values of a setting as the parameter rules convert them.
std::vector<Value> defaultValues(std::size_t setting);

// Settings of one instance, keyed by the setting's index in a settings table (by default
// `settingsTable()`) and the header suffixes after the instance (the list segment).
// Absent entries hold the defaults that `defaults` gives for the index.
class SettingsStore {
public:
    using Defaults = std::vector<Value> (*)(std::size_t setting);
    explicit SettingsStore(Defaults defaults = defaultValues) : defaults_(defaults) {}

    std::vector<Value> get(std::size_t setting, const std::vector<int> &suffixes = {}) const;
    void set(std::size_t setting, const std::vector<int> &suffixes, std::vector<Value> values);
    // The first value of a keyed setting as a number (choice index, 0/1, or the number).
    double number(std::string_view key, const std::vector<int> &suffixes = {}) const;
    std::string text(std::string_view key) const;
    void clear() { values_.clear(); }

private:
    Defaults defaults_;
    std::map<std::pair<std::size_t, std::vector<int>>, std::vector<Value>> values_;
};

struct Instance {
    SettingsStore settings;
    std::array<Measurement, kKindCount> measurements;
    std::vector<EventLogEntry> eventLog;
    std::string scenario = "SAL"; // SAL or CSP: the routing command sent last
    bool eutResetPassed = true;   // outcome of the last EUT reset

    Measurement &measurement(Kind kind) { return measurements[static_cast<std::size_t>(kind)]; }
};

class Application {
public:
    // *RST and SYST:PRES: every instance back to its defaults, every measurement OFF
    // without results. The run duration is the emulator's own setting and stays.
    void reset();
    Instance &instance(int number) { return instances_.at(static_cast<std::size_t>(number - 1)); }
    // Adds an entry with the current time of day to the instance's event log.
    void log(int instance, std::string category, std::string message);
    // The emulator's own settings back to the command line's.
    void restoreSettings(const Options &options) { runDuration = options.measurementDuration; }

    std::chrono::milliseconds runDuration{25}; // one measurement run in simulated time

private:
    std::array<Instance, kInstanceCount> instances_;
};

} // namespace zarnemu::measurement
