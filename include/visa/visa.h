/* ondri VISA declarations: attribute ids, events, completion and error codes, constants
 * and the vi* operations of the VISA function interface, with their standard values.
 * Written from the published VISA library standard. */
#ifndef ONDRI_VISA_H
#define ONDRI_VISA_H

#include <stdarg.h>

#include "visatype.h"

/* Packed as 12 bits major, 12 bits minor and 8 bits sub-minor: 0x00700000 >> 20 is 7, so this
   reads as 7.0.0. */
#define VI_SPEC_VERSION (0x00700000UL)

#if defined(__cplusplus)
extern "C" {
#endif

/* Events and find lists are objects like sessions, which is why viClose, taking a ViObject,
   releases all three kinds. */
typedef ViObject ViEvent;
typedef ViEvent *ViPEvent;
typedef ViObject ViFindList;
typedef ViFindList *ViPFindList;
typedef ViUInt64 ViBusAddress;
typedef ViUInt64 ViBusSize;
/* Must be wide enough for a pointer, because viSetAttribute passes user data and the trace
   destination of ONDRI_VISA_ATTR_TRACE by value through it. */
typedef ViUInt64 ViAttrState;
typedef ViBusAddress *ViPBusAddress;
typedef ViBusSize *ViPBusSize;
typedef ViUInt32 ViEventType;
typedef ViEventType *ViPEventType;
typedef ViEventType *ViAEventType;
/* Untyped because the attribute decides what is written there: an integer of its own width, or
   text. */
typedef void *ViPAttrState;
typedef ViAttr *ViPAttr;
typedef ViAttr *ViAAttr;
typedef ViString ViKeyId;
typedef ViPString ViPKeyId;
typedef ViUInt32 ViJobId;
typedef ViJobId *ViPJobId;
typedef ViUInt32 ViAccessMode;
typedef ViAccessMode *ViPAccessMode;
typedef ViUInt32 ViEventFilter;
typedef ViUInt64 ViBusAddress64;
typedef ViBusAddress64 *ViPBusAddress64;

/* The handler gets back the userHandle it was installed with. The event context is valid during
   the callback only, and the library closes it afterwards, so the handler must not. */
typedef ViStatus (*ViHndlr)(ViSession vi, ViEventType eventType, ViEvent event, ViAddr userHandle);

/* Resource manager and resource names */
ViStatus viOpenDefaultRM(ViPSession vi);
/* `desc` receives the first match and needs VI_FIND_BUFLEN bytes, as no size is passed. `retCnt`
   receives the number of matches, and the find list stays allocated until viClose. */
ViStatus viFindRsrc(ViSession sesn, ViConstString expr, ViPFindList vi, ViPUInt32 retCnt,
                    ViChar desc[]);
/* Gives the second and later matches, one for each call; VI_ERROR_RSRC_NFOUND marks the end of the
   list rather than a fault. */
ViStatus viFindNext(ViFindList vi, ViChar desc[]);
ViStatus viParseRsrc(ViSession rmSesn, ViConstRsrc rsrcName, ViPUInt16 intfType, ViPUInt16 intfNum);
ViStatus viParseRsrcEx(ViSession rmSesn, ViConstRsrc rsrcName, ViPUInt16 intfType,
                       ViPUInt16 intfNum, ViChar rsrcClass[], ViChar expandedUnaliasedName[],
                       ViChar aliasIfExists[]);
/* `mode` combines the lock and configuration bits VI_EXCLUSIVE_LOCK, VI_SHARED_LOCK and
   VI_LOAD_CONFIG. `timeout` is in milliseconds and belongs to the opening; later I/O uses
   VI_ATTR_TMO_VALUE. */
ViStatus viOpen(ViSession sesn, ViConstRsrc name, ViAccessMode mode, ViUInt32 timeout,
                ViPSession vi);

/* Resource template operations */
ViStatus viClose(ViObject vi);
ViStatus viSetAttribute(ViObject vi, ViAttr attrName, ViAttrState attrValue);
/* The variable behind `attrValue` must have exactly the attribute's type. A 16-bit variable for a
   32-bit attribute is overrun, and one that is too wide keeps stale upper bytes. */
ViStatus viGetAttribute(ViObject vi, ViAttr attrName, void *attrValue);
ViStatus viStatusDesc(ViObject vi, ViStatus status, ViChar desc[]);
/* `jobId` is the one viReadAsync or viWriteAsync returned. The aborted job still reports through
   its completion event, with VI_ERROR_ABORT as its status. */
ViStatus viTerminate(ViObject vi, ViUInt16 degree, ViJobId jobId);
/* The keys matter to shared locks only: sessions that pass the same key share the lock, and
   `accessKey` returns the key to hand on. For an exclusive lock both are VI_NULL. */
ViStatus viLock(ViSession vi, ViAccessMode lockType, ViUInt32 timeout, ViConstKeyId requestedKey,
                ViChar accessKey[]);
/* Locks nest, so each successful viLock needs its own viUnlock; the VI_SUCCESS_NESTED_* codes tell
   that a lock is still held. */
ViStatus viUnlock(ViSession vi);
/* For VI_HNDLR a handler must already be installed, otherwise the call fails with
   VI_ERROR_HNDLR_NINSTALLED. `context` is reserved and is passed as VI_NULL. */
ViStatus viEnableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism,
                       ViEventFilter context);
