// Starting, stopping and aborting a measurement of an instance, and the state words the
// instrument reports for it. A run takes the application's run duration in simulated
// time as one pending operation, so *OPC, *OPC? and *WAI wait for it.
#pragma once

#include <string>

#include "instrument.h"
#include "measurement/application.h"

namespace zarnemu::measurement {

// INIT: a new run (results of earlier runs are discarded). A multi-evaluation with
// continuous repetition keeps running after its first run unless `singleShot`.
void startMeasurement(Instrument &instrument, Application &app, int instance, Kind kind,
                      bool singleShot = false);
// STOP: RDY, results kept; ABOR: OFF, results discarded.
void stopMeasurement(Application &app, int instance, Kind kind);
void abortMeasurement(Application &app, int instance, Kind kind);

// The run whose results a query reads now: a continuous measurement goes on producing
// one run per run duration after its first.
uint64_t currentRun(const Measurement &m, const Application &app);

std::string mainStateWord(MainState state);
// "<main>,<sync>,<resource>" as FETC...:STAT:ALL? answers.
std::string stateList(const Measurement &m, const Application &app);

} // namespace zarnemu::measurement
