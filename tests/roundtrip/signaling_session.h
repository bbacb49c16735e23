// The signaling driver's functions for the shared emulator session (emulator_session.h),
// and helpers of the signaling round trips.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "emulator_session.h"
#include "ondris.h"

namespace roundtrip {

struct SignalingDriver {
    static constexpr auto initWithOptions = ondris_InitWithOptions;
    static constexpr auto close = ondris_close;
    static constexpr auto getError = ondris_GetError;
    static constexpr auto errorQuery = ondris_error_query;
    static constexpr auto setInt32 = ondris_SetAttributeViInt32;
    static constexpr auto getInt32 = ondris_GetAttributeViInt32;
    static constexpr auto setReal64 = ondris_SetAttributeViReal64;
    static constexpr auto getReal64 = ondris_GetAttributeViReal64;
    static constexpr auto setBoolean = ondris_SetAttributeViBoolean;
    static constexpr auto getBoolean = ondris_GetAttributeViBoolean;
    static constexpr auto setString = ondris_SetAttributeViString;
    static constexpr auto getString = ondris_GetAttributeViString;
    static constexpr bool kInt64 = false; // the Int64 records have no exported access
};
using SignalingSession = DriverSession<SignalingDriver>;

// Reads `read` until it gives `wanted` (at most five seconds); returns the last value read,
// -2 when a read failed.
inline ViInt32 awaitValue(const std::function<ViStatus(ViInt32 *)> &read, ViInt32 wanted) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    ViInt32 value = -2;
    while (true) {
        if (read(&value) < VI_SUCCESS) return -2;
        if (value == wanted || std::chrono::steady_clock::now() >= deadline) return value;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

} // namespace roundtrip