/* Stops new events only. Those already queued stay there and can still be fetched with
   viWaitOnEvent until viDiscardEvents drops them. */
ViStatus viDisableEvent(ViSession vi, ViEventType eventType, ViUInt16 mechanism);
ViStatus viDiscardEvents(ViSession vi, ViEventType eventType, ViUInt16 mechanism);
/* Reads the queue, so the event must be enabled with VI_QUEUE. A context returned through
   `outContext` belongs to the caller, who must viClose it or leak one for each event. */
ViStatus viWaitOnEvent(ViSession vi, ViEventType inEventType, ViUInt32 timeout,
                       ViPEventType outEventType, ViPEvent outContext);
ViStatus viInstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler, ViAddr userHandle);
/* Handler and userHandle together identify the installation, so both must match what
   viInstallHandler was given. */
ViStatus viUninstallHandler(ViSession vi, ViEventType eventType, ViHndlr handler,
                            ViAddr userHandle);

/* Basic I/O operations */
ViStatus viRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt);
/* Returns before the data is there: `buf` must stay valid and untouched until the
   VI_EVENT_IO_COMPLETION event that carries this job id. */
ViStatus viReadAsync(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPJobId jobId);
/* VI_ATTR_FILE_APPEND_EN decides whether an existing file is extended or overwritten. */
ViStatus viReadToFile(ViSession vi, ViConstString filename, ViUInt32 cnt, ViPUInt32 retCnt);
ViStatus viWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt);
ViStatus viWriteAsync(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPJobId jobId);
ViStatus viWriteFromFile(ViSession vi, ViConstString filename, ViUInt32 cnt, ViPUInt32 retCnt);
ViStatus viAssertTrigger(ViSession vi, ViUInt16 protocol);
ViStatus viReadSTB(ViSession vi, ViPUInt16 status);
ViStatus viClear(ViSession vi);

/* Remote/local control (VI_GPIB_REN_* modes below). On TCPIP INSTR sessions: over VXI-11,
 * modes 1 and 3 call device_remote and modes 0, 2 and 6 device_local, while the lockout
 * modes 4 and 5, which VXI-11 cannot carry, give VI_ERROR_NSUP_MODE; over HiSLIP the mode
 * is the control code of AsyncRemoteLocalControl. VI_ERROR_INV_MODE for a mode above 6,
 * VI_ERROR_NSUP_OPER on SOCKET and serial sessions. */
ViStatus viGpibControlREN(ViSession vi, ViUInt16 mode);

/* Formatted and buffered I/O operations */
ViStatus viSetBuf(ViSession vi, ViUInt16 mask, ViUInt32 size);
/* `mask` is an OR of the buffer bits below, so VI_READ_BUF_DISCARD | VI_WRITE_BUF (4 | 2 = 6)
   handles both formatted buffers in one call. */
ViStatus viFlush(ViSession vi, ViUInt16 mask);
ViStatus viBufWrite(ViSession vi, ViConstBuf buf, ViUInt32 cnt, ViPUInt32 retCnt);
ViStatus viBufRead(ViSession vi, ViPBuf buf, ViUInt32 cnt, ViPUInt32 retCnt);

/* Formatted I/O. The write forms format into the session's formatted write buffer, which is
 * sent when full, when the format ends with a line feed, by viFlush(VI_WRITE_BUF) or after
 * every call (VI_ATTR_WR_BUF_OPER_MODE VI_FLUSH_ON_ACCESS). The read forms read from the
 * formatted read buffer; with VI_ATTR_RD_BUF_OPER_MODE VI_FLUSH_ON_ACCESS the rest of the
 * buffer is discarded after every call. viQueryf writes, flushes and then reads. The
 * viS* forms format into and scan from a NUL-terminated user buffer instead of the device. */
typedef va_list ViVAList;
ViStatus viPrintf(ViSession vi, ViConstString writeFmt, ...);
/* The v forms consume the list: after the call its value is indeterminate, so the caller may only
   va_end it, and needs va_copy beforehand to use it again. */
ViStatus viVPrintf(ViSession vi, ViConstString writeFmt, ViVAList params);
/* No buffer size is passed, so `buf` must have room for the whole formatted text and its closing
   NUL. */
ViStatus viSPrintf(ViSession vi, ViPBuf buf, ViConstString writeFmt, ...);
ViStatus viVSPrintf(ViSession vi, ViPBuf buf, ViConstString writeFmt, ViVAList parms);
ViStatus viScanf(ViSession vi, ViConstString readFmt, ...);
ViStatus viVScanf(ViSession vi, ViConstString readFmt, ViVAList arglist);
ViStatus viSScanf(ViSession vi, ViConstBuf buf, ViConstString readFmt, ...);
ViStatus viVSScanf(ViSession vi, ViConstBuf buf, ViConstString readFmt, ViVAList arglist);
/* One argument list serves both formats: first the values that writeFmt uses, then the pointers
   that readFmt fills. */
