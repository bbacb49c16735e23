// Matching a call against the next programmed step.
#ifndef ONDRI_TESTS_SCRIPTED_STEP_CALLS_H
#define ONDRI_TESTS_SCRIPTED_STEP_CALLS_H

#include <algorithm>
#include <initializer_list>
#include <string>

#include "state.h"

namespace scripted {

// The next step when it is of one of these kinds, else nullptr.
inline Step *nextStep(Script::State &state, std::initializer_list<StepKind> kinds) {
    if (state.steps.empty()) return nullptr;
    Step &step = state.steps.front();
    return std::find(kinds.begin(), kinds.end(), step.kind) != kinds.end() ? &step : nullptr;
}

// A call on an instrument session answered by one step of the given kind: records the line,
// lets deliver() fill the call's outputs from the step, consumes it and returns its status.
template <class Deliver>
ViStatus singleStep(Script::State &state, const std::string &line, ViSession vi, StepKind kind,
                    Deliver &&deliver) {
    state.record(line);
    if (state.findInstrument(vi) == nullptr) return VI_ERROR_INV_OBJECT;
    const Step *step = nextStep(state, {kind});
    if (step == nullptr) return unexpected(state, line);
    deliver(*step);
    const ViStatus status = step->status;
    state.steps.pop_front();
    return status;
}

} // namespace scripted

#endif
