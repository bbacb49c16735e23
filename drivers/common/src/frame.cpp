// The export frame of the drivers' functions.
#include "ondri_common/frame.h"

#include <cstdio>
#include <cstring>

namespace ondri {

namespace {
// Carries an exported function from taking the session lock through parameter checks and attribute
// accesses to one final status. The steps return the frame itself, so they can be chained, and
// they share status_, halted_ and the capability path in repCap_. A failure sets halted_, which
// keeps later path and status steps from acting. The path must be built before an attribute is
// set, sent or read, because each access passes repCap_ as it stands at that moment.
constexpr ViInt32 kDirect = KV_VAL_DIRECT_USER_CALL;
}

// Both lock modes try to take the lock; Unchecked merely ignores a failure and starts with
// VI_SUCCESS. status_ reads lock_, and halted_ reads status_, so the class must declare them in
// this order.
ExportFrame::ExportFrame(ViSession io, Lock lock)
    : io_(io), lock_(io), status_(lock == Lock::Required ? lock_.status() : VI_SUCCESS),
      halted_(status_ < VI_SUCCESS) {}

// Anything but VI_SUCCESS stops the frame here, even a positive warning, and is reported with the
// parameter's position and name. Success leaves status_ alone, so an earlier warning survives a
// passed check.
void ExportFrame::elaborate(ViInt32 position, const char *name, ViStatus status) {
    if (status == VI_SUCCESS) return;
    KvCore_ElaborateParamError(io_, status, KvCore_ParamErrorCode(position), name);
    status_ = status;
    halted_ = true;
}

// Unlike elaborate, this stores a warning without halting, and a success replaces an earlier
// warning.
void ExportFrame::keep(ViStatus status) {
    status_ = status;
    if (status < VI_SUCCESS) halted_ = true;
}

ExportFrame &ExportFrame::instanceNumber(ViInt32 instance) {
    return range(2, "Instance", instance, kInstanceMin, kInstanceMax);
}

// Starts the path afresh, overwriting what was there: instance 2 gives "i2". It therefore comes
// before segment or addRepCap.
ExportFrame &ExportFrame::instance(ViInt32 instance) {
    instanceNumber(instance);
    if (!halted_) std::snprintf(repCap_, sizeof repCap_, "i%ld", static_cast<long>(instance));
    return *this;
}

ExportFrame &ExportFrame::addRepCap(const char *identifier) {
    if (halted_) return *this;
    const size_t used = std::strlen(repCap_);
    // Appends behind the existing path with a comma: "i1" and "s3" become "i1,s3". On an empty
    // path the comma is left out. The remaining size limits the write, so a path that is too long
    // is cut.
    std::snprintf(repCap_ + used, sizeof repCap_ - used, "%s%s", used > 0 ? "," : "", identifier);
    return *this;
}

ExportFrame &ExportFrame::segment(ViInt32 segment) {
    range(3, "Segment", segment, kSegmentMin, kSegmentMax);
    char identifier[16];
    // The identifier is formatted even when the range check has failed; addRepCap then discards it
    // because the frame is halted.
    std::snprintf(identifier, sizeof identifier, "s%ld", static_cast<long>(segment));
    return addRepCap(identifier);
}

ExportFrame &ExportFrame::notNull(ViInt32 position, const char *name, const void *pointer) {
    return param(position, name, [&]() -> ViStatus { return InvalidNullPointer(io_, pointer); });
}

ExportFrame &ExportFrame::range(ViInt32 position, const char *name, ViInt32 value, ViInt32 minimum,
                                ViInt32 maximum) {
    return param(position, name,
                 [&]() -> ViStatus { return InvalidViInt32Range(io_, value, minimum, maximum); });
}

ExportFrame &ExportFrame::range(ViInt32 position, const char *name, ViReal64 value,
                                ViReal64 minimum, ViReal64 maximum) {
    return param(position, name,
                 [&]() -> ViStatus { return InvalidViReal64Range(io_, value, minimum, maximum); });
}

ExportFrame &ExportFrame::rangeMin(ViInt32 position, const char *name, ViInt32 value,
                                   ViInt32 minimum) {
    return param(position, name,
                 [&]() -> ViStatus { return InvalidViInt32RangeMin(io_, value, minimum); });
}

ExportFrame &ExportFrame::stringLength(ViInt32 position, const char *name, ViConstString text,
                                       ViInt32 minimum, ViInt32 maximum) {
    return param(position, name,
                 [&]() -> ViStatus { return InvalidStringLength(io_, text, minimum, maximum); });
}

// Common route of the set, send and get overloads: the path goes in after the session, followed by
// the remaining arguments in the order the core function expects.
template <typename Access, typename... Args>
ExportFrame &ExportFrame::attribute(ViInt32 position, const char *name, Access access,
                                    Args... args) {
    return param(position, name, [&] {
        // The frame normally holds the session lock already, so this relies on a lock that the
        // same thread can take again.
        KvSessionLock nested(io_);
        return access(io_, repCap_, args...);
    });
}

ExportFrame &ExportFrame::set(ViInt32 position, const char *name, ViAttr id, ViInt32 value) {
    return attribute(position, name, KvCore_SetAttributeViInt32, id, kDirect, value);
}

ExportFrame &ExportFrame::set(ViInt32 position, const char *name, ViAttr id, ViInt64 value) {
    return attribute(position, name, KvCore_SetAttributeViInt64, id, kDirect, value);
}

ExportFrame &ExportFrame::set(ViInt32 position, const char *name, ViAttr id, ViReal64 value) {
    return attribute(position, name, KvCore_SetAttributeViReal64, id, kDirect, value);
}

ExportFrame &ExportFrame::set(ViInt32 position, const char *name, ViAttr id, ViBoolean value) {
    return attribute(position, name, KvCore_SetAttributeViBoolean, id, kDirect, value);
}

ExportFrame &ExportFrame::set(ViInt32 position, const char *name, ViAttr id, ViConstString value) {
    return attribute(position, name, KvCore_SetAttributeViString, id, kDirect, value);
}

// An event carries no value, so the untyped setter is called with the type KV_VAL_EVENT and a null
// value pointer.
ExportFrame &ExportFrame::send(ViInt32 position, const char *name, ViAttr id) {
    return attribute(position, name, KvCoreInt_SetAttribute, id, kDirect, KV_VAL_EVENT,
                     static_cast<void *>(nullptr));
}

ExportFrame &ExportFrame::get(ViInt32 position, const char *name, ViAttr id, ViInt32 *value) {
    return attribute(position, name, KvCore_GetAttributeViInt32, id, kDirect, value);
}

ExportFrame &ExportFrame::get(ViInt32 position, const char *name, ViAttr id, ViInt64 *value) {
    return attribute(position, name, KvCore_GetAttributeViInt64, id, kDirect, value);
}

ExportFrame &ExportFrame::get(ViInt32 position, const char *name, ViAttr id, ViReal64 *value) {
    return attribute(position, name, KvCore_GetAttributeViReal64, id, kDirect, value);
}

ExportFrame &ExportFrame::get(ViInt32 position, const char *name, ViAttr id, ViBoolean *value) {
    return attribute(position, name, KvCore_GetAttributeViBoolean, id, kDirect, value);
}

ExportFrame &ExportFrame::get(ViInt32 position, const char *name, ViAttr id, ViInt32 bufferSize,
                              ViChar value[]) {
    return attribute(position, name, KvCore_GetAttributeViString, id, kDirect, bufferSize, value);
}

ExportFrame &ExportFrame::checkStatus() {
    // A halted frame skips the check, so the first error is not replaced by the result of a later
    // one.
    if (!halted_) keep(KvCore_CheckStatus(io_));
    return *this;
}

} // namespace ondri