ViStatus viQueryf(ViSession vi, ViConstString writeFmt, ViConstString readFmt, ...);
ViStatus viVQueryf(ViSession vi, ViConstString writeFmt, ViConstString readFmt, ViVAList params);

/* Attributes */
#define VI_ATTR_RSRC_CLASS (0xBFFF0001UL)
/* The top digits tell how a value is returned: ids starting 0xBFFF deliver text or bytes into a
   caller's buffer, those starting 0x3FFF a scalar or pointer. Ids overlap with status codes
   (0x3FFF0004 is both VI_ATTR_RSRC_LOCK_STATE and VI_SUCCESS_QUEUE_EMPTY), so a number means
   something only together with the parameter it is passed in. */
#define VI_ATTR_RSRC_NAME (0xBFFF0002UL)
#define VI_ATTR_RSRC_IMPL_VERSION (0x3FFF0003UL)
#define VI_ATTR_RSRC_LOCK_STATE (0x3FFF0004UL)
#define VI_ATTR_MAX_QUEUE_LENGTH (0x3FFF0005UL)
#define VI_ATTR_USER_DATA_32 (0x3FFF0007UL)
#define VI_ATTR_USER_DATA_64 (0x3FFF000AUL)
/* Names the 64-bit form on every platform, so reading it needs a 64-bit variable even where
   pointers have 32 bits. */
#define VI_ATTR_USER_DATA VI_ATTR_USER_DATA_64
#define VI_ATTR_FDC_CHNL (0x3FFF000DUL)
#define VI_ATTR_FDC_MODE (0x3FFF000FUL)
#define VI_ATTR_FDC_GEN_SIGNAL_EN (0x3FFF0011UL)
#define VI_ATTR_FDC_USE_PAIR (0x3FFF0013UL)
#define VI_ATTR_SEND_END_EN (0x3FFF0016UL)
/* Only sets the character; reads stop at it once VI_ATTR_TERMCHAR_EN is VI_TRUE as well. */
#define VI_ATTR_TERMCHAR (0x3FFF0018UL)
/* Milliseconds, with VI_TMO_IMMEDIATE and VI_TMO_INFINITE as the two special values. */
#define VI_ATTR_TMO_VALUE (0x3FFF001AUL)
#define VI_ATTR_GPIB_READDR_EN (0x3FFF001BUL)
#define VI_ATTR_IO_PROT (0x3FFF001CUL)
#define VI_ATTR_DMA_ALLOW_EN (0x3FFF001EUL)
#define VI_ATTR_ASRL_BAUD (0x3FFF0021UL)
#define VI_ATTR_ASRL_DATA_BITS (0x3FFF0022UL)
#define VI_ATTR_ASRL_PARITY (0x3FFF0023UL)
#define VI_ATTR_ASRL_STOP_BITS (0x3FFF0024UL)
#define VI_ATTR_ASRL_FLOW_CNTRL (0x3FFF0025UL)
#define VI_ATTR_RD_BUF_OPER_MODE (0x3FFF002AUL)
#define VI_ATTR_RD_BUF_SIZE (0x3FFF002BUL)
#define VI_ATTR_WR_BUF_OPER_MODE (0x3FFF002DUL)
#define VI_ATTR_WR_BUF_SIZE (0x3FFF002EUL)
#define VI_ATTR_SUPPRESS_END_EN (0x3FFF0036UL)
#define VI_ATTR_TERMCHAR_EN (0x3FFF0038UL)
#define VI_ATTR_DEST_ACCESS_PRIV (0x3FFF0039UL)
#define VI_ATTR_DEST_BYTE_ORDER (0x3FFF003AUL)
#define VI_ATTR_SRC_ACCESS_PRIV (0x3FFF003CUL)
#define VI_ATTR_SRC_BYTE_ORDER (0x3FFF003DUL)
#define VI_ATTR_SRC_INCREMENT (0x3FFF0040UL)
#define VI_ATTR_DEST_INCREMENT (0x3FFF0041UL)
#define VI_ATTR_WIN_ACCESS_PRIV (0x3FFF0045UL)
#define VI_ATTR_WIN_BYTE_ORDER (0x3FFF0047UL)
#define VI_ATTR_GPIB_ATN_STATE (0x3FFF0057UL)
#define VI_ATTR_GPIB_ADDR_STATE (0x3FFF005CUL)
#define VI_ATTR_GPIB_CIC_STATE (0x3FFF005EUL)
#define VI_ATTR_GPIB_NDAC_STATE (0x3FFF0062UL)
#define VI_ATTR_GPIB_SRQ_STATE (0x3FFF0067UL)
#define VI_ATTR_GPIB_SYS_CNTRL_STATE (0x3FFF0068UL)
#define VI_ATTR_GPIB_HS488_CBL_LEN (0x3FFF0069UL)
#define VI_ATTR_CMDR_LA (0x3FFF006BUL)
#define VI_ATTR_VXI_DEV_CLASS (0x3FFF006CUL)
#define VI_ATTR_MAINFRAME_LA (0x3FFF0070UL)
#define VI_ATTR_MANF_NAME (0xBFFF0072UL)
#define VI_ATTR_MODEL_NAME (0xBFFF0077UL)
#define VI_ATTR_VXI_VME_INTR_STATUS (0x3FFF008BUL)
#define VI_ATTR_VXI_TRIG_STATUS (0x3FFF008DUL)
#define VI_ATTR_VXI_VME_SYSFAIL_STATE (0x3FFF0094UL)
#define VI_ATTR_WIN_BASE_ADDR_32 (0x3FFF0098UL)
#define VI_ATTR_WIN_SIZE_32 (0x3FFF009AUL)
#define VI_ATTR_ASRL_AVAIL_NUM (0x3FFF00ACUL)
#define VI_ATTR_MEM_BASE_32 (0x3FFF00ADUL)
/* The modem line states are signed 16-bit values, because VI_STATE_UNKNOWN is -1. */
#define VI_ATTR_ASRL_CTS_STATE (0x3FFF00AEUL)
#define VI_ATTR_ASRL_DCD_STATE (0x3FFF00AFUL)
#define VI_ATTR_ASRL_DSR_STATE (0x3FFF00B1UL)
#define VI_ATTR_ASRL_DTR_STATE (0x3FFF00B2UL)
/* Takes a VI_ASRL_END_* value and decides what ends a serial read; VI_ATTR_ASRL_END_OUT does the
   same for what a write sends at its end. */
