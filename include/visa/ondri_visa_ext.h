/* Extensions of the built-in VISA library (libondri_visa) beyond the standard interface.
 * Another VISA library answers them with VI_ERROR_NSUP_ATTR. */
#ifndef ONDRI_VISA_EXT_H
#define ONDRI_VISA_EXT_H

#include "visa.h"

/* The traffic trace of one instrument session, set with viSetAttribute: the value is a
 * pointer to a NUL-terminated text, read during the call only, that names the trace's
 * destination: "stderr" (or "-") for standard error, "off" (or "0", or an empty text) to stop
 * tracing the session, anything else a file that the lines are appended to. A file that
 * cannot be opened fails with VI_ERROR_FILE_ACCESS and leaves the trace as it was.
 * The whole process is traced from its start when the environment variable
 * ONDRI_VISA_TRACE names a destination in the same form. */
#define ONDRI_VISA_ATTR_TRACE (0x3FFFC001UL)

/* Why the calling thread's last viOpen failed, in words, read with viGetAttribute from a
 * resource manager session into a buffer of 256 bytes: the part of the resource name that is
 * wrong ("'5025x' is no port number (1 to 65535)"), a transport this library does not have,
 * or the host, port and the system's reason ("nothing answers at 192.0.2.20 port 5025
 * (Connection refused)"). Empty after a successful open. */
#define ONDRI_VISA_ATTR_OPEN_FAILURE (0xBFFFC002UL)

/* Read-ahead of query replies on a VXI-11 session (TCPIP INSTR over VXI-11 only; any other
 * session answers VI_ERROR_NSUP_ATTR), a ViBoolean, read-write, VI_FALSE by default; a
 * session opened while the environment variable ONDRI_VISA_VXI11_READ_AHEAD is "1" starts
 * with VI_TRUE. When on, a viWrite with END whose message ends with a query (its last byte
 * that is no white space, outside quoted strings and blocks, is '?') sends the device_read
 * of the reply together with its device_write: a query costs one round trip instead of two.
 * viWrite still returns the write's own status. The next viRead takes the reply as an
 * ordinary read would, with END, the termination character, the count and time-outs as
 * usual. What the device sees changes: its reply is fetched before the application reads
 * it, so a status byte polled in between shows no message available (MAV), and any other
 * call first ends the read (device_abort when the reply has not come). A new write or
 * viClear drops a reply fetched but not read, as a device drops an unread reply on new
 * input; viReadSTB, viAssertTrigger and locks keep it for the next viRead. */
#define ONDRI_VISA_ATTR_VXI11_READ_AHEAD (0x3FFFC003UL)

/* The environment variable that traces every session of the process. */
#define ONDRI_VISA_TRACE_ENV "ONDRI_VISA_TRACE"

/* The environment variable that turns read-ahead on for VXI-11 sessions opened later. */
#define ONDRI_VISA_VXI11_READ_AHEAD_ENV "ONDRI_VISA_VXI11_READ_AHEAD"

#endif
