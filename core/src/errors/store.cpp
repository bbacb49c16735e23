// The error information store: one set per session, mirrored into the session's error
// attributes, and one session-less set for the whole process.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "attrstore/internal.h"
#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

// Process-wide; guarded so that threads whose calls fail at the same time never tear it.
struct SessionlessError {
    std::mutex lock;
    ViStatus primary = 0;
    ViStatus secondary = 0;
    char elaboration[KV_ELABORATION_SIZE] = {};
};

// The set is created on first use, and the language makes that creation happen once even when
// several threads arrive together.
SessionlessError &sessionless() {
    static SessionlessError set;
    return set;
}

void copyText(char *dst, size_t size, const char *src) {
    // The text goes through "%s" so that percent signs in it are not read as format directives.
    // Longer text is cut and still terminated.
    std::snprintf(dst, size, "%s", src ? src : "");
}

// The error attributes follow the error set as far as they can: the error store has no one to
// report a failure of its own mirror to (only a growth of the elaboration buffer can fail).
void mirrorIntoAttributes(KvSession *session) {
    // An attribute that the lookup does not find is skipped; the session's own fields stay the
    // source of the values.
    if (KvAttrProperties *a = KvCoreInt_LookupAttribute(session, KV_ATTR_PRIMARY_ERROR))
        (void)KvCoreInt_StoreInt32Value(a, session->primaryError);
    if (KvAttrProperties *a = KvCoreInt_LookupAttribute(session, KV_ATTR_SECONDARY_ERROR))
        (void)KvCoreInt_StoreInt32Value(a, session->secondaryError);
    if (KvAttrProperties *a = KvCoreInt_LookupAttribute(session, KV_ATTR_ERROR_ELABORATION))
        (void)KvCoreInt_StoreStringValue(a, session->errorElaboration);
}

// The caller must already hold `set.lock`. A std::mutex cannot be locked twice by one thread, so
// code holding it calls this and not storeSessionless.
void storeLocked(SessionlessError &set, ViStatus primary, ViStatus secondary,
                 const char *elaboration) {
    set.primary = primary;
    set.secondary = secondary;
    copyText(set.elaboration, sizeof set.elaboration, elaboration);
}

void storeSessionless(ViStatus primary, ViStatus secondary, const char *elaboration) {
    SessionlessError &set = sessionless();
    std::lock_guard<std::mutex> guard(set.lock);
    storeLocked(set, primary, secondary, elaboration);
}

// Formats into at most `size` bytes (the elaboration size when `size` is 0 or larger) and
// records the text.
ViStatus recordFormatted(ViSession io, ViBoolean overwrite, ViStatus primary, ViStatus secondary,
                         size_t size, const char *format, va_list args) {
    char text[KV_ELABORATION_SIZE];
    // A size of 255 leaves 254 characters and the terminator; 0 selects the full buffer.
    if (size == 0 || size > sizeof text) size = sizeof text;
    std::vsnprintf(text, size, format, args);
    return KvCore_SetErrorInfo(io, overwrite, primary, secondary, text);
}

} // namespace

ViStatus KvCore_SetErrorInfo(ViSession io, ViBoolean overwrite, ViStatus primary,
                             ViStatus secondary, ViConstString elaboration) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS) {
        // Without overwrite only an error can be stored, and only over a success or a warning. A
        // recorded -5 survives a new -7, and a recorded warning survives another warning, but
        // gives way to -7. A dropped status still returns VI_SUCCESS.
        bool keepEarlier = session->primaryError < 0 || primary >= 0;
        if (!overwrite && keepEarlier) return VI_SUCCESS;
        session->primaryError = primary;
        session->secondaryError = secondary;
        copyText(session->errorElaboration, sizeof session->errorElaboration, elaboration);
        mirrorIntoAttributes(session);
        // The session-less set follows along, so it also shows errors stored for a session.
        storeSessionless(primary, secondary, session->errorElaboration);
        return VI_SUCCESS;
    }
    SessionlessError &set = sessionless();
    std::lock_guard<std::mutex> guard(set.lock);
    // The same rule as for a session, turned round. The test and the store share one lock, so no
    // other thread can record an error between them.
    if (overwrite || (set.primary >= 0 && primary < 0)) {
        storeLocked(set, primary, secondary, elaboration);
        return primary;
    }
    return VI_ERROR_INV_OBJECT;
}

ViStatus KvCore_ClearErrorInfo(ViSession io) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS) {
        session->primaryError = 0;
        session->secondaryError = 0;
        session->errorElaboration[0] = '\0';
        mirrorIntoAttributes(session);
    }
    // Done for a valid session too, because storing its error also filled this set.
    storeSessionless(0, 0, "");
    return VI_SUCCESS;
}

ViStatus KvCore_GetErrorInfo(ViSession io, ViStatus *primary, ViStatus *secondary,
                             ViChar elaboration[]) {
    KvSession *session = nullptr;
    if (KvCore_GetSession(io, &session) == VI_SUCCESS) {
        if (primary) *primary = session->primaryError;
        if (secondary) *secondary = session->secondaryError;
        if (elaboration) copyText(elaboration, KV_ELABORATION_SIZE, session->errorElaboration);
    } else {
        SessionlessError &set = sessionless();
        std::lock_guard<std::mutex> guard(set.lock);
        if (primary) *primary = set.primary;
        if (secondary) *secondary = set.secondary;
        if (elaboration) copyText(elaboration, KV_ELABORATION_SIZE, set.elaboration);
    }
    // Reading consumes the error, so this has to follow the copies above. It also runs when all
    // three output pointers are null.
    KvCore_ClearErrorInfo(io);
    return VI_SUCCESS;
}

ViStatus KvCoreInt_RecordError(ViSession io, ViBoolean overwrite, ViStatus primary,
                               ViStatus secondary, size_t size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    // The result is kept in a variable so that va_end runs before the return.
    const ViStatus status = recordFormatted(io, overwrite, primary, secondary, size, format, args);
    va_end(args);
    return status;
}

void KvCoreInt_GetSessionlessError(ViStatus *primary, ViStatus *secondary,
                                   const char **elaboration) {
    std::lock_guard<std::mutex> guard(sessionless().lock);
    if (primary) *primary = sessionless().primary;
    if (secondary) *secondary = sessionless().secondary;
    if (elaboration) *elaboration = sessionless().elaboration;
}

ViStatus kverrors::fail(ViSession io, Earlier earlier, ViStatus status) {
    // The result is ignored: the caller gets its own status back even when an earlier error was
    // kept.
    KvCore_SetErrorInfo(io, earlier == Earlier::Replace, status, 0, "");
    return status;
}

ViStatus kverrors::fail(ViSession io, Earlier earlier, ViStatus status, const char *format, ...) {
    va_list args;
    va_start(args, format);
    recordFormatted(io, earlier == Earlier::Replace, status, 0, KV_ELABORATION_SIZE, format, args);
    va_end(args);
    return status;
}