#define VI_ATTR_ASRL_END_IN (0x3FFF00B3UL)
#define VI_ATTR_ASRL_END_OUT (0x3FFF00B4UL)
#define VI_ATTR_ASRL_REPLACE_CHAR (0x3FFF00BEUL)
#define VI_ATTR_ASRL_RI_STATE (0x3FFF00BFUL)
#define VI_ATTR_ASRL_RTS_STATE (0x3FFF00C0UL)
#define VI_ATTR_ASRL_XON_CHAR (0x3FFF00C1UL)
#define VI_ATTR_ASRL_XOFF_CHAR (0x3FFF00C2UL)
#define VI_ATTR_WIN_ACCESS (0x3FFF00C3UL)
#define VI_ATTR_RM_SESSION (0x3FFF00C4UL)
#define VI_ATTR_VXI_LA (0x3FFF00D5UL)
#define VI_ATTR_MANF_ID (0x3FFF00D9UL)
#define VI_ATTR_MEM_SIZE_32 (0x3FFF00DDUL)
#define VI_ATTR_MEM_SPACE (0x3FFF00DEUL)
#define VI_ATTR_MODEL_CODE (0x3FFF00DFUL)
#define VI_ATTR_SLOT (0x3FFF00E8UL)
#define VI_ATTR_INTF_INST_NAME (0xBFFF00E9UL)
#define VI_ATTR_IMMEDIATE_SERV (0x3FFF0100UL)
#define VI_ATTR_INTF_PARENT_NUM (0x3FFF0101UL)
#define VI_ATTR_RSRC_SPEC_VERSION (0x3FFF0170UL)
#define VI_ATTR_INTF_TYPE (0x3FFF0171UL)
#define VI_ATTR_GPIB_PRIMARY_ADDR (0x3FFF0172UL)
/* Holds VI_NO_SEC_ADDR when the device has no secondary address, since 0 is a valid one. */
#define VI_ATTR_GPIB_SECONDARY_ADDR (0x3FFF0173UL)
#define VI_ATTR_RSRC_MANF_NAME (0xBFFF0174UL)
#define VI_ATTR_RSRC_MANF_ID (0x3FFF0175UL)
#define VI_ATTR_INTF_NUM (0x3FFF0176UL)
#define VI_ATTR_TRIG_ID (0x3FFF0177UL)
#define VI_ATTR_GPIB_REN_STATE (0x3FFF0181UL)
#define VI_ATTR_GPIB_UNADDR_EN (0x3FFF0184UL)
#define VI_ATTR_DEV_STATUS_BYTE (0x3FFF0189UL)
#define VI_ATTR_FILE_APPEND_EN (0x3FFF0192UL)
#define VI_ATTR_VXI_TRIG_SUPPORT (0x3FFF0194UL)
#define VI_ATTR_TCPIP_ADDR (0xBFFF0195UL)
#define VI_ATTR_TCPIP_HOSTNAME (0xBFFF0196UL)
#define VI_ATTR_TCPIP_PORT (0x3FFF0197UL)
#define VI_ATTR_TCPIP_DEVICE_NAME (0xBFFF0199UL)
#define VI_ATTR_TCPIP_NODELAY (0x3FFF019AUL)
#define VI_ATTR_TCPIP_KEEPALIVE (0x3FFF019BUL)
#define VI_ATTR_4882_COMPLIANT (0x3FFF019FUL)
#define VI_ATTR_USB_SERIAL_NUM (0xBFFF01A0UL)
#define VI_ATTR_USB_INTFC_NUM (0x3FFF01A1UL)
#define VI_ATTR_USB_PROTOCOL (0x3FFF01A7UL)
#define VI_ATTR_USB_MAX_INTR_SIZE (0x3FFF01AFUL)
#define VI_ATTR_ASRL_DISCARD_NULL (0x3FFF00B0UL)
#define VI_ATTR_ASRL_BREAK_LEN (0x3FFF01A5UL)
#define VI_ATTR_ASRL_BREAK_STATE (0x3FFF01BCUL)
#define VI_ATTR_ASRL_ALLOW_TRANSMIT (0x3FFF01BEUL)
#define VI_ATTR_ASRL_WIRE_MODE (0x3FFF01BFUL)
#define VI_ATTR_TCPIP_HISLIP_OVERLAP_EN (0x3FFF0300UL)
#define VI_ATTR_TCPIP_HISLIP_VERSION (0x3FFF0301UL)
/* Counted in units of 1024 bytes, while AsyncMaximumMessageSize carries bytes: 1024 here stands
   for 1048576 there. */
