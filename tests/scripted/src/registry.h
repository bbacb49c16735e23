// The process's active script and the one mutex that serialises the scripted instrument.
#ifndef ONDRI_TESTS_SCRIPTED_REGISTRY_H
#define ONDRI_TESTS_SCRIPTED_REGISTRY_H

#include <gtest/gtest.h>

#include <mutex>

#include "state.h"

namespace scripted {

std::mutex &registryMutex();
Script::State *&activeState(); // guarded by registryMutex()

// Runs body(state) on the active script under the mutex; without one the running test fails
// and the call returns VI_ERROR_SYSTEM_ERROR.
template <class Body> ViStatus withActiveScript(const char *function, Body &&body) {
    std::lock_guard<std::mutex> lock(registryMutex());
    Script::State *state = activeState();
    if (state == nullptr) {
        ADD_FAILURE() << function << " called without an active scripted::Script";
        return VI_ERROR_SYSTEM_ERROR;
    }
    return body(*state);
}

} // namespace scripted

#endif
