// The frame of an exported driver function: the session lock for the whole call, the
// instance check, parameter steps that are elaborated with their position and display name,
// attribute accesses under their own nested lock, the composed work of the function, the
// closing status check, and the unlock on every path.
//
//   return ondri::ExportFrame(instrumentHandle)
//       .instance(instance)
//       .set(3, "Expected Nominal Power", 1150003, expectedNominalPower)
//       .set(4, "User Margin", 1150004, userMargin)
//       .checkStatus()
//       .result();
//
// Once a step has failed, every later step is skipped and result() returns that failure.
#pragma once

#include <utility>

#include "kvcore/kvcore.h"

namespace ondri {

class ExportFrame {
public:
    // How the frame treats the status of its session lock.
    enum class Lock {
        Required,  // an unknown handle ends the call with the lock's status
        Unchecked, // the call goes on (functions that also serve an unknown handle)
    };

    // Takes the session lock.
    explicit ExportFrame(ViSession io, Lock lock = Lock::Required);
    ExportFrame(const ExportFrame &) = delete;
    ExportFrame &operator=(const ExportFrame &) = delete;

    ViSession io() const { return io_; }
    bool failed() const { return halted_; }
    ViStatus result() const { return status_; }
    // The repeated-capability name of this call: "i<instance>" after instance(), else "".
    const char *repCap() const { return repCap_; }

    // The instance check of parameter 2: 1..16 while range checking is on; forms "i%ld".
    ExportFrame &instance(ViInt32 instance);
    // The same check for functions that insert the number into their own command.
    ExportFrame &instanceNumber(ViInt32 instance);
    // Adds an identifier to this call's repeated-capability name: "i1" becomes "i1,s5" or
    // "i1,resPVT", so that the attribute's other placeholders are filled.
    ExportFrame &addRepCap(const char *identifier);
    // The segment of a list-mode function (parameter 3, 1..48 while range checking is on),
    // added to the repeated-capability name as "s<segment>".
    ExportFrame &segment(ViInt32 segment);

    // A parameter step: any non-zero status (warnings included) is elaborated with the
    // parameter's position and display name and ends the call.
    template <typename Step> ExportFrame &param(ViInt32 position, const char *name, Step &&step) {
        if (!halted_) elaborate(position, name, std::forward<Step>(step)());
        return *this;
    }
    ExportFrame &notNull(ViInt32 position, const char *name, const void *pointer);
    ExportFrame &range(ViInt32 position, const char *name, ViInt32 value, ViInt32 minimum,
                       ViInt32 maximum);
    ExportFrame &rangeMin(ViInt32 position, const char *name, ViInt32 value, ViInt32 minimum);
    ExportFrame &range(ViInt32 position, const char *name, ViReal64 value, ViReal64 minimum,
                       ViReal64 maximum);
    ExportFrame &stringLength(ViInt32 position, const char *name, ViConstString text,
                              ViInt32 minimum, ViInt32 maximum);

    // Attribute accesses of a parameter, with the direct-user-call flag and this call's
    // repeated-capability name, each under its own nested session lock.
    ExportFrame &set(ViInt32 position, const char *name, ViAttr id, ViInt32 value);
    ExportFrame &set(ViInt32 position, const char *name, ViAttr id, ViInt64 value);
    ExportFrame &set(ViInt32 position, const char *name, ViAttr id, ViReal64 value);
    ExportFrame &set(ViInt32 position, const char *name, ViAttr id, ViBoolean value);
    ExportFrame &set(ViInt32 position, const char *name, ViAttr id, ViConstString value);
    // An event attribute (no value).
    ExportFrame &send(ViInt32 position, const char *name, ViAttr id);
    ExportFrame &get(ViInt32 position, const char *name, ViAttr id, ViInt32 *value);
    ExportFrame &get(ViInt32 position, const char *name, ViAttr id, ViInt64 *value);
    ExportFrame &get(ViInt32 position, const char *name, ViAttr id, ViReal64 *value);
    ExportFrame &get(ViInt32 position, const char *name, ViAttr id, ViBoolean *value);
    ExportFrame &get(ViInt32 position, const char *name, ViAttr id, ViInt32 bufferSize,
                     ViChar value[]);

    // The function's own work (composed commands, core operations): its status is kept
    // without a parameter elaboration; a negative status ends the call, a warning is kept.
    template <typename Work> ExportFrame &run(Work &&work) {
        if (!halted_) keep(std::forward<Work>(work)());
        return *this;
    }

    // The closing status check; its status becomes the call's result.
    ExportFrame &checkStatus();

private:
    void elaborate(ViInt32 position, const char *name, ViStatus status);
    void keep(ViStatus status);
    // One attribute operation of the core, called with (io, repCap, args...).
    template <typename Access, typename... Args>
    ExportFrame &attribute(ViInt32 position, const char *name, Access access, Args... args);

    ViSession io_;
    KvSessionLock lock_;
    ViStatus status_;
    bool halted_;
    char repCap_[128] = {};
};

// The display names and ranges that many functions share.
inline constexpr ViInt32 kInstanceMin = 1;
inline constexpr ViInt32 kInstanceMax = 16;
inline constexpr ViInt32 kSegmentMin = 1;
inline constexpr ViInt32 kSegmentMax = 48;

} // namespace ondri