#define VI_ATTR_TCPIP_HISLIP_MAX_MESSAGE_KB (0x3FFF0302UL)
#define VI_ATTR_TCPIP_IS_HISLIP (0x3FFF0303UL)

/* From here on the attributes are read from an event context, not from a session, and are gone
   once that context is closed. */
#define VI_ATTR_JOB_ID (0x3FFF4006UL)
#define VI_ATTR_EVENT_TYPE (0x3FFF4010UL)
#define VI_ATTR_SIGP_STATUS_ID (0x3FFF4011UL)
#define VI_ATTR_RECV_TRIG_ID (0x3FFF4012UL)
#define VI_ATTR_INTR_STATUS_ID (0x3FFF4023UL)
#define VI_ATTR_STATUS (0x3FFF4025UL)
#define VI_ATTR_RET_COUNT_32 (0x3FFF4026UL)
/* Names the 32-bit form, unlike VI_ATTR_USER_DATA, so the variable that receives it is a ViUInt32. */
#define VI_ATTR_RET_COUNT VI_ATTR_RET_COUNT_32
#define VI_ATTR_BUFFER (0x3FFF4027UL)
#define VI_ATTR_RECV_INTR_LEVEL (0x3FFF4041UL)
#define VI_ATTR_OPER_NAME (0xBFFF4042UL)
#define VI_ATTR_GPIB_RECV_CIC_STATE (0x3FFF4193UL)
#define VI_ATTR_RECV_TCPIP_ADDR (0xBFFF4198UL)
#define VI_ATTR_USB_RECV_INTR_SIZE (0x3FFF41B0UL)
#define VI_ATTR_USB_RECV_INTR_DATA (0xBFFF41B1UL)

/* Event types */
#define VI_EVENT_IO_COMPLETION (0x3FFF2009UL)
#define VI_EVENT_TRIG (0xBFFF200AUL)
#define VI_EVENT_SERVICE_REQ (0x3FFF200BUL)
#define VI_EVENT_CLEAR (0x3FFF200DUL)
#define VI_EVENT_EXCEPTION (0xBFFF200EUL)
#define VI_EVENT_GPIB_CIC (0x3FFF2012UL)
#define VI_EVENT_GPIB_TALK (0x3FFF2013UL)
#define VI_EVENT_GPIB_LISTEN (0x3FFF2014UL)
#define VI_EVENT_VXI_VME_SYSFAIL (0x3FFF201DUL)
#define VI_EVENT_VXI_VME_SYSRESET (0x3FFF201EUL)
#define VI_EVENT_VXI_SIGP (0x3FFF2020UL)
#define VI_EVENT_VXI_VME_INTR (0xBFFF2021UL)
#define VI_EVENT_TCPIP_CONNECT (0x3FFF2036UL)
#define VI_EVENT_USB_INTR (0x3FFF2037UL)
/* A wildcard for calls that take an event type. It is never the type of an event itself;
   viWaitOnEvent reports the actual one through `outEventType`. */
#define VI_ALL_ENABLED_EVENTS (0x3FFF7FFFUL)

/* Completion and warning codes */
#define VI_SUCCESS_EVENT_EN (0x3FFF0002L)
/* These codes are positive and still mean success, so callers test for status < 0; comparing with
   VI_SUCCESS alone would take them for failures. */
#define VI_SUCCESS_EVENT_DIS (0x3FFF0003L)
#define VI_SUCCESS_QUEUE_EMPTY (0x3FFF0004L)
#define VI_SUCCESS_TERM_CHAR (0x3FFF0005L)
/* The read filled its count before END or the termination character came, so the rest of the
   message may still be waiting for another viRead. */
#define VI_SUCCESS_MAX_CNT (0x3FFF0006L)
#define VI_SUCCESS_DEV_NPRESENT (0x3FFF007DL)
#define VI_SUCCESS_TRIG_MAPPED (0x3FFF007EL)
/* viWaitOnEvent delivered an event and more of the same kind are queued, so a loop can go on
   without waiting. */
