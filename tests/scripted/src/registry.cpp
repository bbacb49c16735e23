/*
 * Holds the mutex and the active-script pointer as function-local statics shared by all callers.
 */
#include "registry.h"

namespace scripted {

std::mutex &registryMutex() {
    static std::mutex mutex;
    return mutex;
}

Script::State *&activeState() {
    static Script::State *state = nullptr;
    return state;
}

} // namespace scripted
