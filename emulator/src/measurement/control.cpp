/*
 * Runs a measurement as state changes plus one delayed callback per start. A start marks it
 * running and schedules the end of its first run; the callback then records the results, unless
 * the generation counter has moved on. Later runs of a continuous measurement are not scheduled:
 * they are derived from the clock on demand, and a stop adds them to the stored count.
 */
#include "measurement/control.h"

namespace zarnemu::measurement {

namespace {
bool continuousRepetition(const Instance &instance) {
    return instance.settings.number("repetition") == 1;
}

// Runs completed after the first one of a continuous measurement.
uint64_t laterRuns(const Measurement &m, const Application &app) {
    if (!m.continuous || m.main != MainState::Running || !m.hasResults) return 0;
    // Only whole durations count: 35 s after the first result, with runs of 10 s, gives 3.
    auto elapsed = Clock::now() - m.firstResult;
    return static_cast<uint64_t>(elapsed / app.runDuration);
}
} // namespace

void startMeasurement(Instrument &instrument, Application &app, int instance, Kind kind,
                      bool singleShot) {
    Instance &inst = app.instance(instance);
    Measurement &m = inst.measurement(kind);
    // Makes the callback of a run still pending return without effect.
    m.generation++;
    m.main = MainState::Running;
    m.hasResults = false;
    m.continuous = kind == Kind::MultiEval && !singleShot && continuousRepetition(inst);
    m.started = Clock::now();
    uint64_t generation = m.generation;
    Application *application = &app; // lives as long as the instrument
    instrument.startOperation(app.runDuration, [application, instance, kind, generation]() {
        Measurement &done = application->instance(instance).measurement(kind);
        if (done.generation != generation) return; // stopped, aborted or restarted meanwhile
        done.runs++;
        done.hasResults = true;
        done.firstResult = Clock::now();
        if (!done.continuous) done.main = MainState::Ready;
    });
}

void stopMeasurement(Application &app, int instance, Kind kind) {
    Measurement &m = app.instance(instance).measurement(kind);
    // A measurement that is off stays off instead of turning to RDY.
    if (m.main != MainState::Running) return;
    // Has to precede the state change, since laterRuns gives 0 once the measurement is not
    // running.
    m.runs += laterRuns(m, app);
    m.generation++;
    m.main = MainState::Ready;
}

void abortMeasurement(Application &app, int instance, Kind kind) {
    Measurement &m = app.instance(instance).measurement(kind);
    m.generation++;
    m.main = MainState::Off;
    m.hasResults = false;
}

uint64_t currentRun(const Measurement &m, const Application &app) {
    return m.runs + laterRuns(m, app);
}

std::string mainStateWord(MainState state) {
    switch (state) {
    case MainState::Off:
        return "OFF";
    case MainState::Ready:
        return "RDY";
    case MainState::Running:
        return "RUN";
    }
    return "OFF";
}

std::string stateList(const Measurement &m, const Application &app) {
    std::string out = mainStateWord(m.main);
    if (m.main != MainState::Running) return out + ",INV,INV";
    // The first fifth of a run is spent adjusting and waiting for the analyzer.
    bool adjusting = !m.hasResults && Clock::now() - m.started < app.runDuration / 5;
    // With runs of 10 s, the first 2 s answer PEND,QUE.
    return out + (adjusting ? ",PEND,QUE" : ",ADJ,ACT");
}

} // namespace zarnemu::measurement