#define VI_SUCCESS_QUEUE_NEMPTY (0x3FFF0080L)
/* Returned by a handler to keep the handlers installed before it from being called for this event. */
#define VI_SUCCESS_NCHAIN (0x3FFF0098L)
#define VI_SUCCESS_NESTED_SHARED (0x3FFF0099L)
#define VI_SUCCESS_NESTED_EXCLUSIVE (0x3FFF009AL)
/* An asynchronous call that had already finished on return; its completion event is raised all the
   same. */
#define VI_SUCCESS_SYNC (0x3FFF009BL)
#define VI_WARN_QUEUE_OVERFLOW (0x3FFF000CL)
#define VI_WARN_CONFIG_NLOADED (0x3FFF0077L)
#define VI_WARN_NULL_OBJECT (0x3FFF0082L)
/* The value is legal but this resource does not act on it; VI_ERROR_NSUP_ATTR_STATE is the failing
   counterpart. */
#define VI_WARN_NSUP_ATTR_STATE (0x3FFF0084L)
#define VI_WARN_UNKNOWN_STATUS (0x3FFF0085L)
#define VI_WARN_NSUP_BUF (0x3FFF0088L)
#define VI_WARN_EXT_FUNC_NIMPL (0x3FFF00A9L)

/* Error codes (negative as ViStatus) */
#define VI_ERROR_SYSTEM_ERROR ((ViStatus)0xBFFF0000UL)
/* The cast is needed where long has 64 bits: VI_ERROR_TMO would otherwise be the positive
   3221159957 and never equal the returned ViStatus -1073807339. */
#define VI_ERROR_INV_OBJECT ((ViStatus)0xBFFF000EUL)
#define VI_ERROR_RSRC_LOCKED ((ViStatus)0xBFFF000FUL)
#define VI_ERROR_INV_EXPR ((ViStatus)0xBFFF0010UL)
#define VI_ERROR_RSRC_NFOUND ((ViStatus)0xBFFF0011UL)
#define VI_ERROR_INV_RSRC_NAME ((ViStatus)0xBFFF0012UL)
#define VI_ERROR_INV_ACC_MODE ((ViStatus)0xBFFF0013UL)
/* Bytes may have moved before the time ran out, so the returned count still matters after this
   error. */
#define VI_ERROR_TMO ((ViStatus)0xBFFF0015UL)
#define VI_ERROR_CLOSING_FAILED ((ViStatus)0xBFFF0016UL)
#define VI_ERROR_INV_DEGREE ((ViStatus)0xBFFF001BUL)
#define VI_ERROR_INV_JOB_ID ((ViStatus)0xBFFF001CUL)
#define VI_ERROR_NSUP_ATTR ((ViStatus)0xBFFF001DUL)
#define VI_ERROR_NSUP_ATTR_STATE ((ViStatus)0xBFFF001EUL)
#define VI_ERROR_ATTR_READONLY ((ViStatus)0xBFFF001FUL)
#define VI_ERROR_INV_LOCK_TYPE ((ViStatus)0xBFFF0020UL)
#define VI_ERROR_INV_ACCESS_KEY ((ViStatus)0xBFFF0021UL)
#define VI_ERROR_INV_EVENT ((ViStatus)0xBFFF0026UL)
#define VI_ERROR_INV_MECH ((ViStatus)0xBFFF0027UL)
/* Comes from enabling the VI_HNDLR mechanism before viInstallHandler. */
#define VI_ERROR_HNDLR_NINSTALLED ((ViStatus)0xBFFF0028UL)
#define VI_ERROR_INV_HNDLR_REF ((ViStatus)0xBFFF0029UL)
#define VI_ERROR_INV_CONTEXT ((ViStatus)0xBFFF002AUL)
#define VI_ERROR_QUEUE_OVERFLOW ((ViStatus)0xBFFF002DUL)
#define VI_ERROR_NENABLED ((ViStatus)0xBFFF002FUL)
#define VI_ERROR_ABORT ((ViStatus)0xBFFF0030UL)
#define VI_ERROR_RAW_WR_PROT_VIOL ((ViStatus)0xBFFF0034UL)
#define VI_ERROR_RAW_RD_PROT_VIOL ((ViStatus)0xBFFF0035UL)
#define VI_ERROR_OUTP_PROT_VIOL ((ViStatus)0xBFFF0036UL)
#define VI_ERROR_INP_PROT_VIOL ((ViStatus)0xBFFF0037UL)
#define VI_ERROR_BERR ((ViStatus)0xBFFF0038UL)
#define VI_ERROR_IN_PROGRESS ((ViStatus)0xBFFF0039UL)
#define VI_ERROR_INV_SETUP ((ViStatus)0xBFFF003AUL)
#define VI_ERROR_QUEUE_ERROR ((ViStatus)0xBFFF003BUL)
#define VI_ERROR_ALLOC ((ViStatus)0xBFFF003CUL)
#define VI_ERROR_INV_MASK ((ViStatus)0xBFFF003DUL)
#define VI_ERROR_IO ((ViStatus)0xBFFF003EUL)
#define VI_ERROR_INV_FMT ((ViStatus)0xBFFF003FUL)
#define VI_ERROR_NSUP_FMT ((ViStatus)0xBFFF0041UL)
#define VI_ERROR_LINE_IN_USE ((ViStatus)0xBFFF0042UL)
#define VI_ERROR_LINE_NRESERVED ((ViStatus)0xBFFF0043UL)
#define VI_ERROR_NSUP_MODE ((ViStatus)0xBFFF0046UL)
#define VI_ERROR_SRQ_NOCCURRED ((ViStatus)0xBFFF004AUL)
#define VI_ERROR_INV_SPACE ((ViStatus)0xBFFF004EUL)
#define VI_ERROR_INV_OFFSET ((ViStatus)0xBFFF0051UL)
#define VI_ERROR_INV_WIDTH ((ViStatus)0xBFFF0052UL)
#define VI_ERROR_NSUP_OFFSET ((ViStatus)0xBFFF0054UL)
#define VI_ERROR_NSUP_VAR_WIDTH ((ViStatus)0xBFFF0055UL)
#define VI_ERROR_WINDOW_NMAPPED ((ViStatus)0xBFFF0057UL)
#define VI_ERROR_RESP_PENDING ((ViStatus)0xBFFF0059UL)
#define VI_ERROR_NLISTENERS ((ViStatus)0xBFFF005FUL)
#define VI_ERROR_NCIC ((ViStatus)0xBFFF0060UL)
#define VI_ERROR_NSYS_CNTLR ((ViStatus)0xBFFF0061UL)
/* The operation does not exist for this kind of session, whereas VI_ERROR_NSUP_MODE rejects just
   the mode given to one that does. */
