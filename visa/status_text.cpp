// The one table of VISA status names and descriptions, shared by viStatusDesc of the built-in
// library and of the scripted test VISA.
#include "ondri_visa/status_text.h"

#include <cstdio>
#include <iterator>

namespace {

// Turns a VISA status code into one line of readable text by looking it up in a constant table.
// Each table row is built by a macro that takes the name from the same token as the code.
// ondriVisaDescribeStatus has findStatusText scan the rows, then formats either the row found or a
// hexadecimal fallback into the caller's buffer. No state is kept between calls: the table is
// read-only, and the caller's buffer is the one thing written.
struct StatusText {
    // The lookup key, compared for exact equality, so no masking or range of codes is matched.
    ViStatus code;
    // The constant's own spelling, such as "VI_ERROR_TMO". Like the text, it points to a string
    // literal, which lives as long as the program, so nothing has to free it.
    const char *name;
    // The sentence without the name in front. The name and the ": " separator are added when the
    // line is formatted, so a row must not carry them itself.
    const char *text;
};

// Expands the code once as a value and once through # as text, so a name cannot drift from its
// constant. ONDRI_STATUS(VI_ERROR_IO, "...") gives { VI_ERROR_IO, "VI_ERROR_IO", "..." }. The #
// operator takes its argument unexpanded, which keeps the name even where the constant is itself a
// macro. Passing the code on through a second macro would expand it first, and the name would
// become the macro's replacement text.
#define ONDRI_STATUS(code, text)                                                                   \
    { code, #code, text }

// The array's length follows from its rows, so adding a status takes one new row and no count to
// update. Each code should appear once, because the search stops at the first match and a second
// row for the same code would never be reached. With distinct codes the order has no effect on
// results. Adjacent literals in a row are joined by the compiler, so every piece but the last
// needs its trailing space, or two words run together.
constexpr StatusText kStatusTexts[] = {
    ONDRI_STATUS(VI_SUCCESS, "Operation completed successfully."),
    ONDRI_STATUS(VI_SUCCESS_EVENT_EN,
                 "Specified event is already enabled for at least one of the specified "
                 "mechanisms."),
    ONDRI_STATUS(VI_SUCCESS_EVENT_DIS,
                 "Specified event is already disabled for at least one of the specified "
                 "mechanisms."),
    ONDRI_STATUS(VI_SUCCESS_QUEUE_EMPTY,
                 "Operation completed successfully, but queue was already empty."),
    ONDRI_STATUS(VI_SUCCESS_TERM_CHAR, "The specified termination character was read."),
    ONDRI_STATUS(VI_SUCCESS_MAX_CNT, "The number of bytes read is equal to the input count."),
    ONDRI_STATUS(VI_SUCCESS_DEV_NPRESENT,
                 "Session opened successfully, but the device at the specified address is not "
                 "responding."),
    ONDRI_STATUS(VI_SUCCESS_TRIG_MAPPED, "The path from trigSrc to trigDest is already mapped."),
    ONDRI_STATUS(VI_SUCCESS_QUEUE_NEMPTY,
                 "Wait terminated successfully on receipt of an event notification. There is "
                 "still at least one more event occurrence of the requested type(s) available "
                 "for this session."),
    ONDRI_STATUS(VI_SUCCESS_NCHAIN,
                 "Event handled successfully. Do not invoke any other handlers on this session "
                 "for this event."),
    ONDRI_STATUS(VI_SUCCESS_NESTED_SHARED,
                 "Operation completed successfully, and this session has nested shared locks."),
    ONDRI_STATUS(VI_SUCCESS_NESTED_EXCLUSIVE,
                 "Operation completed successfully, and this session has nested exclusive "
                 "locks."),
    ONDRI_STATUS(VI_SUCCESS_SYNC,
                 "Asynchronous operation request was actually performed synchronously."),
    ONDRI_STATUS(VI_WARN_QUEUE_OVERFLOW,
                 "The event returned is valid. One or more events that occurred have not been "
                 "raised because there was no room available on the queue."),
    ONDRI_STATUS(VI_WARN_CONFIG_NLOADED,
                 "The specified configuration either does not exist or could not be loaded; "
                 "using VISA-specified defaults."),
    ONDRI_STATUS(VI_WARN_NULL_OBJECT, "The specified object reference is uninitialized."),
    ONDRI_STATUS(VI_WARN_NSUP_ATTR_STATE,
                 "Although the specified state of the attribute is valid, it is not supported "
                 "by this resource implementation."),
    ONDRI_STATUS(VI_WARN_UNKNOWN_STATUS,
                 "The status code passed to the operation could not be interpreted."),
    ONDRI_STATUS(VI_WARN_NSUP_BUF, "The specified buffer is not supported."),
    ONDRI_STATUS(VI_WARN_EXT_FUNC_NIMPL,
                 "The operation succeeded, but a lower level driver did not implement the "
                 "extended functionality."),
    ONDRI_STATUS(VI_ERROR_SYSTEM_ERROR, "Unknown system error (miscellaneous error)."),
    ONDRI_STATUS(VI_ERROR_INV_OBJECT, "The given session or object reference is invalid."),
    ONDRI_STATUS(VI_ERROR_RSRC_LOCKED,
                 "Specified type of lock cannot be obtained or specified operation cannot be "
                 "performed, because the resource is locked."),
    ONDRI_STATUS(VI_ERROR_INV_EXPR, "Invalid expression specified for search."),
    ONDRI_STATUS(VI_ERROR_RSRC_NFOUND,
                 "Insufficient location information or the device or resource is not present "
                 "in the system."),
    ONDRI_STATUS(VI_ERROR_INV_RSRC_NAME, "Invalid resource reference specified. Parsing error."),
    ONDRI_STATUS(VI_ERROR_INV_ACC_MODE, "Invalid access mode."),
    ONDRI_STATUS(VI_ERROR_TMO, "Timeout expired before operation completed."),
    ONDRI_STATUS(VI_ERROR_CLOSING_FAILED,
                 "Unable to deallocate the previously allocated data structures corresponding "
                 "to this session or object reference."),
    ONDRI_STATUS(VI_ERROR_INV_DEGREE, "Specified degree is invalid."),
    ONDRI_STATUS(VI_ERROR_INV_JOB_ID, "Specified job identifier is invalid."),
    ONDRI_STATUS(VI_ERROR_NSUP_ATTR,
                 "The specified attribute is not defined or supported by the referenced "
                 "session, event, or find list."),
    ONDRI_STATUS(VI_ERROR_NSUP_ATTR_STATE,
                 "The specified state of the attribute is not valid, or is not supported as "
                 "defined by the session, event, or find list."),
    ONDRI_STATUS(VI_ERROR_ATTR_READONLY, "The specified attribute is read-only."),
    ONDRI_STATUS(VI_ERROR_INV_LOCK_TYPE,
                 "The specified type of lock is not supported by this resource."),
    ONDRI_STATUS(VI_ERROR_INV_ACCESS_KEY,
                 "The access key to the resource associated with this session is invalid."),
    ONDRI_STATUS(VI_ERROR_INV_EVENT, "Specified event type is not supported by the resource."),
    ONDRI_STATUS(VI_ERROR_INV_MECH, "Invalid mechanism specified."),
    ONDRI_STATUS(VI_ERROR_HNDLR_NINSTALLED,
                 "A handler is not currently installed for the specified event."),
    ONDRI_STATUS(VI_ERROR_INV_HNDLR_REF, "The given handler reference is invalid."),
    ONDRI_STATUS(VI_ERROR_INV_CONTEXT, "Specified event context is invalid."),
    ONDRI_STATUS(VI_ERROR_QUEUE_OVERFLOW,
                 "The event queue for the specified type has overflowed (usually due to "
                 "previous events not having been closed)."),
    ONDRI_STATUS(VI_ERROR_NENABLED,
                 "The session must be enabled for events of the specified type in order to "
                 "receive them."),
    ONDRI_STATUS(VI_ERROR_ABORT, "The operation was aborted."),
    ONDRI_STATUS(VI_ERROR_RAW_WR_PROT_VIOL,
                 "Violation of raw write protocol occurred during transfer."),
    ONDRI_STATUS(VI_ERROR_RAW_RD_PROT_VIOL,
                 "Violation of raw read protocol occurred during transfer."),
    ONDRI_STATUS(VI_ERROR_OUTP_PROT_VIOL,
                 "Device reported an output protocol error during transfer."),
    ONDRI_STATUS(VI_ERROR_INP_PROT_VIOL,
                 "Device reported an input protocol error during transfer."),
    ONDRI_STATUS(VI_ERROR_BERR, "Bus error occurred during transfer."),
    ONDRI_STATUS(VI_ERROR_IN_PROGRESS,
                 "Unable to queue the asynchronous operation because there is already an "
                 "operation in progress."),
    ONDRI_STATUS(VI_ERROR_INV_SETUP,
                 "Unable to start operation because setup is invalid (due to attributes being "
                 "set to an inconsistent state)."),
    ONDRI_STATUS(VI_ERROR_QUEUE_ERROR, "Unable to queue asynchronous operation."),
    ONDRI_STATUS(VI_ERROR_ALLOC,
                 "Insufficient system resources to perform necessary memory allocation."),
    ONDRI_STATUS(VI_ERROR_INV_MASK, "Invalid buffer mask specified."),
    ONDRI_STATUS(VI_ERROR_IO, "Could not perform operation because of I/O error."),
    ONDRI_STATUS(VI_ERROR_INV_FMT, "A format specifier in the format string is invalid."),
    ONDRI_STATUS(VI_ERROR_NSUP_FMT, "A format specifier in the format string is not supported."),
    ONDRI_STATUS(VI_ERROR_LINE_IN_USE, "The specified trigger line is currently in use."),
    ONDRI_STATUS(VI_ERROR_LINE_NRESERVED,
                 "An attempt was made to use a trigger line that was not reserved."),
    ONDRI_STATUS(VI_ERROR_NSUP_MODE,
                 "The specified mode is not supported by this VISA implementation."),
    ONDRI_STATUS(VI_ERROR_SRQ_NOCCURRED, "Service request has not been received for the session."),
    ONDRI_STATUS(VI_ERROR_INV_SPACE, "Invalid address space specified."),
    ONDRI_STATUS(VI_ERROR_INV_OFFSET, "Invalid offset specified."),
    ONDRI_STATUS(VI_ERROR_INV_WIDTH, "Invalid source or destination width specified."),
    ONDRI_STATUS(VI_ERROR_NSUP_OFFSET, "Specified offset is not accessible from this hardware."),
    ONDRI_STATUS(VI_ERROR_NSUP_VAR_WIDTH,
                 "Cannot support source and destination widths that are different."),
    ONDRI_STATUS(VI_ERROR_WINDOW_NMAPPED, "The specified session is not currently mapped."),
    ONDRI_STATUS(VI_ERROR_RESP_PENDING,
                 "A previous response is still pending, causing a multiple query error."),
    ONDRI_STATUS(VI_ERROR_NLISTENERS,
                 "No listeners condition is detected (both NRFD and NDAC are deasserted)."),
    ONDRI_STATUS(VI_ERROR_NCIC,
                 "The interface associated with this session is not currently the controller "
                 "in charge."),
    ONDRI_STATUS(VI_ERROR_NSYS_CNTLR,
                 "The interface associated with this session is not the system controller."),
    ONDRI_STATUS(VI_ERROR_NSUP_OPER,
                 "The given session or object reference does not support this operation."),
    ONDRI_STATUS(VI_ERROR_INTR_PENDING, "An interrupt is still pending from a previous call."),
    ONDRI_STATUS(VI_ERROR_ASRL_PARITY, "A parity error occurred during transfer."),
    ONDRI_STATUS(VI_ERROR_ASRL_FRAMING, "A framing error occurred during transfer."),
    ONDRI_STATUS(VI_ERROR_ASRL_OVERRUN,
                 "An overrun error occurred during transfer. A character was not read from the "
                 "hardware before the next character arrived."),
    ONDRI_STATUS(VI_ERROR_TRIG_NMAPPED,
                 "The path from trigSrc to trigDest is not currently mapped."),
    ONDRI_STATUS(VI_ERROR_NSUP_ALIGN_OFFSET,
                 "The specified offset is not properly aligned for the access width of the "
                 "operation."),
    ONDRI_STATUS(VI_ERROR_USER_BUF,
                 "A specified user buffer is not valid or cannot be accessed for the required "
                 "size."),
    ONDRI_STATUS(VI_ERROR_RSRC_BUSY, "The resource is valid, but VISA cannot currently access it."),
    ONDRI_STATUS(VI_ERROR_NSUP_WIDTH, "Specified width is not supported by this hardware."),
    ONDRI_STATUS(VI_ERROR_INV_PARAMETER,
                 "The value of some parameter (which parameter is not known) is invalid."),
    ONDRI_STATUS(VI_ERROR_INV_PROT, "The protocol specified is invalid."),
    ONDRI_STATUS(VI_ERROR_INV_SIZE, "Invalid size of window specified."),
    ONDRI_STATUS(VI_ERROR_WINDOW_MAPPED,
                 "The specified session currently contains a mapped window."),
    ONDRI_STATUS(VI_ERROR_NIMPL_OPER, "The given operation is not implemented."),
    ONDRI_STATUS(VI_ERROR_INV_LENGTH, "Invalid length specified."),
    ONDRI_STATUS(VI_ERROR_INV_MODE, "The specified mode is invalid."),
    ONDRI_STATUS(VI_ERROR_SESN_NLOCKED, "The current session did not have a lock on the resource."),
    ONDRI_STATUS(VI_ERROR_MEM_NSHARED, "The device does not export any memory."),
    ONDRI_STATUS(VI_ERROR_LIBRARY_NFOUND,
                 "A code library required by VISA could not be located or loaded."),
    ONDRI_STATUS(VI_ERROR_NSUP_INTR,
                 "The interface cannot generate an interrupt on the requested level or with "
                 "the requested statusID value."),
    ONDRI_STATUS(VI_ERROR_INV_LINE, "The value specified by the line parameter is invalid."),
    ONDRI_STATUS(VI_ERROR_FILE_ACCESS,
                 "An error occurred while trying to open the specified file. Possible reasons "
                 "include an invalid path or lack of access rights."),
    ONDRI_STATUS(VI_ERROR_FILE_IO, "An error occurred while performing I/O on the specified file."),
    ONDRI_STATUS(VI_ERROR_NSUP_LINE,
                 "One of the specified lines (trigSrc or trigDest) is not supported by this "
                 "VISA implementation, or the combination of lines is not a valid mapping."),
    ONDRI_STATUS(VI_ERROR_NSUP_MECH,
                 "The specified mechanism is not supported for the given event type."),
    ONDRI_STATUS(VI_ERROR_INTF_NUM_NCONFIG,
                 "The interface type is valid but the specified interface number is not "
                 "configured."),
    ONDRI_STATUS(VI_ERROR_CONN_LOST, "The connection for the given session has been lost."),
    ONDRI_STATUS(VI_ERROR_MACHINE_NAVAIL,
                 "The remote machine does not exist or is not accepting any connections."),
    ONDRI_STATUS(VI_ERROR_NPERMISSION, "Access to the remote machine is denied."),
};

#undef ONDRI_STATUS

// Compares the rows one after another. The pointer returned refers to the table itself, so it
// stays valid for the whole run and the caller does not own it.
const StatusText *findStatusText(ViStatus status) {
    // The loop variable has to be a reference: its address is returned below, and the address of a
    // by-value copy would dangle as soon as the loop ended.
    for (const StatusText &entry : kStatusTexts) {
        if (entry.code == status) return &entry;
    }
    // Null is how an unlisted code is reported, so a caller has to test the result before using
    // name or text.
    return nullptr;
}

} // namespace

// The return value tells how the lookup went, not what the described status means: asking about
// VI_ERROR_TMO returns VI_SUCCESS, with the time-out's description in desc. C linkage keeps the
// symbol name unmangled, so C code can link to it as well. The 256 in the parameter documents what
// the caller must provide, but the compiler treats desc as a plain pointer and does not enforce
// it.
extern "C" ViStatus ondriVisaDescribeStatus(ViStatus status, ViChar desc[256]) {
    // Checked before the lookup because both paths below write to desc. With a null buffer nothing
    // is written, whether or not the status is known.
    if (desc == nullptr) return VI_ERROR_INV_PARAMETER;
    // Has to be spelled out, since sizeof(desc) would give the size of a pointer here. It must
    // stay equal to the array size in the signature: a larger value would let snprintf write past
    // a caller's buffer.
    constexpr std::size_t kDescSize = 256;
    if (const StatusText *entry = findStatusText(status)) {
        // For VI_ERROR_TMO this writes "VI_ERROR_TMO: Timeout expired before operation completed."
        // The longest line the table yields, for VI_SUCCESS_QUEUE_NEMPTY, stays under 200
        // characters, so present rows fit whole. A longer one would be cut at 255 characters and
        // still be terminated, with VI_SUCCESS returned all the same.
        std::snprintf(desc, kDescSize, "%s: %s", entry->name, entry->text);
        return VI_SUCCESS;
    }
    // The buffer is filled for an unlisted code too, so a caller can show desc without looking at
    // the return value first. The cast gives %X the unsigned int it expects whatever integer type
    // ViStatus is, and turns a negative status into its bit pattern: -1 is written as 0xFFFFFFFF.
    // Smaller values are padded with zeros to eight digits.
    std::snprintf(desc, kDescSize, "Unknown status value 0x%08X.", static_cast<unsigned>(status));
    // A warning rather than an error, so a caller that tests only for negative statuses goes on
    // and uses the fallback text. This code has a row of its own, so describing it in turn
    // succeeds.
    return VI_WARN_UNKNOWN_STATUS;
}