#define VI_ERROR_NSUP_OPER ((ViStatus)0xBFFF0067UL)
#define VI_ERROR_INTR_PENDING ((ViStatus)0xBFFF0068UL)
#define VI_ERROR_ASRL_PARITY ((ViStatus)0xBFFF006AUL)
#define VI_ERROR_ASRL_FRAMING ((ViStatus)0xBFFF006BUL)
#define VI_ERROR_ASRL_OVERRUN ((ViStatus)0xBFFF006CUL)
#define VI_ERROR_TRIG_NMAPPED ((ViStatus)0xBFFF006EUL)
#define VI_ERROR_NSUP_ALIGN_OFFSET ((ViStatus)0xBFFF0070UL)
#define VI_ERROR_USER_BUF ((ViStatus)0xBFFF0071UL)
#define VI_ERROR_RSRC_BUSY ((ViStatus)0xBFFF0072UL)
#define VI_ERROR_NSUP_WIDTH ((ViStatus)0xBFFF0076UL)
#define VI_ERROR_INV_PARAMETER ((ViStatus)0xBFFF0078UL)
#define VI_ERROR_INV_PROT ((ViStatus)0xBFFF0079UL)
#define VI_ERROR_INV_SIZE ((ViStatus)0xBFFF007BUL)
#define VI_ERROR_WINDOW_MAPPED ((ViStatus)0xBFFF0080UL)
#define VI_ERROR_NIMPL_OPER ((ViStatus)0xBFFF0081UL)
#define VI_ERROR_INV_LENGTH ((ViStatus)0xBFFF0083UL)
#define VI_ERROR_INV_MODE ((ViStatus)0xBFFF0091UL)
#define VI_ERROR_SESN_NLOCKED ((ViStatus)0xBFFF009CUL)
#define VI_ERROR_MEM_NSHARED ((ViStatus)0xBFFF009DUL)
#define VI_ERROR_LIBRARY_NFOUND ((ViStatus)0xBFFF009EUL)
#define VI_ERROR_NSUP_INTR ((ViStatus)0xBFFF009FUL)
#define VI_ERROR_INV_LINE ((ViStatus)0xBFFF00A0UL)
/* Opening the file failed; VI_ERROR_FILE_IO is for a transfer that fails on a file already open. */
#define VI_ERROR_FILE_ACCESS ((ViStatus)0xBFFF00A1UL)
#define VI_ERROR_FILE_IO ((ViStatus)0xBFFF00A2UL)
#define VI_ERROR_NSUP_LINE ((ViStatus)0xBFFF00A3UL)
#define VI_ERROR_NSUP_MECH ((ViStatus)0xBFFF00A4UL)
#define VI_ERROR_INTF_NUM_NCONFIG ((ViStatus)0xBFFF00A5UL)
#define VI_ERROR_CONN_LOST ((ViStatus)0xBFFF00A6UL)
#define VI_ERROR_MACHINE_NAVAIL ((ViStatus)0xBFFF00A7UL)
#define VI_ERROR_NPERMISSION ((ViStatus)0xBFFF00A8UL)

/* Other values */
#define VI_FIND_BUFLEN (256)

/* Interface numbers as VI_ATTR_INTF_TYPE and viParseRsrc report them. */
#define VI_INTF_GPIB (1)
#define VI_INTF_VXI (2)
#define VI_INTF_GPIB_VXI (3)
#define VI_INTF_ASRL (4)
#define VI_INTF_PXI (5)
#define VI_INTF_TCPIP (6)
#define VI_INTF_USB (7)

#define VI_PROT_NORMAL (1)
#define VI_PROT_FDC (2)
#define VI_PROT_HS488 (3)
#define VI_PROT_4882_STRS (4)
#define VI_PROT_USBTMC_VENDOR (5)

/* Separate bits, so an open can ask for both: VI_EXCLUSIVE_LOCK | VI_LOAD_CONFIG is 5. */
#define VI_NO_LOCK (0)
#define VI_EXCLUSIVE_LOCK (1)
#define VI_SHARED_LOCK (2)
#define VI_LOAD_CONFIG (4)

#define VI_NO_SEC_ADDR (0xFFFF)

/* Consecutive modes, not bits: they cannot be combined, as 1 | 2 would be read as mode 3. */
#define VI_GPIB_REN_DEASSERT (0)
#define VI_GPIB_REN_ASSERT (1)
#define VI_GPIB_REN_DEASSERT_GTL (2)
#define VI_GPIB_REN_ASSERT_ADDRESS (3)
#define VI_GPIB_REN_ASSERT_LLO (4)
#define VI_GPIB_REN_ASSERT_ADDRESS_LLO (5)
#define VI_GPIB_REN_ADDRESS_GTL (6)

#define VI_TMO_IMMEDIATE (0L)
/* The largest 32-bit value, so it needs a test of its own before a deadline is computed; added to
   a clock it would be a wait of about 49.7 days. */
#define VI_TMO_INFINITE (0xFFFFFFFFUL)

/* Mechanism bits. VI_QUEUE may be combined with either handler mode, but VI_HNDLR and
   VI_SUSPEND_HNDLR exclude each other. */
#define VI_QUEUE (1)
#define VI_HNDLR (2)
#define VI_SUSPEND_HNDLR (4)
#define VI_ALL_MECH (0xFFFF)

#define VI_ANY_HNDLR (0)

/* Negative trigger ids need a signed variable: in an unsigned 16-bit one, -1 becomes 65535 and no
   longer equals VI_TRIG_SW. */
#define VI_TRIG_ALL (-2)
#define VI_TRIG_SW (-1)
#define VI_TRIG_PROT_DEFAULT (0)

/* Single bits for viFlush and viSetBuf. The first four concern the formatted I/O buffers, the last
   four the low-level transmit and receive buffers. */
#define VI_READ_BUF (1)
#define VI_WRITE_BUF (2)
#define VI_READ_BUF_DISCARD (4)
#define VI_WRITE_BUF_DISCARD (8)
#define VI_IO_IN_BUF (16)
#define VI_IO_OUT_BUF (32)
#define VI_IO_IN_BUF_DISCARD (64)
#define VI_IO_OUT_BUF_DISCARD (128)

/* One of these at a time, not a mask: a write buffer takes 1 or 2, a read buffer 1 or 3. */
#define VI_FLUSH_ON_ACCESS (1)
#define VI_FLUSH_WHEN_FULL (2)
#define VI_FLUSH_DISABLE (3)

#define VI_ASRL_PAR_NONE (0)
#define VI_ASRL_PAR_ODD (1)
#define VI_ASRL_PAR_EVEN (2)
#define VI_ASRL_PAR_MARK (3)
#define VI_ASRL_PAR_SPACE (4)

/* Stop bits times ten, which keeps one and a half an integer: 15. */
#define VI_ASRL_STOP_ONE (10)
#define VI_ASRL_STOP_ONE5 (15)
#define VI_ASRL_STOP_TWO (20)

/* Unlike parity these are bits, so XON/XOFF together with RTS/CTS is 1 | 2 = 3. */
#define VI_ASRL_FLOW_NONE (0)
#define VI_ASRL_FLOW_XON_XOFF (1)
#define VI_ASRL_FLOW_RTS_CTS (2)
#define VI_ASRL_FLOW_DTR_DSR (4)

#define VI_ASRL_END_NONE (0)
/* LAST_BIT relies on the final data bit of each character marking the end, so it costs one bit of
   payload. */
#define VI_ASRL_END_LAST_BIT (1)
#define VI_ASRL_END_TERMCHAR (2)
#define VI_ASRL_END_BREAK (3)

#define VI_STATE_ASSERTED (1)
#define VI_STATE_UNASSERTED (0)
/* Neither of the other two: a plain truth test would take -1 for asserted, so compare with
   VI_STATE_ASSERTED. */
#define VI_STATE_UNKNOWN (-1)

#define VI_UNKNOWN_LA (-1)
#define VI_UNKNOWN_SLOT (-1)
#define VI_UNKNOWN_LEVEL (-1)

/* Line feed, the character in force until VI_ATTR_TERMCHAR is set. */
#define VI_TERMCHAR_DEFAULT (0x0A)

#if defined(__cplusplus)
}
#endif

#endif
