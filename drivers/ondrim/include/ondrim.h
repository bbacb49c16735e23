/* ondrim: the measurement driver for the Bluetooth applications of ZARN radio-communication
 * testers. Every function takes the session handle that ondrim_init or
 * ondrim_InitWithOptions returned and returns a ViStatus: 0 success, negative an error,
 * positive a warning. ondrim_GetError and ondrim_error_message describe a status.
 *
 *   ViSession vi = 0;
 *   ViStatus status = ondrim_InitWithOptions("TCPIP::192.0.2.10::5025::SOCKET", VI_TRUE,
 *                                            VI_FALSE, "", &vi);
 *   ...
 *   ondrim_close(vi);
 *
 * The comment above each function is written from the driver's tables by the target
 * ondri_header_docs: what it does, the commands it sends, each parameter with its position,
 * range, unit and ONDRIM_VAL_ constants, the reply layout and the errors to expect besides
 * those above. A refused parameter fails before anything is sent, the secondary error of
 * ondrim_GetError (VI_ERROR_PARAMETERn) naming its position n. Only a block's summary, the
 * paragraph after its "====" line, is edited by hand (drop "(derived summary)" then).
 */
#ifndef ONDRIM_H
#define ONDRIM_H

#include <visa/visatype.h>

#include "ondrim_values.h"

#if defined(__GNUC__)
#define ONDRIM_API __attribute__((visibility("default")))
#else
#define ONDRIM_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Status codes of the driver ------------------------------------------------------ */
#define ONDRIM_WARN_MEASURE_UNCALIBRATED ((ViStatus)0x3FFC2001)
#define ONDRIM_WARN_MEASURE_OVERRANGE ((ViStatus)0x3FFC2002)
#define ONDRIM_ERROR_INSTRUMENT_STATE ((ViStatus)0xBFFC2003)
#define ONDRIM_ERROR_INCORRECT_RESPONSE ((ViStatus)0xBFFC2002)
#define ONDRIM_ERROR_MAX_TIME_EXCEEDED ((ViStatus)0xBFFC2001)
#define ONDRIM_ERROR_RELIABILITY_INDICATOR ((ViStatus)0xBFFC4004)

/* ---- Attribute ids ------------------------------------------------------------------- */
/* Inherent attributes */
#define ONDRIM_ATTR_RANGE_CHECK 1050002
#define ONDRIM_ATTR_QUERY_INSTRUMENT_STATUS 1050003
#define ONDRIM_ATTR_SIMULATE 1050005
#define ONDRIM_ATTR_DRIVER_DESCRIPTION 1050514
#define ONDRIM_ATTR_DRIVER_PREFIX 1050302
#define ONDRIM_ATTR_DRIVER_LOCATOR 1050303
#define ONDRIM_ATTR_DRIVER_VENDOR 1050513
#define ONDRIM_ATTR_DRIVER_REVISION 1050551
#define ONDRIM_ATTR_CLASS_SPECIFICATION_MAJOR_VERSION 1050515
#define ONDRIM_ATTR_CLASS_SPECIFICATION_MINOR_VERSION 1050516
#define ONDRIM_ATTR_SUPPORTED_INSTRUMENT_MODELS 1050327
#define ONDRIM_ATTR_CLASS_GROUP_CAPABILITIES 1050401
#define ONDRIM_ATTR_FUNCTION_CAPABILITIES 1050402
#define ONDRIM_ATTR_CHANNEL_COUNT 1050203
#define ONDRIM_ATTR_DRIVER_SETUP 1050007
#define ONDRIM_ATTR_INSTRUMENT_MANUFACTURER 1050511
#define ONDRIM_ATTR_INSTRUMENT_MODEL 1050512
#define ONDRIM_ATTR_INSTRUMENT_FIRMWARE_REVISION 1050510
#define ONDRIM_ATTR_OPTIONS_LIST 1050591
#define ONDRIM_ATTR_RESOURCE_DESCRIPTOR 1050304
#define ONDRIM_ATTR_LOGICAL_NAME 1050305
#define ONDRIM_ATTR_PRIMARY_ERROR 1050101
#define ONDRIM_ATTR_SECONDARY_ERROR 1050102
#define ONDRIM_ATTR_ERROR_ELABORATION 1050103
#define ONDRIM_ATTR_DRIVER_MAJOR_VERSION 1050503
#define ONDRIM_ATTR_DRIVER_MINOR_VERSION 1050504
#define ONDRIM_ATTR_DRIVER_MINOR_MINOR_VERSION 1050590
#define ONDRIM_ATTR_CLASS_MAJOR_VERSION 1050505
#define ONDRIM_ATTR_CLASS_MINOR_VERSION 1050506
#define ONDRIM_ATTR_ENGINE_MAJOR_VERSION 1050501
#define ONDRIM_ATTR_ENGINE_MINOR_VERSION 1050502
#define ONDRIM_ATTR_ENGINE_REVISION 1050553
#define ONDRIM_ATTR_OPERATION_COMPLETE_OPC_TIMEOUT 1051001
/* Display, routing, analyzer and RF channel settings */
#define ONDRIM_ATTR_CONFIGURE_DISPLAY 1150048
#define ONDRIM_ATTR_INPUT_EXTERNAL_ATTENUTATION 1150002
#define ONDRIM_ATTR_SCENARIO 1150082
#define ONDRIM_ATTR_ANALYZER_EXPECTED_NOMINAL_POWER 1150003
#define ONDRIM_ATTR_ANALYZER_USER_MARGIN 1150004
#define ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY 1150005
#define ONDRIM_ATTR_ANALYZER_COMBINED_SIGNAL_PATH 1150049
#define ONDRIM_ATTR_INPUT_CONNECTOR 1150034
#define ONDRIM_ATTR_CONFIGURE_RF_CHANNEL_TO_MEASURE 1150050
#define ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE 1150051
#define ONDRIM_ATTR_CONFIGURE_RF_CHANNEL_TO_MEASURE_LE 1150095
#define ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE_LE 1150114
/* Input signal */
#define ONDRIM_ATTR_INPUT_SIGNAL_DETECTION_MODE 1150037
#define ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE 1150006
#define ONDRIM_ATTR_INPUT_SIGNAL_AUTO_SYNCHRONIZE 1150080
#define ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS 1150007
#define ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_LOWER_PART 1150008
#define ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_UPPER_PART 1150009
#define ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_NONSPECIFIC_PART 1150010
#define ONDRIM_ATTR_INPUT_SIGNAL_PHY_LE 1150083
#define ONDRIM_ATTR_INPUT_SIGNAL_CODING_LE_LONG_RANGE_PHY 1150084
#define ONDRIM_ATTR_INPUT_SIGNAL_TEST_PACKET_SYNCH_WORD 1150081
#define ONDRIM_ATTR_INPUT_SIGNAL_ACCESS_ADDRESS_LE 1150085
#define ONDRIM_ATTR_INPUT_SIGNAL_EDR_PACKET_TYPE 1150011
#define ONDRIM_ATTR_INPUT_SIGNAL_BASIC_PACKET_TYPE 1150012
#define ONDRIM_ATTR_INPUT_SIGNAL_LE_PACKET_TYPE 1150086
#define ONDRIM_ATTR_INPUT_SIGNAL_LE_LR_PACKET_TYPE 1150123
#define ONDRIM_ATTR_INPUT_SIGNAL_LE_2M_PACKET_TYPE 1150111
#define ONDRIM_ATTR_INPUT_SIGNAL_BASIC_RATE_PATTERN 1150013
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PATTERN 1150044
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PAYLOAD_LENGTH 1150045
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_OFF_SLOTS_COUNT 1150077
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PATTERN 1150087
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PAYLOAD_LENGTH 1150088
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN 1150089
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PAYLOAD_LENGTH 1150090
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_OFF_SLOTS_COUNT 1150091
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE 1150112
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_UNITS 1150113
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_NUMBER_OF_ANTENNAS 1150124
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_CTE_SLOT_TYPE 1150121
#define ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_CTE_UNITS 1150122
#define ONDRIM_ATTR_INPUT_SIGNAL_STABLE_MODULATION_INDEX 1150125
#define ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY 1150126
#define ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY 1150127
#define ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY 1150128
#define ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_1M_PHY 1150129
#define ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_2M_PHY 1150130
#define ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_PHY 1150131
#define ONDRIM_ATTR_INPUT_SIGNAL_EXTERNAL_ATTENUATION 1150132
/* DUT and EUT control, event log */
#define ONDRIM_ATTR_DUT_REFRESH_DEVICES 1150133
#define ONDRIM_ATTR_DUT_HW_INTERFACE 1150134
#define ONDRIM_ATTR_EUT_RESET 1150135
#define ONDRIM_ATTR_QUERY_RESET_EUT_RESULT 1150136
#define ONDRIM_ATTR_EUT_COMMUNICATION_PROTOCOL 1150137
#define ONDRIM_ATTR_DUT_VIRTUAL_COM_PORT 1150138
#define ONDRIM_ATTR_DUT_BAUD_RATE 1150139
#define ONDRIM_ATTR_DUT_STOP_BITS 1150140
#define ONDRIM_ATTR_DUT_PARITY 1150141
#define ONDRIM_ATTR_DUT_PROTOCOL 1150142
#define ONDRIM_ATTR_EVENT_LOG_CLEAN 1150143
/* Multi-evaluation measurement settings */
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE 1150014
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP_CONDITION 1150015
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_RESULTS_REJECTION 1150016
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_BASIC_RATE 1150038
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY 1150046
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_LOW_ENERGY_2M 1150092
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_MODE_EDR 1150039
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STATISTIC_COUNT 1150017
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_PVT_STATISTIC_COUNT 1150018
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ACP_STATISTIC_COUNT 1150040
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_GATED_ACP_STATISTIC_COUNT 1150043
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_FREQUENCY_RANGE_STATISTIC_COUNT 1150052
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_PHASE_ENC_STATISTIC_COUNT 1150053
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SPECTRUM_OBW_STATISTIC_COUNT 1150032
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ASSIGN_VIEW 1150033
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_THRESHOLD 1150019
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_TIMEOUT 1150020
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_BASIC_FILTER_BANDWIDTH 1150021
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_FILTER_BANDWIDTH 1150047
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_LR_FILTER_BANDWIDTH 1150093
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LOW_ENERGY_2M_FILTER_BANDWIDTH 1150094
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_EDR_FILTER_BANDWIDTH 1150022
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TIMEOUT 1150036
/* List mode */
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MODE 1150054
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_COUNT 1150055
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_MODE 1150078
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MSC 1150056
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PSC 1150057
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SACP 1150058
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SGACP 1150059
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SOBW 1150060
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_MSC 1150061
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_PSC 1150062
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SACP 1150063
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SGACP 1150064
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SOBW 1150065
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE 1150066
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_EXPECTED_NOMINAL_POWER 1150067
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH 1150068
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FREQUENCY 1150069
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MEASUREMENT_ON_EXCEPTION 1150070
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_UNUSED_SLOTS 1150071
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PATTERN 1150072
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PAYLOAD_LENGTH 1150073
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE 1150074
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_RETRIGGER 1150075
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SEGMENT_LENGTH 1150076
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR 1150079
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CODING_SCHEME 1150096
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PHYSICAL_LAYER 1150097
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE 1150171
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_UNITS 1150172
/* Measurement control (events) */
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_INIT 1150023
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ABORT 1150024
#define ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP 1150025
#define ONDRIM_ATTR_TRX_MEASUREMENT_INIT 1150115
#define ONDRIM_ATTR_TRX_MEASUREMENT_ABORT 1150116
#define ONDRIM_ATTR_TRX_MEASUREMENT_STOP 1150117
#define ONDRIM_ATTR_RXQ_MEASUREMENT_INIT 1150118
#define ONDRIM_ATTR_RXQ_MEASUREMENT_ABORT 1150119
#define ONDRIM_ATTR_RXQ_MEASUREMENT_STOP 1150120
#define ONDRIM_ATTR_PER_MEASUREMENT_INIT 1150154
#define ONDRIM_ATTR_PER_MEASUREMENT_ABORT 1150155
#define ONDRIM_ATTR_PER_MEASUREMENT_STOP 1150156
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INIT 1150168
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_ABORT 1150169
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STOP 1150170
/* PER measurements */
#define ONDRIM_ATTR_PER_MEASUREMENT_TX_LEVEL 1150144
#define ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_1M_PHY 1150145
#define ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_2M_PHY 1150146
#define ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_PHY 1150147
#define ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_1M_PHY_ENABLED 1150148
#define ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_1M_PHY 1150149
#define ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_2M_PHY_ENABLED 1150150
#define ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_2M_PHY 1150151
#define ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_PHY_ENABLED 1150152
#define ONDRIM_ATTR_PER_MEASUREMENT_LIMIT_LE_PHY 1150153
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_1M_PHY 1150157
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_2M_PHY 1150158
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_PHY 1150159
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_1M_PHY_ENABLED 1150160
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_1M_PHY 1150161
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_2M_PHY_ENABLED 1150162
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_2M_PHY 1150163
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_PHY_ENABLED 1150164
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_LIMIT_LE_PHY 1150165
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_START_LEVEL 1150166
#define ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STEP_LEVEL 1150167
/* RX quality measurement */
#define ONDRIM_ATTR_RXQ_ADVERTISER_CHANNEL 1150098
#define ONDRIM_ATTR_RXQ_EXTERNAL_ATTENUATION 1150099
#define ONDRIM_ATTR_RXQ_ARB_PROCESSING_ENABLED 1150100
#define ONDRIM_ATTR_RXQ_MEASUREMENT_MODE 1150101
#define ONDRIM_ATTR_RXQ_PER_TX_LEVEL 1150102
#define ONDRIM_ATTR_RXQ_PER_PACKETS_TO_SEND 1150103
#define ONDRIM_ATTR_RXQ_SCANNER_ADDRESS 1150104
#define ONDRIM_ATTR_RXQ_SCANNER_ADDRESS_TYPE 1150105
#define ONDRIM_ATTR_RXQ_SENSITIVITY_RETRY_COUNT 1150106
#define ONDRIM_ATTR_RXQ_SENSITIVITY_START_LEVEL 1150107
#define ONDRIM_ATTR_RXQ_SENSITIVITY_STEP_SIZE 1150108
#define ONDRIM_ATTR_RXQ_SPOT_CHECK_TX_LEVEL 1150109
#define ONDRIM_ATTR_QUERY_RXQ_STATE 1150110
/* Instrument system */
#define ONDRIM_ATTR_SYSTEM_VERSION 1150026
#define ONDRIM_ATTR_SYSTEM_ERROR 1150027
#define ONDRIM_ATTR_SYSTEM_ALL_ERRORS 1150028
#define ONDRIM_ATTR_SYSTEM_PRESET 1150029
#define ONDRIM_ATTR_ID_QUERY_RESPONSE 1150030

/* ---- Initialisation and close.
 *
 * Threads: MultiThreadLocking is off by default. Without it the driver does not serialise
 * calls on one session: two threads that call it at the same time interleave their commands
 * and replies on the one connection, so a query may return another thread's reply as its
 * own, with success. Give each thread its own session, serialise the calls yourself, or
 * open with "MultiThreadLocking=1" (or call ondrim_ConfigureMultiThreadLocking(handle,
 * VI_TRUE) before sharing the handle): every call then runs whole under the session's lock.
 * A close while other threads are inside calls is safe either way: the calls inside finish,
 * later calls fail with 0xBFFC1190 (invalid session), and the connection closes when the
 * last call has left.
 *
 * Replies: "MaxReplySize=<bytes>" (default 268435456, 256 MiB) ends a longer reply with
 * 0xBFFC0059 "reply longer than N bytes"; "ReplyDeadline=<ms>" (default 60000) ends a reply
 * or a drain of pending output that has not ended that long after its read began with
 * 0xBFFC0059 "reply not complete within N ms" (each read also ends after the VISA timeout
 * without data). A value of 0 or less keeps the default. The rest of a reply cut so is
 * discarded before the next command. On socket and serial sessions, after a query timed
 * out, a reply was cut or refused, or one command held several queries, the driver sends
 * "*IDN?" before the next command and drops every message up to its reply, so that no call
 * takes an earlier query's reply for its own; input that arrived before a query is dropped
 * as well. If the instrument does not answer within the VISA timeout, that call fails with
 * VI_ERROR_TMO and the next one tries again. On VXI-11, HiSLIP, GPIB and USB sessions, where
 * each message ends with END, the driver instead issues a device clear (viClear) before the
 * next command, which empties the instrument's input and output and ends the command it is
 * executing; if the clear fails, that call fails with the clear's status and the next one
 * clears again.
 *
 * Option strings: comma-separated "Key=Value" tokens, keys in any case. A token without "="
 * (e.g. "Model:ABC"), "VisaTrace=<file>" and "DriverSetup=<text>" are Driver Setup entries
 * (the attribute Driver Setup holds them). A token whose name is no option (e.g. "Foo=Bar")
 * is kept in Driver Setup as well, and a value that is no word or number of its option
 * ("Simulate=yes", "VisaTimeout=abc", "ReadDelay=12ms") is read as before (a Boolean false
 * unless its leading digits are above 0, an integer from its leading digits); either way
 * the session opens and InitWithOptions returns the warning 0x3FFC004B (unknown name) or
 * 0x3FFC004C (unknown value) of the first such token, unless a later step of the opening
 * fails. GetError then names each such token and what was made of it. Boolean values are
 * 1/0, True/False, On/Off, VI_TRUE/VI_FALSE, All/None (also TRUE, true, ON, on, ALL, all
 * and their false forms) or decimal digits; integers are decimal with an optional fraction
 * (dropped) or #H, #Q, #O, #B followed by digits. An unknown OpcWaitMode word fails the
 * call with 0xBFFC0010. */

/* ==== ondrim_init
 * Opens a session with an empty option string.
 *
 * resourceName (in, 1): ViConstRsrc.
 * idQuery (in, 2): ViBoolean.
 * resetDevice (in, 3): ViBoolean.
 * instrumentHandle (out, 4): ViSession pointer.
 * Errors: 0xBFFC000F instrumentHandle (4) a null pointer, before anything is sent; the secondary
 *     error VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_init(ViConstRsrc resourceName, ViBoolean idQuery, ViBoolean resetDevice,
                                ViSession *instrumentHandle);
/* ==== ondrim_InitWithOptions
 * Opens a session: option string tokens such as "Simulate=1" or "QueryInstrStatus=0". The Driver
 * Setup token "VisaTrace=<file>" (or "VisaTrace=stderr") traces the session's VISA traffic with the
 * built-in VISA library; a file it cannot open fails the call. *instrumentHandle receives the
 * handle on success or a warning and stays 0 otherwise: 0x3FFC004B is an option token whose name is
 * no option, 0x3FFC004C a value that is no word or number of its option (GetError names the
 * tokens). Threads, replies and option strings: see the note of this group.
 *
 * resourceName (in, 1): ViConstRsrc.
 * idQuery (in, 2): ViBoolean.
 * resetDevice (in, 3): ViBoolean.
 * optionString (in, 4): ViConstString.
 * instrumentHandle (out, 5): ViSession pointer.
 * Errors: 0xBFFC000F instrumentHandle (5) a null pointer, before anything is sent; the secondary
 *     error VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_InitWithOptions(ViConstRsrc resourceName, ViBoolean idQuery,
                                           ViBoolean resetDevice, ViConstString optionString,
                                           ViSession *instrumentHandle);
/* ==== ondrim_close
 * Closes the VISA sessions and releases the session; with calls of other threads still inside, once
 * the last of them has left (see ondrim_InitWithOptions).
 *
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_close(ViSession instrumentHandle);

/* ---- Instrument utility functions ---------------------------------------------------- */

/* ==== ondrim_reset
 * Resets the instrument ("*RST") and restores the driver's default set-up.
 *
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_reset(ViSession instrumentHandle);
/* ==== ondrim_self_test
 * Runs the instrument self-test; selfTestMessage holds at least 48 bytes.
 *
 * Sends "*TST?".
 * selfTestResult (out, 2): ViInt16 pointer.
 * selfTestMessage (out, 3): ViChar array. Receives the text; give a buffer of at least 256 bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F selfTestResult (2) a null pointer; 0xBFFC000F selfTestMessage (3) a null pointer,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_self_test(ViSession instrumentHandle, ViInt16 *selfTestResult,
                                     ViChar selfTestMessage[]);
/* ==== ondrim_SelfTestResults
 * The detailed self-test results, cut to bufferSize - 1 characters.
 *
 * Sends "DIAG:SERV:STES:RES?".
 * bufferSize (in, 2): ViInt32. The number of elements the output can hold.
 * results (out, 3): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_SelfTestResults(ViSession instrumentHandle, ViInt32 bufferSize,
                                           ViChar results[]);
/* ==== ondrim_revision_query
 * Driver and instrument firmware revisions; each buffer holds 256 bytes.
 *
 * instrumentDriverRevision (out, 2): ViChar array. Receives the text; give a buffer of at least 256
 *     bytes.
 * firmwareRevision (out, 3): ViChar array. Receives the text; give a buffer of at least 256 bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instrumentDriverRevision (2) a null pointer; 0xBFFC000F firmwareRevision (3) a null
 *     pointer, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position
 *     n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_revision_query(ViSession instrumentHandle,
                                          ViChar instrumentDriverRevision[],
                                          ViChar firmwareRevision[]);
/* ==== ondrim_SystemVersion
 * The SCPI version of the instrument.
 *
 * length (in, 2): ViInt32.
 * systemVersion (out, 3): ViChar array. Receives the text, cut to length - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SystemVersion(ViSession instrumentHandle, ViInt32 length,
                                         ViChar systemVersion[]);
/* ==== ondrim_error_query
 * Reads the instrument's error queue; errorMessage holds 1024 bytes.
 *
 * errorCode (out, 2): ViInt32 pointer.
 * errorMessage (out, 3): ViChar array. Receives the text; give a buffer of at least 256 bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F errorCode (2) a null pointer; 0xBFFC000F errorMessage (3) a null pointer, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_error_query(ViSession instrumentHandle, ViInt32 *errorCode,
                                       ViChar errorMessage[]);
/* ==== ondrim_ErrorList
 * All entries of the instrument's error queue.
 *
 * bufferSize (in, 2): ViInt32. The number of elements the output can hold.
 * errors (out, 3): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F bufferSize (2) out of range; 0xBFFC000F errors (3) a null pointer, before anything
 *     is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_ErrorList(ViSession instrumentHandle, ViInt32 bufferSize,
                                     ViChar errors[]);
/* ==== ondrim_error_message
 * The text of a status code; errorMessage holds 256 bytes. Needs no valid session.
 *
 * errorCode (in, 2): ViStatus.
 * errorMessage (out, 3): ViChar array. Receives the text; give a buffer of at least 256 bytes.
 * Errors: 0xBFFC000F errorMessage (3) a null pointer, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_error_message(ViSession instrumentHandle, ViStatus errorCode,
                                         ViChar errorMessage[]);
/* ==== ondrim_ReliabilityIndicator
 * The text of a result's reliability indicator; reliabilityMessage holds 256 bytes. Returns 0 for
 * "OK", ONDRIM_ERROR_RELIABILITY_INDICATOR for other known codes.
 *
 * reliabilityCode (in, 2): ViInt32.
 * reliabilityMessage (out, 3): ViChar array. Receives the text; give a buffer of at least 256
 *     bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F reliabilityMessage (3) a null pointer, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_ReliabilityIndicator(ViSession instrumentHandle, ViInt32 reliabilityCode,
                                                ViChar reliabilityMessage[]);
/* ==== ondrim_Preset
 * Presets the instrument ("SYST:PRES").
 *
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_Preset(ViSession instrumentHandle);
/* ==== ondrim_ClearStatus
 * Clears the instrument's status registers and error queue.
 *
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ClearStatus(ViSession instrumentHandle);
/* ==== ondrim_IDQueryResponse
 * The "*IDN?" response; idQueryResponse holds 256 bytes.
 *
 * idQueryResponse (out, 2): ViChar array. Receives the text; give a buffer of at least 256 bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_IDQueryResponse(ViSession instrumentHandle, ViChar idQueryResponse[]);
/* ==== ondrim_ProcessAllPreviousCommands
 * Sends "*WAI".
 *
 * Sends "*WAI".
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_ProcessAllPreviousCommands(ViSession instrumentHandle);
/* ==== ondrim_QueryOPC
 * Queries "*OPC?".
 *
 * Sends "*OPC?".
 * opc (out, 2): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F opc (2) a null pointer, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryOPC(ViSession instrumentHandle, ViInt32 *opc);

/* ---- Session settings ---------------------------------------------------------------- */

/* ==== ondrim_SetVISATimeout
 * The VISA I/O timeout in ms.
 *
 * visaTimeout (in, 2): ViUInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SetVISATimeout(ViSession instrumentHandle, ViUInt32 visaTimeout);
/* ==== ondrim_GetVISATimeout (derived summary)
 * Reads the VISA timeout.
 *
 * visaTimeout (out, 2): ViUInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_GetVISATimeout(ViSession instrumentHandle, ViUInt32 *visaTimeout);
/* ==== ondrim_SetOPCTimeout
 * The timeout in ms of waits for operation complete.
 *
 * opcTimeout (in, 2): ViUInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SetOPCTimeout(ViSession instrumentHandle, ViUInt32 opcTimeout);
/* ==== ondrim_GetOPCTimeout (derived summary)
 * Reads the OPC timeout.
 *
 * timeout (out, 2): ViUInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F timeout (2) a null pointer, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_GetOPCTimeout(ViSession instrumentHandle, ViUInt32 *timeout);
/* ==== ondrim_setCheckOption
 * Model and option checks of the attributes.
 *
 * optionChecking (in, 2): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_setCheckOption(ViSession instrumentHandle, ViBoolean optionChecking);
/* ==== ondrim_ConfigureErrorChecking
 * Option, range and instrument-status checking in one call.
 *
 * optionChecking (in, 2): ViBoolean.
 * rangeChecking (in, 3): ViBoolean.
 * statusChecking (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureErrorChecking(ViSession instrumentHandle,
                                                  ViBoolean optionChecking, ViBoolean rangeChecking,
                                                  ViBoolean statusChecking);
/* ==== ondrim_ConfigureAutoSystemErrQuery
 * Whether an instrument error found by the status check is reported with the error queue.
 *
 * autoSystErrQuery (in, 2): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureAutoSystemErrQuery(ViSession instrumentHandle,
                                                       ViBoolean autoSystErrQuery);
/* ==== ondrim_ConfigureMultiThreadLocking
 * Serialises calls of several threads on one session.
 *
 * multiThreadLocking (in, 2): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMultiThreadLocking(ViSession instrumentHandle,
                                                       ViBoolean multiThreadLocking);
/* ==== ondrim_GetError
 * Takes and clears the session's last error: code and a description of up to three lines. With
 * VI_NULL it reads the error of a call that had no session (a failed init).
 *
 * code (out, 2): ViStatus pointer.
 * bufferSize (in, 3): ViInt32. The number of elements the output can hold.
 * description (out, 4): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * Errors: 0xBFFC000F code (2) a null pointer; 0xBFFC000F description (4) a null pointer, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_GetError(ViSession instrumentHandle, ViStatus *code, ViInt32 bufferSize,
                                    ViChar description[]);
/* ==== ondrim_ClearError
 * Clears the session's last error.
 *
 * ==== */
ONDRIM_API ViStatus ondrim_ClearError(ViSession instrumentHandle);

/* ---- Raw instrument I/O -------------------------------------------------------------- */

/* ==== ondrim_WriteInstrData
 * Writes one command as it is.
 *
 * writeBuffer (in, 2): ViConstString.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_WriteInstrData(ViSession instrumentHandle, ViConstString writeBuffer);
/* ==== ondrim_WriteCommandWithOPCSync
 * Writes one command and waits for operation complete within timeout ms.
 *
 * writeBuffer (in, 2): ViConstString.
 * timeout (in, 3): ViUInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_WriteCommandWithOPCSync(ViSession instrumentHandle,
                                                   ViConstString writeBuffer, ViUInt32 timeout);
/* ==== ondrim_QueryWithOPCSync
 * A query with operation-complete synchronisation; *numBytesRead (optional) receives the whole
 * reply length, the reply is cut to bufferSize - 1 characters.
 *
 * writeBuffer (in, 2): ViConstString.
 * timeout (in, 3): ViUInt32.
 * bufferSize (in, 4): ViInt32. The number of elements the output can hold.
 * readBuffer (out, 5): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * numBytesRead (out, 6): ViUInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F writeBuffer (2) null or of a refused length; 0xBFFC000F readBuffer (5) a null
 *     pointer, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position
 *     n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryWithOPCSync(ViSession instrumentHandle, ViConstString writeBuffer,
                                            ViUInt32 timeout, ViInt32 bufferSize,
                                            ViChar readBuffer[], ViUInt32 *numBytesRead);
/* ==== ondrim_QueryViBoolean
 * Queries that parse the reply.
 *
 * command (in, 2): ViConstString.
 * value (out, 3): ViBoolean pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F command (2) null or of a refused length; 0xBFFC000F value (3) a null pointer, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryViBoolean(ViSession instrumentHandle, ViConstString command,
                                          ViBoolean *value);
/* ==== ondrim_QueryViInt32 (derived summary)
 * Sends the query command and reads its reply as one ViInt32.
 *
 * command (in, 2): ViConstString.
 * value (out, 3): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F command (2) null or of a refused length; 0xBFFC000F value (3) a null pointer, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryViInt32(ViSession instrumentHandle, ViConstString command,
                                        ViInt32 *value);
/* ==== ondrim_QueryViReal64 (derived summary)
 * Sends the query command and reads its reply as one ViReal64.
 *
 * command (in, 2): ViConstString.
 * value (out, 3): ViReal64 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F command (2) null or of a refused length; 0xBFFC000F value (3) a null pointer, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryViReal64(ViSession instrumentHandle, ViConstString command,
                                         ViReal64 *value);
/* ==== ondrim_QueryViString (derived summary)
 * Sends the query command and reads its reply as one ViString.
 *
 * command (in, 2): ViConstString.
 * bufferSize (in, 3): ViInt32. The number of elements the output can hold.
 * value (out, 4): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F command (2) null or of a refused length; 0xBFFC000F value (4) a null pointer, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryViString(ViSession instrumentHandle, ViConstString command,
                                         ViInt32 bufferSize, ViChar value[]);
/* ==== ondrim_WriteFromFileToInstrument
 * Copies the host file source to the instrument file destination.
 *
 * Sends "MMEM:DATA ".
 * source (in, 2): ViConstString.
 * destination (in, 3): ViConstString.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F source (2) null or of a refused length; 0xBFFC000F destination (3) null or of a
 *     refused length, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the
 *     position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_WriteFromFileToInstrument(ViSession instrumentHandle,
                                                     ViConstString source,
                                                     ViConstString destination);
/* ==== ondrim_ReadToFileFromInstrument
 * Copies the instrument file source to the host file destination.
 *
 * Sends "MMEM:DATA? ".
 * source (in, 2): ViConstString.
 * destination (in, 3): ViConstString.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F source (2) null or of a refused length; 0xBFFC000F destination (3) null or of a
 *     refused length, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the
 *     position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadToFileFromInstrument(ViSession instrumentHandle,
                                                    ViConstString source,
                                                    ViConstString destination);

/* ---- Generic attribute access -------------------------------------------------------- */
/* repeatedCapabilityName selects the placeholders of the attribute's command, e.g. "i1" for
 * instance 1, "i2,s7" for instance 2, segment 7, "i2,resPVT" for a result view. */

/* ==== ondrim_SetAttributeViInt32 (derived summary)
 * Sets the ViInt32 attribute attributeID to attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (in, 4): ViInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SetAttributeViInt32(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt32 attributeValue);
/* ==== ondrim_SetAttributeViInt64 (derived summary)
 * Sets the ViInt64 attribute attributeID to attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (in, 4): ViInt64.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SetAttributeViInt64(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt64 attributeValue);
/* ==== ondrim_SetAttributeViReal64 (derived summary)
 * Sets the ViReal64 attribute attributeID to attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (in, 4): ViReal64.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SetAttributeViReal64(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViReal64 attributeValue);
/* ==== ondrim_SetAttributeViString (derived summary)
 * Sets the ViString attribute attributeID to attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (in, 4): ViConstString.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SetAttributeViString(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViConstString attributeValue);
/* ==== ondrim_SetAttributeViBoolean (derived summary)
 * Sets the ViBoolean attribute attributeID to attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_SetAttributeViBoolean(ViSession instrumentHandle,
                                                 ViConstString repeatedCapabilityName,
                                                 ViAttr attributeID, ViBoolean attributeValue);
/* ==== ondrim_GetAttributeViInt32 (derived summary)
 * Reads the ViInt32 attribute attributeID into attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (out, 4): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeViInt32(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt32 *attributeValue);
/* ==== ondrim_GetAttributeViInt64 (derived summary)
 * Reads the ViInt64 attribute attributeID into attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (out, 4): ViInt64 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeViInt64(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt64 *attributeValue);
/* ==== ondrim_GetAttributeViReal64 (derived summary)
 * Reads the ViReal64 attribute attributeID into attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (out, 4): ViReal64 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeViReal64(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViReal64 *attributeValue);
/* ==== ondrim_GetAttributeViString (derived summary)
 * Reads the ViString attribute attributeID into attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * bufferSize (in, 4): ViInt32. The number of elements the output can hold.
 * attributeValue (out, 5): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeViString(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViInt32 bufferSize,
                                                ViChar attributeValue[]);
/* ==== ondrim_GetAttributeViBoolean (derived summary)
 * Reads the ViBoolean attribute attributeID into attributeValue.
 *
 * repeatedCapabilityName (in, 2): ViConstString.
 * attributeID (in, 3): ViAttr.
 * attributeValue (out, 4): ViBoolean pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeViBoolean(ViSession instrumentHandle,
                                                 ViConstString repeatedCapabilityName,
                                                 ViAttr attributeID, ViBoolean *attributeValue);
/* ==== ondrim_GetAttributeRepCapName
 * The index-th (0-based) identifier of a repeated capability the attribute uses.
 *
 * attributeID (in, 2): ViAttr.
 * repcapNameID (in, 3): ViConstString.
 * index (in, 4): ViInt32.
 * bufferSize (in, 5): ViInt32. The number of elements the output can hold.
 * repcapname (out, 6): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeRepCapName(ViSession instrumentHandle, ViAttr attributeID,
                                                  ViConstString repcapNameID, ViInt32 index,
                                                  ViInt32 bufferSize, ViChar repcapname[]);
/* ==== ondrim_GetAttributeRepeatedCapabilityIds
 * The names of the repeated capabilities the attribute uses; bufferSize 1..64.
 *
 * attributeID (in, 2): ViAttr.
 * bufferSize (in, 3): ViInt32. The number of elements the output can hold.
 * repeatedCapabilityId_s (out, 4): ViChar array. Receives the text, cut to bufferSize - 1
 *     characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F bufferSize (3) out of range, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeRepeatedCapabilityIds(ViSession instrumentHandle,
                                                             ViAttr attributeID, ViInt32 bufferSize,
                                                             ViChar repeatedCapabilityId_s[]);
/* ==== ondrim_GetAttributeRepeatedCapabilityIdNames
 * The identifiers of one repeated capability the attribute uses; bufferSize 1..64.
 *
 * attributeID (in, 2): ViAttr.
 * repeatedCapabilityId (in, 3): ViConstString.
 * bufferSize (in, 4): ViInt32. The number of elements the output can hold.
 * repeatedCapabilityIdName_s (out, 5): ViChar array. Receives the text, cut to bufferSize - 1
 *     characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F bufferSize (4) out of range, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_GetAttributeRepeatedCapabilityIdNames(
    ViSession instrumentHandle, ViAttr attributeID, ViConstString repeatedCapabilityId,
    ViInt32 bufferSize, ViChar repeatedCapabilityIdName_s[]);

/* The write callback of the attributes whose values travel as "#H" hexadecimal numbers. */
struct KvAttrProperties;
/* ==== ondrim_hex_WriteCallback (derived summary)
 * Hex write callback.
 *
 * repCapName (in, 2): ViConstString.
 * attr (in, 3): struct KvAttrProperties pointer.
 * value (in, 4): void pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_hex_WriteCallback(ViSession instrumentHandle, ViConstString repCapName,
                                             struct KvAttrProperties *attr, void *value);

/* ---- Analyzer, display and RF channel settings (instance 1..16). */
/* ==== ondrim_ConfigureMeasurementDisplay (derived summary)
 * Configures "Configure Display".
 *
 * Uses ONDRIM_ATTR_CONFIGURE_DISPLAY, "CONF:BLU:MEAS{instance}:DISP MEV,".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * measurementDisplay (in, 3): ViInt32. Sets or reads the attribute ONDRIM_ATTR_CONFIGURE_DISPLAY.
 *     Allowed values: ONDRIM_VAL_CONFIGURE_DISPLAY_OVER = 0 ("OVER"),
 *     ONDRIM_VAL_CONFIGURE_DISPLAY_PVT = 1 ("PVT"), ONDRIM_VAL_CONFIGURE_DISPLAY_DEVM = 2 ("DEVM"),
 *     ONDRIM_VAL_CONFIGURE_DISPLAY_PDIF = 3 ("PDIF"), ONDRIM_VAL_CONFIGURE_DISPLAY_IQAB = 4
 *     ("IQAB"), ONDRIM_VAL_CONFIGURE_DISPLAY_IQD = 5 ("IQD"), ONDRIM_VAL_CONFIGURE_DISPLAY_IQER = 6
 *     ("IQER"), ONDRIM_VAL_CONFIGURE_DISPLAY_FDEV = 7 ("FDEV"), ONDRIM_VAL_CONFIGURE_DISPLAY_SOBW =
 *     8 ("SOBW"), ONDRIM_VAL_CONFIGURE_DISPLAY_SACP = 9 ("SACP"), ONDRIM_VAL_CONFIGURE_DISPLAY_SGAC
 *     = 10 ("SGAC"), ONDRIM_VAL_CONFIGURE_DISPLAY_MOD = 11 ("MOD"),
 *     ONDRIM_VAL_CONFIGURE_DISPLAY_POW = 12 ("POW"), ONDRIM_VAL_CONFIGURE_DISPLAY_FRAN = 13
 *     ("FRAN"), ONDRIM_VAL_CONFIGURE_DISPLAY_PENC = 14 ("PENC").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 measurementDisplay (3) not an allowed value,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMeasurementDisplay(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 measurementDisplay);
/* ==== ondrim_ConfigureAnalyzerExternalAttenuation (derived summary)
 * Configures "Input External Attenutation".
 *
 * Uses ONDRIM_ATTR_INPUT_EXTERNAL_ATTENUTATION, "CONF:BLU:MEAS{instance}:RFS:EATT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * externalAttenuation (in, 3): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_EXTERNAL_ATTENUTATION. Range -50..90 dB.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 externalAttenuation (3) outside -50..90 dB,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureAnalyzerExternalAttenuation(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViReal64 externalAttenuation);
/* ==== ondrim_ConfigureAnalyzer (derived summary)
 * Configures "Analyzer Expected Nominal Power", "Analyzer User Margin", "Analyzer Center
 * Frequency".
 *
 * Uses ONDRIM_ATTR_ANALYZER_EXPECTED_NOMINAL_POWER, "CONF:BLU:MEAS{instance}:RFS:ENP".
 * Uses ONDRIM_ATTR_ANALYZER_USER_MARGIN, "CONF:BLU:MEAS{instance}:RFS:UMAR".
 * Uses ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY, "CONF:BLU:MEAS{instance}:RFS:FREQ".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * expectedNominalPower (in, 3): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_ANALYZER_EXPECTED_NOMINAL_POWER.
 * margin (in, 4): ViReal64. Sets or reads the attribute ONDRIM_ATTR_ANALYZER_USER_MARGIN. Range
 *     0..90 dB.
 * centerFrequency (in, 5): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY. Range 100000000..6000000000 Hz.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 expectedNominalPower (3) a value the
 *     attribute refuses; 0xBFFC0010 margin (4) outside 0..90 dB; 0xBFFC0010 centerFrequency (5)
 *     outside 100000000..6000000000 Hz, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureAnalyzer(ViSession instrumentHandle, ViInt32 instance,
                                             ViReal64 expectedNominalPower, ViReal64 margin,
                                             ViReal64 centerFrequency);
/* ==== ondrim_ConfigureAnalyzerCombinedSignalPath (derived summary)
 * Configures "Analyzer Combined Signal Path".
 *
 * Uses ONDRIM_ATTR_ANALYZER_COMBINED_SIGNAL_PATH, "ROUT:BLU:MEAS{instance}:SCEN:CSP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * master (in, 3): ViConstString. Sets or reads the attribute
 *     ONDRIM_ATTR_ANALYZER_COMBINED_SIGNAL_PATH.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F master (3) a value the attribute refuses,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureAnalyzerCombinedSignalPath(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViConstString master);
/* ==== ondrim_ConfigureRF (derived summary)
 * Configures "Configure RF Channel To Measure", "Configure RF Measurement Mode".
 *
 * Uses ONDRIM_ATTR_CONFIGURE_RF_CHANNEL_TO_MEASURE, "CONF:BLU:MEAS{instance}:RFS:MCH".
 * Uses ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE, "CONF:BLU:MEAS{instance}:RFS:MMOD".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * channelToMeasure (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_CONFIGURE_RF_CHANNEL_TO_MEASURE. Range 0..78.
 * measurementMode (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE. Allowed values:
 *     ONDRIM_VAL_CONFIGURE_RF_MEASUREMENT_MODE_ALL = 0 ("ALL"),
 *     ONDRIM_VAL_CONFIGURE_RF_MEASUREMENT_MODE_SING = 1 ("SING").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 channelToMeasure (3) outside 0..78;
 *     0xBFFC0010 measurementMode (4) not an allowed value, before anything is sent; the secondary
 *     error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureRF(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 channelToMeasure, ViInt32 measurementMode);
/* ==== ondrim_ConfigureRFLowEnergyMeasurementMode (derived summary)
 * Configures "Configure RF Measurement Mode LE".
 *
 * Uses ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE_LE, "CONF:BLU:MEAS{instance}:RFS:MMOD:NMOD:LEN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * measurementMode (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE_LE. Allowed values:
 *     ONDRIM_VAL_CONFIGURE_RF_MEASUREMENT_MODE_LE_ALL = 0 ("ALL"),
 *     ONDRIM_VAL_CONFIGURE_RF_MEASUREMENT_MODE_LE_SING = 1 ("SING").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 measurementMode (3) not an allowed value,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureRFLowEnergyMeasurementMode(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt32 measurementMode);
/* ---- Input signal settings. ConfigureInputSignalBasicBurstSettings takes 3 lengths (0..339) and 3
 * off-slot counts (1..9), ConfigureInputSignalEDRBurstSettings 6 of each (0..1021, 1..9). */
/* ==== ondrim_ConfigureInputSignalDetectionMode (derived summary)
 * Configures "Input Signal Detection Mode".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_DETECTION_MODE, "CONF:BLU:MEAS{instance}:ISIG:DMOD".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * detectionMode (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_DETECTION_MODE. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_DETECTION_MODE_MAN = 0 ("MAN"),
 *     ONDRIM_VAL_INPUT_SIGNAL_DETECTION_MODE_AUTO = 1 ("AUTO").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 detectionMode (3) not an allowed value,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalDetectionMode(ViSession instrumentHandle,
                                                             ViInt32 instance,
                                                             ViInt32 detectionMode);
/* ==== ondrim_ConfigureInputSignalAutoSynchronize (derived summary)
 * Configures "Input Signal Auto Synchronize".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_AUTO_SYNCHRONIZE, "CONF:BLU:MEAS{instance}:ISIG:ASYN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * autoSynchronize (in, 3): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_AUTO_SYNCHRONIZE.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 autoSynchronize (3) a value the attribute
 *     refuses, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position
 *     n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalAutoSynchronize(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViBoolean autoSynchronize);
/* ==== ondrim_ConfigureInputSignalBurstType (derived summary)
 * Configures "Input Signal Burst Type".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE, "CONF:BLU:MEAS{instance}:ISIG:BTYP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * burstType (in, 3): ViInt32. Sets or reads the attribute ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE.
 *     Allowed values: ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_BR = 0 ("BR"),
 *     ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_EDR = 1 ("EDR"), ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_LE = 2
 *     ("LE").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 burstType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalBurstType(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 burstType);
/* ==== ondrim_ConfigureInputSignalDUTAddress (derived summary)
 * Configures "Input Signal Device Address Lower Part", "Input Signal Device Address Upper Part",
 * "Input Signal Device Address Nonspecific Part".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_LOWER_PART, "CONF:BLU:MEAS{instance}:ISIG:LAP".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_UPPER_PART, "CONF:BLU:MEAS{instance}:ISIG:UAP".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_NONSPECIFIC_PART,
 *     "CONF:BLU:MEAS{instance}:ISIG:NAP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * lowerAddressPart (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_LOWER_PART. Range 0..16777215.
 * upperAddressPart (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_UPPER_PART. Range 0..255.
 * nonspecificAddressPart (in, 5): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_NONSPECIFIC_PART. Range 0..65535.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 lowerAddressPart (3) outside 0..16777215;
 *     0xBFFC0010 upperAddressPart (4) outside 0..255; 0xBFFC0010 nonspecificAddressPart (5) outside
 *     0..65535, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position
 *     n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalDUTAddress(ViSession instrumentHandle,
                                                          ViInt32 instance,
                                                          ViInt32 lowerAddressPart,
                                                          ViInt32 upperAddressPart,
                                                          ViInt32 nonspecificAddressPart);
/* ==== ondrim_ConfigureInputSignalBluetoothDeviceAddress (derived summary)
 * Configures "Input Signal Device BD Address".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS, "CONF:BLU:MEAS{instance}:ISIG:BDAD".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * bdAddress (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 bdAddress (3) a value the attribute refuses,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalBluetoothDeviceAddress(ViSession instrumentHandle,
                                                                      ViInt32 instance,
                                                                      ViInt32 bdAddress);
/* ==== ondrim_ConfigureInputSignalPHYLE (derived summary)
 * Configures "Input Signal PHY LE".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_PHY_LE, "CONF:BLU:MEAS{instance}:ISIG:LEN:PHY".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * phyLE (in, 3): ViInt32. Sets or reads the attribute ONDRIM_ATTR_INPUT_SIGNAL_PHY_LE. Allowed
 *     values: ONDRIM_VAL_INPUT_SIGNAL_PHY_LE_LE1M = 0 ("LE1M"), ONDRIM_VAL_INPUT_SIGNAL_PHY_LE_LE2M
 *     = 1 ("LE2M"), ONDRIM_VAL_INPUT_SIGNAL_PHY_LE_LELR = 2 ("LELR").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 phyLE (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalPHYLE(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 phyLE);
/* ==== ondrim_ConfigureInputSignalLELRCodingScheme (derived summary)
 * Configures "Input Signal Coding LE Long Range PHY".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_CODING_LE_LONG_RANGE_PHY,
 *     "CONF:BLU:MEAS{instance}:ISIG:FEC:LEN:LRAN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * codingScheme (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_CODING_LE_LONG_RANGE_PHY. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_CODING_LE_LONG_RANGE_PHY_S8 = 0 ("S8"),
 *     ONDRIM_VAL_INPUT_SIGNAL_CODING_LE_LONG_RANGE_PHY_S2 = 1 ("S2").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 codingScheme (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLELRCodingScheme(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViInt32 codingScheme);
/* ==== ondrim_ConfigureInputSignalTestPacketSynchWord (derived summary)
 * Configures "Input Signal Test Packet Synch Word".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_TEST_PACKET_SYNCH_WORD, "CONF:BLU:MEAS{instance}:ISIG:LEN:SYNW".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * synchWord (in, 3): ViUInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_TEST_PACKET_SYNCH_WORD.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 synchWord (3) a value the attribute refuses,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalTestPacketSynchWord(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViUInt32 synchWord);
/* ==== ondrim_ConfigureInputSignalAccessAddressLE (derived summary)
 * Configures "Input Signal Access Address LE".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_ACCESS_ADDRESS_LE, "CONF:BLU:MEAS{instance}:ISIG:ACC:LEN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * accessAddress (in, 3): ViInt64. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_ACCESS_ADDRESS_LE.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 accessAddress (3) a value the attribute
 *     refuses, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position
 *     n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalAccessAddressLE(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt64 accessAddress);
/* ==== ondrim_ConfigureInputSignalLowEnergySettings (derived summary)
 * Configures "Input Signal Low Energy Payload Length", "Input Signal Low Energy Pattern".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PAYLOAD_LENGTH, "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PATTERN, "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * lowEnergyPattern (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PATTERN. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_PATTERN_P44 = 1 ("P44"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_PATTERN_ALT = 3 ("ALT").
 * payloadLength (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PAYLOAD_LENGTH. Range 0..255 Bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 lowEnergyPattern (3) not an allowed value;
 *     0xBFFC0010 payloadLength (4) outside 0..255 Bytes, before anything is sent; the secondary
 *     error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergySettings(ViSession instrumentHandle,
                                                                 ViInt32 instance,
                                                                 ViInt32 lowEnergyPattern,
                                                                 ViInt32 payloadLength);
/* ==== ondrim_ConfigureInputSignalLowEnergyOffSlotsCount (derived summary)
 * Configures "Input Signal Low Energy Off Slots Count".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_OFF_SLOTS_COUNT, "CONF:BLU:MEAS{instance}:ISIG:OSL:LEN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * offSlotsCount (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_OFF_SLOTS_COUNT. Range 1..9.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 offSlotsCount (3) outside 1..9, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyOffSlotsCount(ViSession instrumentHandle,
                                                                      ViInt32 instance,
                                                                      ViInt32 offSlotsCount);
/* ==== ondrim_ConfigureInputSignalLowEnergyLRSettings (derived summary)
 * Configures "Input Signal Low Energy LR Pattern", "Input Signal Low Energy LR Payload Length".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PATTERN,
 *     "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN:LRAN".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PAYLOAD_LENGTH,
 *     "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN:LRAN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * lowEnergyPattern (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PATTERN. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_LR_PATTERN_ALL1 = 0 ("ALL1"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_LR_PATTERN_OTH = 1 ("OTH").
 * payloadLength (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PAYLOAD_LENGTH. Range 0..255 Bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 lowEnergyPattern (3) not an allowed value;
 *     0xBFFC0010 payloadLength (4) outside 0..255 Bytes, before anything is sent; the secondary
 *     error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyLRSettings(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViInt32 lowEnergyPattern,
                                                                   ViInt32 payloadLength);
/* ==== ondrim_ConfigureInputSignalLowEnergy2MSettings (derived summary)
 * Configures "Input Signal Low Energy 2M Pattern", "Input Signal Low Energy 2M Payload Length".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN,
 *     "CONF:BLU:MEAS{instance}:ISIG:PATT:LEN:LE2M".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PAYLOAD_LENGTH,
 *     "CONF:BLU:MEAS{instance}:ISIG:PLEN:LEN:LE2M".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * lowEnergyPattern (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN_P44 = 1 ("P44"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN_ALT = 3 ("ALT").
 * payloadLength (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PAYLOAD_LENGTH. Range 0..255 Bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 lowEnergyPattern (3) not an allowed value;
 *     0xBFFC0010 payloadLength (4) outside 0..255 Bytes, before anything is sent; the secondary
 *     error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergy2MSettings(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViInt32 lowEnergyPattern,
                                                                   ViInt32 payloadLength);
/* ==== ondrim_ConfigureInputSignalLowEnergy2MOffSlotsCount (derived summary)
 * Configures "Input Signal Low Energy 2M Off Slots Count".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_OFF_SLOTS_COUNT,
 *     "CONF:BLU:MEAS{instance}:ISIG:OSL:LEN:LE2M".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * offSlotsCount (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_OFF_SLOTS_COUNT. Range 1..9.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 offSlotsCount (3) outside 1..9, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergy2MOffSlotsCount(ViSession instrumentHandle,
                                                                        ViInt32 instance,
                                                                        ViInt32 offSlotsCount);
/* ==== ondrim_ConfigureInputSignalLowEnergy2MPacketType (derived summary)
 * Configures "Input Signal LE 2M Packet Type".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LE_2M_PACKET_TYPE, "CONF:BLU:MEAS{instance}:ISIG:PTYP:LEN:LE2M".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * packetType (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LE_2M_PACKET_TYPE. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_LE_2M_PACKET_TYPE_RFPHYTEST = 0 ("RFPHytest"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LE_2M_PACKET_TYPE_ADVERTISER = 1 ("ADVertiser"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LE_2M_PACKET_TYPE_RFCTE = 2 ("RFCTe").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 packetType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergy2MPacketType(ViSession instrumentHandle,
                                                                     ViInt32 instance,
                                                                     ViInt32 packetType);
/* ==== ondrim_ConfigureInputSignalLowEnergyCTESettings (derived summary)
 * Configures "Input Signal Low Energy CTE Slot Type", "Input Signal Low Energy CTE Units".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE,
 *     "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE1M:TYPE".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_UNITS,
 *     "CONF:BLU:MEAS{instance}:ISIG:CTE:LEN:LE1M:UNIT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * cteSlotType (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE_AOA = 0 ("AOA"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE_AOD1 = 1 ("AOD1"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE_AOD2 = 2 ("AOD2"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE_AOA1 = 3 ("AOA1"),
 *     ONDRIM_VAL_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE_AOA2 = 4 ("AOA2").
 * cteUnits (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_UNITS. Range 2..20.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 cteSlotType (3) not an allowed value;
 *     0xBFFC0010 cteUnits (4) outside 2..20, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyCTESettings(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViInt32 cteSlotType,
                                                                    ViInt32 cteUnits);
/* ==== ondrim_ConfigureInputSignalStableModulationIndex (derived summary)
 * Configures "Input Signal Stable Modulation Index".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_STABLE_MODULATION_INDEX,
 *     "CONF:BLU:MEAS{instance}:DTM:RXQ:SMIN:LEN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * stableModulationIndex (in, 3): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_STABLE_MODULATION_INDEX.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 stableModulationIndex (3) a value the
 *     attribute refuses, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the
 *     position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalStableModulationIndex(
    ViSession instrumentHandle, ViInt32 instance, ViBoolean stableModulationIndex);
/* ==== ondrim_ConfigureInputSignalLowEnergyDTM (derived summary)
 * Configures "Input Signal Pattern Low Energy 1M PHY", "Input Signal Pattern Low Energy 2M PHY",
 * "Input Signal Pattern Low Energy PHY", "Input Signal Payload Length Low Energy 1M PHY", "Input
 * Signal Payload Length Low Energy 2M PHY", "Input Signal Payload Length Low Energy PHY".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY,
 *     "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LE1M".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY,
 *     "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LE2M".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY,
 *     "CONF:BLU:MEAS{instance}:ISIG:DTM:PATT:LEN:LRAN".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_1M_PHY,
 *     "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LE1M".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_2M_PHY,
 *     "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LE2M".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_PHY,
 *     "CONF:BLU:MEAS{instance}:ISIG:DTM:PLEN:LEN:LRAN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * patternLE1MPHY (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY_ALL0 = 0 ("ALL0"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY_ALL1 = 1 ("ALL1"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY_P11 = 2 ("P11"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY_P44 = 3 ("P44"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY_PRBS9 = 4 ("PRBS9").
 * patternLE2MPHY (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY_ALL0 = 0 ("ALL0"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY_ALL1 = 1 ("ALL1"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY_P11 = 2 ("P11"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY_P44 = 3 ("P44"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY_PRBS9 = 4 ("PRBS9").
 * patternLEPHY (in, 5): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY_ALL0 = 0 ("ALL0"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY_ALL1 = 1 ("ALL1"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY_P11 = 2 ("P11"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY_P44 = 3 ("P44"),
 *     ONDRIM_VAL_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY_PRBS9 = 4 ("PRBS9").
 * payloadLengthLE1MPHY (in, 6): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_1M_PHY. Range 0..255.
 * payloadLengthLE2MPHY (in, 7): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_2M_PHY. Range 0..255.
 * payloadLengthLEPHY (in, 8): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_PHY. Range 0..255.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 patternLE1MPHY (3) not an allowed value;
 *     0xBFFC0010 patternLE2MPHY (4) not an allowed value; 0xBFFC0010 patternLEPHY (5) not an
 *     allowed value; 0xBFFC0010 payloadLengthLE1MPHY (6) outside 0..255; 0xBFFC0010
 *     payloadLengthLE2MPHY (7) outside 0..255; 0xBFFC0010 payloadLengthLEPHY (8) outside 0..255,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyDTM(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 patternLE1MPHY, ViInt32 patternLE2MPHY,
    ViInt32 patternLEPHY, ViInt32 payloadLengthLE1MPHY, ViInt32 payloadLengthLE2MPHY,
    ViInt32 payloadLengthLEPHY);
/* ==== ondrim_ConfigureInputSignalExternalAttenuation (derived summary)
 * Configures "Input Signal External Attenuation".
 *
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_EXTERNAL_ATTENUATION, "CONF:BLU:MEAS{instance}:DTM:RXQ:EATT:OUTP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * externalAttenuation (in, 3): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_EXTERNAL_ATTENUATION. Range -50..90.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 externalAttenuation (3) outside -50..90,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalExternalAttenuation(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViReal64 externalAttenuation);
/* ==== ondrim_ConfigureInputSignalBasicBurstSettings (derived summary)
 * Configures "Input Signal Basic Packet Type", "Input Signal Basic Rate Pattern".
 *
 * Sends "CONF:BLU:MEAS{instance}:ISIG:PLEN:BRAT ".
 * Sends "CONF:BLU:MEAS{instance}:ISIG:OSL:BRAT ".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_BASIC_PACKET_TYPE, "CONF:BLU:MEAS{instance}:ISIG:PTYP:BRAT".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_BASIC_RATE_PATTERN, "CONF:BLU:MEAS{instance}:ISIG:PATT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * basicPacketType (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_BASIC_PACKET_TYPE. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_BASIC_PACKET_TYPE_DH1 = 0 ("DH1"),
 *     ONDRIM_VAL_INPUT_SIGNAL_BASIC_PACKET_TYPE_DH3 = 1 ("DH3"),
 *     ONDRIM_VAL_INPUT_SIGNAL_BASIC_PACKET_TYPE_DH5 = 2 ("DH5").
 * basicRatePattern (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_BASIC_RATE_PATTERN. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_BASIC_RATE_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_INPUT_SIGNAL_BASIC_RATE_PATTERN_P44 = 1 ("P44"),
 *     ONDRIM_VAL_INPUT_SIGNAL_BASIC_RATE_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_INPUT_SIGNAL_BASIC_RATE_PATTERN_ALT = 3 ("ALT").
 * lengths (in, 5): const ViInt32 array.
 * offSlotsCount (in, 6): const ViInt32 array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 basicPacketType (3) not an allowed value;
 *     0xBFFC0010 basicRatePattern (4) not an allowed value; 0xBFFC000F lengths (5) null or of a
 *     refused length; 0xBFFC000F offSlotsCount (6) null or of a refused length, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalBasicBurstSettings(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 basicPacketType, ViInt32 basicRatePattern,
    const ViInt32 lengths[], const ViInt32 offSlotsCount[]);
/* ==== ondrim_ConfigureInputSignalEDRBurstSettings (derived summary)
 * Configures "Input Signal EDR Packet Type".
 *
 * Sends "CONF:BLU:MEAS{instance}:ISIG:PLEN:EDR ".
 * Sends "CONF:BLU:MEAS{instance}:ISIG:OSL:EDR ".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_EDR_PACKET_TYPE, "CONF:BLU:MEAS{instance}:ISIG:PTYP:EDR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * edrPacketType (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_EDR_PACKET_TYPE. Allowed values:
 *     ONDRIM_VAL_INPUT_SIGNAL_EDR_PACKET_TYPE_E21P = 0 ("E21P"),
 *     ONDRIM_VAL_INPUT_SIGNAL_EDR_PACKET_TYPE_E23P = 1 ("E23P"),
 *     ONDRIM_VAL_INPUT_SIGNAL_EDR_PACKET_TYPE_E25P = 2 ("E25P"),
 *     ONDRIM_VAL_INPUT_SIGNAL_EDR_PACKET_TYPE_E31P = 3 ("E31P"),
 *     ONDRIM_VAL_INPUT_SIGNAL_EDR_PACKET_TYPE_E33P = 4 ("E33P"),
 *     ONDRIM_VAL_INPUT_SIGNAL_EDR_PACKET_TYPE_E35P = 5 ("E35P").
 * lengths (in, 4): const ViInt32 array.
 * offSlotsCount (in, 5): const ViInt32 array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 edrPacketType (3) not an allowed value;
 *     0xBFFC000F lengths (4) null or of a refused length; 0xBFFC000F offSlotsCount (5) null or of a
 *     refused length, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the
 *     position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalEDRBurstSettings(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViInt32 edrPacketType,
                                                                const ViInt32 lengths[],
                                                                const ViInt32 offSlotsCount[]);
/* ==== ondrim_ConfigureInputSignalLowEnergyCTEAntennaSettings (derived summary)
 * Configures "Input Signal Low Energy CTE Number Of Antennas".
 *
 * Sends "CONF:BLU:MEAS{instance}:RFS:CTE:LEN:AOFF ".
 * Uses ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_NUMBER_OF_ANTENNAS,
 *     "CONF:BLU:MEAS{instance}:RFS:CTE:LEN:NANT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * numberofAntennas (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_NUMBER_OF_ANTENNAS. Range 2..4.
 * referenceAntenna1 (in, 4): ViReal64.
 * referenceAntenna2 (in, 5): ViReal64.
 * referenceAntenna3 (in, 6): ViReal64.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 numberofAntennas (3) outside 2..4; 0xBFFC000F
 *     referenceAntenna1 (4) out of range; 0xBFFC000F referenceAntenna2 (5) out of range; 0xBFFC000F
 *     referenceAntenna3 (6) out of range, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyCTEAntennaSettings(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 numberofAntennas,
    ViReal64 referenceAntenna1, ViReal64 referenceAntenna2, ViReal64 referenceAntenna3);
/* ---- Signal routing. Connector and converter parameters are indexes into the instrument's
 * connector tables; ondrim_QuerySignalRouting yields -1 for "NAV" and needs a controller buffer of
 * 256 bytes (longer names are cut). */
/* ==== ondrim_ConfigureAnalyzerStandAloneScenario (derived summary)
 * Configures the analyzer stand alone scenario.
 *
 * Sends "ROUT:BLU:MEAS{instance}:SCEN:SAL {connector},{converter}".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * rxConnector (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RX_CONNECTOR_RF1C = 0 ("RF1C"),
 *     ONDRIM_VAL_RX_CONNECTOR_RF2C = 1 ("RF2C"), ONDRIM_VAL_RX_CONNECTOR_RF3C = 2 ("RF3C"),
 *     ONDRIM_VAL_RX_CONNECTOR_RF4C = 3 ("RF4C"), ONDRIM_VAL_RX_CONNECTOR_RFAC = 4 ("RFAC"),
 *     ONDRIM_VAL_RX_CONNECTOR_RFBC = 5 ("RFBC"), ONDRIM_VAL_RX_CONNECTOR_R11 = 6 ("R11"),
 *     ONDRIM_VAL_RX_CONNECTOR_R12 = 7 ("R12"), ONDRIM_VAL_RX_CONNECTOR_R13 = 8 ("R13"),
 *     ONDRIM_VAL_RX_CONNECTOR_R14 = 9 ("R14"), ONDRIM_VAL_RX_CONNECTOR_R15 = 10 ("R15"),
 *     ONDRIM_VAL_RX_CONNECTOR_R16 = 11 ("R16"), ONDRIM_VAL_RX_CONNECTOR_R17 = 12 ("R17"),
 *     ONDRIM_VAL_RX_CONNECTOR_R18 = 13 ("R18"), ONDRIM_VAL_RX_CONNECTOR_R21 = 14 ("R21"),
 *     ONDRIM_VAL_RX_CONNECTOR_R22 = 15 ("R22"), ONDRIM_VAL_RX_CONNECTOR_R23 = 16 ("R23"),
 *     ONDRIM_VAL_RX_CONNECTOR_R24 = 17 ("R24"), ONDRIM_VAL_RX_CONNECTOR_R25 = 18 ("R25"),
 *     ONDRIM_VAL_RX_CONNECTOR_R26 = 19 ("R26"), ONDRIM_VAL_RX_CONNECTOR_R27 = 20 ("R27"),
 *     ONDRIM_VAL_RX_CONNECTOR_R28 = 21 ("R28"), ONDRIM_VAL_RX_CONNECTOR_R31 = 22 ("R31"),
 *     ONDRIM_VAL_RX_CONNECTOR_R32 = 23 ("R32"), ONDRIM_VAL_RX_CONNECTOR_R33 = 24 ("R33"),
 *     ONDRIM_VAL_RX_CONNECTOR_R34 = 25 ("R34"), ONDRIM_VAL_RX_CONNECTOR_R35 = 26 ("R35"),
 *     ONDRIM_VAL_RX_CONNECTOR_R36 = 27 ("R36"), ONDRIM_VAL_RX_CONNECTOR_R37 = 28 ("R37"),
 *     ONDRIM_VAL_RX_CONNECTOR_R38 = 29 ("R38"), ONDRIM_VAL_RX_CONNECTOR_RA1 = 30 ("RA1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA2 = 31 ("RA2"), ONDRIM_VAL_RX_CONNECTOR_RA3 = 32 ("RA3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA4 = 33 ("RA4"), ONDRIM_VAL_RX_CONNECTOR_RA5 = 34 ("RA5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA6 = 35 ("RA6"), ONDRIM_VAL_RX_CONNECTOR_RA7 = 36 ("RA7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA8 = 37 ("RA8"), ONDRIM_VAL_RX_CONNECTOR_RB1 = 38 ("RB1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB2 = 39 ("RB2"), ONDRIM_VAL_RX_CONNECTOR_RB3 = 40 ("RB3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB4 = 41 ("RB4"), ONDRIM_VAL_RX_CONNECTOR_RB5 = 42 ("RB5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB6 = 43 ("RB6"), ONDRIM_VAL_RX_CONNECTOR_RB7 = 44 ("RB7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB8 = 45 ("RB8"), ONDRIM_VAL_RX_CONNECTOR_RC1 = 46 ("RC1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC2 = 47 ("RC2"), ONDRIM_VAL_RX_CONNECTOR_RC3 = 48 ("RC3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC4 = 49 ("RC4"), ONDRIM_VAL_RX_CONNECTOR_RC5 = 50 ("RC5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC6 = 51 ("RC6"), ONDRIM_VAL_RX_CONNECTOR_RC7 = 52 ("RC7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC8 = 53 ("RC8"), ONDRIM_VAL_RX_CONNECTOR_RD1 = 54 ("RD1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD2 = 55 ("RD2"), ONDRIM_VAL_RX_CONNECTOR_RD3 = 56 ("RD3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD4 = 57 ("RD4"), ONDRIM_VAL_RX_CONNECTOR_RD5 = 58 ("RD5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD6 = 59 ("RD6"), ONDRIM_VAL_RX_CONNECTOR_RD7 = 60 ("RD7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD8 = 61 ("RD8").
 * rfConverter (in, 4): ViInt32. Allowed values: ONDRIM_VAL_RX_CONVERTER_RX1 = 0 ("RX1"),
 *     ONDRIM_VAL_RX_CONVERTER_RX2 = 1 ("RX2"), ONDRIM_VAL_RX_CONVERTER_RX3 = 2 ("RX3"),
 *     ONDRIM_VAL_RX_CONVERTER_RX4 = 3 ("RX4").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureAnalyzerStandAloneScenario(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt32 rxConnector,
                                                               ViInt32 rfConverter);
/* ==== ondrim_QuerySignalRouting (derived summary)
 * Queries the signal routing.
 *
 * Sends "ROUT:BLU:MEAS{instance}?".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * scenario (out, 3): ViInt32 pointer. Values: ONDRIM_VAL_SCENARIO_UND = 0 ("UND"),
 *     ONDRIM_VAL_SCENARIO_SAL = 1 ("SAL").
 * controller (out, 4): ViChar array. Receives the text; give a buffer of at least 256 bytes.
 * rxConnector (out, 5): ViInt32 pointer. Values: ONDRIM_VAL_RX_CONNECTOR_RF1C = 0 ("RF1C"),
 *     ONDRIM_VAL_RX_CONNECTOR_RF2C = 1 ("RF2C"), ONDRIM_VAL_RX_CONNECTOR_RF3C = 2 ("RF3C"),
 *     ONDRIM_VAL_RX_CONNECTOR_RF4C = 3 ("RF4C"), ONDRIM_VAL_RX_CONNECTOR_RFAC = 4 ("RFAC"),
 *     ONDRIM_VAL_RX_CONNECTOR_RFBC = 5 ("RFBC"), ONDRIM_VAL_RX_CONNECTOR_R11 = 6 ("R11"),
 *     ONDRIM_VAL_RX_CONNECTOR_R12 = 7 ("R12"), ONDRIM_VAL_RX_CONNECTOR_R13 = 8 ("R13"),
 *     ONDRIM_VAL_RX_CONNECTOR_R14 = 9 ("R14"), ONDRIM_VAL_RX_CONNECTOR_R15 = 10 ("R15"),
 *     ONDRIM_VAL_RX_CONNECTOR_R16 = 11 ("R16"), ONDRIM_VAL_RX_CONNECTOR_R17 = 12 ("R17"),
 *     ONDRIM_VAL_RX_CONNECTOR_R18 = 13 ("R18"), ONDRIM_VAL_RX_CONNECTOR_R21 = 14 ("R21"),
 *     ONDRIM_VAL_RX_CONNECTOR_R22 = 15 ("R22"), ONDRIM_VAL_RX_CONNECTOR_R23 = 16 ("R23"),
 *     ONDRIM_VAL_RX_CONNECTOR_R24 = 17 ("R24"), ONDRIM_VAL_RX_CONNECTOR_R25 = 18 ("R25"),
 *     ONDRIM_VAL_RX_CONNECTOR_R26 = 19 ("R26"), ONDRIM_VAL_RX_CONNECTOR_R27 = 20 ("R27"),
 *     ONDRIM_VAL_RX_CONNECTOR_R28 = 21 ("R28"), ONDRIM_VAL_RX_CONNECTOR_R31 = 22 ("R31"),
 *     ONDRIM_VAL_RX_CONNECTOR_R32 = 23 ("R32"), ONDRIM_VAL_RX_CONNECTOR_R33 = 24 ("R33"),
 *     ONDRIM_VAL_RX_CONNECTOR_R34 = 25 ("R34"), ONDRIM_VAL_RX_CONNECTOR_R35 = 26 ("R35"),
 *     ONDRIM_VAL_RX_CONNECTOR_R36 = 27 ("R36"), ONDRIM_VAL_RX_CONNECTOR_R37 = 28 ("R37"),
 *     ONDRIM_VAL_RX_CONNECTOR_R38 = 29 ("R38"), ONDRIM_VAL_RX_CONNECTOR_RA1 = 30 ("RA1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA2 = 31 ("RA2"), ONDRIM_VAL_RX_CONNECTOR_RA3 = 32 ("RA3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA4 = 33 ("RA4"), ONDRIM_VAL_RX_CONNECTOR_RA5 = 34 ("RA5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA6 = 35 ("RA6"), ONDRIM_VAL_RX_CONNECTOR_RA7 = 36 ("RA7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RA8 = 37 ("RA8"), ONDRIM_VAL_RX_CONNECTOR_RB1 = 38 ("RB1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB2 = 39 ("RB2"), ONDRIM_VAL_RX_CONNECTOR_RB3 = 40 ("RB3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB4 = 41 ("RB4"), ONDRIM_VAL_RX_CONNECTOR_RB5 = 42 ("RB5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB6 = 43 ("RB6"), ONDRIM_VAL_RX_CONNECTOR_RB7 = 44 ("RB7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RB8 = 45 ("RB8"), ONDRIM_VAL_RX_CONNECTOR_RC1 = 46 ("RC1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC2 = 47 ("RC2"), ONDRIM_VAL_RX_CONNECTOR_RC3 = 48 ("RC3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC4 = 49 ("RC4"), ONDRIM_VAL_RX_CONNECTOR_RC5 = 50 ("RC5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC6 = 51 ("RC6"), ONDRIM_VAL_RX_CONNECTOR_RC7 = 52 ("RC7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RC8 = 53 ("RC8"), ONDRIM_VAL_RX_CONNECTOR_RD1 = 54 ("RD1"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD2 = 55 ("RD2"), ONDRIM_VAL_RX_CONNECTOR_RD3 = 56 ("RD3"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD4 = 57 ("RD4"), ONDRIM_VAL_RX_CONNECTOR_RD5 = 58 ("RD5"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD6 = 59 ("RD6"), ONDRIM_VAL_RX_CONNECTOR_RD7 = 60 ("RD7"),
 *     ONDRIM_VAL_RX_CONNECTOR_RD8 = 61 ("RD8"), ONDRIM_VAL_RX_CONNECTOR_R11C = 62 ("R11C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R12C = 63 ("R12C"), ONDRIM_VAL_RX_CONNECTOR_R13C = 64 ("R13C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R14C = 65 ("R14C"), ONDRIM_VAL_RX_CONNECTOR_R21C = 66 ("R21C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R22C = 67 ("R22C"), ONDRIM_VAL_RX_CONNECTOR_R23C = 68 ("R23C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R24C = 69 ("R24C"), ONDRIM_VAL_RX_CONNECTOR_R31C = 70 ("R31C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R32C = 71 ("R32C"), ONDRIM_VAL_RX_CONNECTOR_R33C = 72 ("R33C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R34C = 73 ("R34C"), ONDRIM_VAL_RX_CONNECTOR_R41C = 74 ("R41C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R42C = 75 ("R42C"), ONDRIM_VAL_RX_CONNECTOR_R43C = 76 ("R43C"),
 *     ONDRIM_VAL_RX_CONNECTOR_R44C = 77 ("R44C").
 * rfConverter (out, 6): ViInt32 pointer. Values: ONDRIM_VAL_RX_CONVERTER_RX1 = 0 ("RX1"),
 *     ONDRIM_VAL_RX_CONVERTER_RX2 = 1 ("RX2"), ONDRIM_VAL_RX_CONVERTER_RX3 = 2 ("RX3"),
 *     ONDRIM_VAL_RX_CONVERTER_RX4 = 3 ("RX4"), ONDRIM_VAL_RX_CONVERTER_RX11 = 4 ("RX11"),
 *     ONDRIM_VAL_RX_CONVERTER_RX12 = 5 ("RX12"), ONDRIM_VAL_RX_CONVERTER_RX13 = 6 ("RX13"),
 *     ONDRIM_VAL_RX_CONVERTER_RX14 = 7 ("RX14"), ONDRIM_VAL_RX_CONVERTER_RX21 = 8 ("RX21"),
 *     ONDRIM_VAL_RX_CONVERTER_RX22 = 9 ("RX22"), ONDRIM_VAL_RX_CONVERTER_RX23 = 10 ("RX23"),
 *     ONDRIM_VAL_RX_CONVERTER_RX24 = 11 ("RX24"), ONDRIM_VAL_RX_CONVERTER_RX31 = 12 ("RX31"),
 *     ONDRIM_VAL_RX_CONVERTER_RX32 = 13 ("RX32"), ONDRIM_VAL_RX_CONVERTER_RX33 = 14 ("RX33"),
 *     ONDRIM_VAL_RX_CONVERTER_RX34 = 15 ("RX34"), ONDRIM_VAL_RX_CONVERTER_RX41 = 16 ("RX41"),
 *     ONDRIM_VAL_RX_CONVERTER_RX42 = 17 ("RX42"), ONDRIM_VAL_RX_CONVERTER_RX43 = 18 ("RX43"),
 *     ONDRIM_VAL_RX_CONVERTER_RX44 = 19 ("RX44").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F scenario (3) a null pointer; 0xBFFC000F
 *     controller (4) a null pointer; 0xBFFC000F rxConnector (5) a null pointer; 0xBFFC000F
 *     rfConverter (6) a null pointer, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QuerySignalRouting(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 *scenario, ViChar controller[],
                                              ViInt32 *rxConnector, ViInt32 *rfConverter);
/* ==== ondrim_ConfigureRXQualitySignalRoute (derived summary)
 * Configures the RX quality signal route.
 *
 * Sends "CONF:BLU:MEAS{instance}:RXQ:ROUT {connector},{converter}".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * txConnector (in, 3): ViInt32. Allowed values: ONDRIM_VAL_TX_CONNECTOR_R11 = 0 ("R11"),
 *     ONDRIM_VAL_TX_CONNECTOR_R12 = 1 ("R12"), ONDRIM_VAL_TX_CONNECTOR_R13 = 2 ("R13"),
 *     ONDRIM_VAL_TX_CONNECTOR_R14 = 3 ("R14"), ONDRIM_VAL_TX_CONNECTOR_R15 = 4 ("R15"),
 *     ONDRIM_VAL_TX_CONNECTOR_R16 = 5 ("R16"), ONDRIM_VAL_TX_CONNECTOR_R17 = 6 ("R17"),
 *     ONDRIM_VAL_TX_CONNECTOR_R18 = 7 ("R18"), ONDRIM_VAL_TX_CONNECTOR_R21 = 8 ("R21"),
 *     ONDRIM_VAL_TX_CONNECTOR_R22 = 9 ("R22"), ONDRIM_VAL_TX_CONNECTOR_R23 = 10 ("R23"),
 *     ONDRIM_VAL_TX_CONNECTOR_R24 = 11 ("R24"), ONDRIM_VAL_TX_CONNECTOR_R25 = 12 ("R25"),
 *     ONDRIM_VAL_TX_CONNECTOR_R26 = 13 ("R26"), ONDRIM_VAL_TX_CONNECTOR_R27 = 14 ("R27"),
 *     ONDRIM_VAL_TX_CONNECTOR_R28 = 15 ("R28"), ONDRIM_VAL_TX_CONNECTOR_R31 = 16 ("R31"),
 *     ONDRIM_VAL_TX_CONNECTOR_R32 = 17 ("R32"), ONDRIM_VAL_TX_CONNECTOR_R33 = 18 ("R33"),
 *     ONDRIM_VAL_TX_CONNECTOR_R34 = 19 ("R34"), ONDRIM_VAL_TX_CONNECTOR_R35 = 20 ("R35"),
 *     ONDRIM_VAL_TX_CONNECTOR_R36 = 21 ("R36"), ONDRIM_VAL_TX_CONNECTOR_R37 = 22 ("R37"),
 *     ONDRIM_VAL_TX_CONNECTOR_R38 = 23 ("R38"), ONDRIM_VAL_TX_CONNECTOR_R41 = 24 ("R41"),
 *     ONDRIM_VAL_TX_CONNECTOR_R42 = 25 ("R42"), ONDRIM_VAL_TX_CONNECTOR_R43 = 26 ("R43"),
 *     ONDRIM_VAL_TX_CONNECTOR_R44 = 27 ("R44"), ONDRIM_VAL_TX_CONNECTOR_R45 = 28 ("R45"),
 *     ONDRIM_VAL_TX_CONNECTOR_R46 = 29 ("R46"), ONDRIM_VAL_TX_CONNECTOR_R47 = 30 ("R47"),
 *     ONDRIM_VAL_TX_CONNECTOR_R48 = 31 ("R48"), ONDRIM_VAL_TX_CONNECTOR_RA1 = 32 ("RA1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA2 = 33 ("RA2"), ONDRIM_VAL_TX_CONNECTOR_RA3 = 34 ("RA3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA4 = 35 ("RA4"), ONDRIM_VAL_TX_CONNECTOR_RA5 = 36 ("RA5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA6 = 37 ("RA6"), ONDRIM_VAL_TX_CONNECTOR_RA7 = 38 ("RA7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA8 = 39 ("RA8"), ONDRIM_VAL_TX_CONNECTOR_RB1 = 40 ("RB1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB2 = 41 ("RB2"), ONDRIM_VAL_TX_CONNECTOR_RB3 = 42 ("RB3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB4 = 43 ("RB4"), ONDRIM_VAL_TX_CONNECTOR_RB5 = 44 ("RB5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB6 = 45 ("RB6"), ONDRIM_VAL_TX_CONNECTOR_RB7 = 46 ("RB7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB8 = 47 ("RB8"), ONDRIM_VAL_TX_CONNECTOR_RC1 = 48 ("RC1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC2 = 49 ("RC2"), ONDRIM_VAL_TX_CONNECTOR_RC3 = 50 ("RC3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC4 = 51 ("RC4"), ONDRIM_VAL_TX_CONNECTOR_RC5 = 52 ("RC5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC6 = 53 ("RC6"), ONDRIM_VAL_TX_CONNECTOR_RC7 = 54 ("RC7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC8 = 55 ("RC8"), ONDRIM_VAL_TX_CONNECTOR_RD1 = 56 ("RD1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD2 = 57 ("RD2"), ONDRIM_VAL_TX_CONNECTOR_RD3 = 58 ("RD3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD4 = 59 ("RD4"), ONDRIM_VAL_TX_CONNECTOR_RD5 = 60 ("RD5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD6 = 61 ("RD6"), ONDRIM_VAL_TX_CONNECTOR_RD7 = 62 ("RD7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD8 = 63 ("RD8"), ONDRIM_VAL_TX_CONNECTOR_RF1C = 64 ("RF1C"),
 *     ONDRIM_VAL_TX_CONNECTOR_RF2C = 65 ("RF2C"), ONDRIM_VAL_TX_CONNECTOR_RF3C = 66 ("RF3C"),
 *     ONDRIM_VAL_TX_CONNECTOR_RF4C = 67 ("RF4C"), ONDRIM_VAL_TX_CONNECTOR_RFAC = 68 ("RFAC"),
 *     ONDRIM_VAL_TX_CONNECTOR_RFBC = 69 ("RFBC"), ONDRIM_VAL_TX_CONNECTOR_RF1O = 70 ("RF1O"),
 *     ONDRIM_VAL_TX_CONNECTOR_RF3O = 71 ("RF3O"), ONDRIM_VAL_TX_CONNECTOR_RFAO = 72 ("RFAO"),
 *     ONDRIM_VAL_TX_CONNECTOR_R11C = 73 ("R11C"), ONDRIM_VAL_TX_CONNECTOR_R12C = 74 ("R12C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R13C = 75 ("R13C"), ONDRIM_VAL_TX_CONNECTOR_R14C = 76 ("R14C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R21C = 77 ("R21C"), ONDRIM_VAL_TX_CONNECTOR_R22C = 78 ("R22C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R23C = 79 ("R23C"), ONDRIM_VAL_TX_CONNECTOR_R24C = 80 ("R24C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R31C = 81 ("R31C"), ONDRIM_VAL_TX_CONNECTOR_R32C = 82 ("R32C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R33C = 83 ("R33C"), ONDRIM_VAL_TX_CONNECTOR_R34C = 84 ("R34C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R41C = 85 ("R41C"), ONDRIM_VAL_TX_CONNECTOR_R42C = 86 ("R42C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R43C = 87 ("R43C"), ONDRIM_VAL_TX_CONNECTOR_R44C = 88 ("R44C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R118 = 89 ("R118"), ONDRIM_VAL_TX_CONNECTOR_R218 = 90 ("R218"),
 *     ONDRIM_VAL_TX_CONNECTOR_R318 = 91 ("R318"), ONDRIM_VAL_TX_CONNECTOR_R418 = 92 ("R418"),
 *     ONDRIM_VAL_TX_CONNECTOR_R214 = 93 ("R214"), ONDRIM_VAL_TX_CONNECTOR_R258 = 94 ("R258"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA18 = 95 ("RA18"), ONDRIM_VAL_TX_CONNECTOR_RB18 = 96 ("RB18"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC18 = 97 ("RC18"), ONDRIM_VAL_TX_CONNECTOR_RD18 = 98 ("RD18"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB14 = 99 ("RB14"), ONDRIM_VAL_TX_CONNECTOR_R11O = 100 ("R11O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R13O = 101 ("R13O"), ONDRIM_VAL_TX_CONNECTOR_R21O = 102 ("R21O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R23O = 103 ("R23O"), ONDRIM_VAL_TX_CONNECTOR_R31O = 104 ("R31O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R33O = 105 ("R33O"), ONDRIM_VAL_TX_CONNECTOR_R41O = 106 ("R41O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R43O = 107 ("R43O").
 * rfConverter (in, 4): ViInt32. Allowed values: ONDRIM_VAL_TX_CONVERTER_TX1 = 0 ("TX1"),
 *     ONDRIM_VAL_TX_CONVERTER_TX2 = 1 ("TX2"), ONDRIM_VAL_TX_CONVERTER_TX3 = 2 ("TX3"),
 *     ONDRIM_VAL_TX_CONVERTER_TX4 = 3 ("TX4"), ONDRIM_VAL_TX_CONVERTER_TX11 = 4 ("TX11"),
 *     ONDRIM_VAL_TX_CONVERTER_TX12 = 5 ("TX12"), ONDRIM_VAL_TX_CONVERTER_TX13 = 6 ("TX13"),
 *     ONDRIM_VAL_TX_CONVERTER_TX14 = 7 ("TX14"), ONDRIM_VAL_TX_CONVERTER_TX21 = 8 ("TX21"),
 *     ONDRIM_VAL_TX_CONVERTER_TX22 = 9 ("TX22"), ONDRIM_VAL_TX_CONVERTER_TX23 = 10 ("TX23"),
 *     ONDRIM_VAL_TX_CONVERTER_TX24 = 11 ("TX24"), ONDRIM_VAL_TX_CONVERTER_TX31 = 12 ("TX31"),
 *     ONDRIM_VAL_TX_CONVERTER_TX32 = 13 ("TX32"), ONDRIM_VAL_TX_CONVERTER_TX33 = 14 ("TX33"),
 *     ONDRIM_VAL_TX_CONVERTER_TX34 = 15 ("TX34"), ONDRIM_VAL_TX_CONVERTER_TX41 = 16 ("TX41"),
 *     ONDRIM_VAL_TX_CONVERTER_TX42 = 17 ("TX42"), ONDRIM_VAL_TX_CONVERTER_TX43 = 18 ("TX43"),
 *     ONDRIM_VAL_TX_CONVERTER_TX44 = 19 ("TX44").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureRXQualitySignalRoute(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 txConnector,
                                                         ViInt32 rfConverter);
/* ==== ondrim_ConfigureRXQualitySignalRouteUsage (derived summary)
 * Configures the RX quality signal route usage.
 *
 * Sends "CONF:BLU:MEAS{instance}:RXQ:ROUT:USAG:ALL {connector},".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * txConnectorBench (in, 3): ViInt32. Allowed values: ONDRIM_VAL_TX_CONNECTOR_R11 = 0 ("R11"),
 *     ONDRIM_VAL_TX_CONNECTOR_R12 = 1 ("R12"), ONDRIM_VAL_TX_CONNECTOR_R13 = 2 ("R13"),
 *     ONDRIM_VAL_TX_CONNECTOR_R14 = 3 ("R14"), ONDRIM_VAL_TX_CONNECTOR_R15 = 4 ("R15"),
 *     ONDRIM_VAL_TX_CONNECTOR_R16 = 5 ("R16"), ONDRIM_VAL_TX_CONNECTOR_R17 = 6 ("R17"),
 *     ONDRIM_VAL_TX_CONNECTOR_R18 = 7 ("R18"), ONDRIM_VAL_TX_CONNECTOR_R21 = 8 ("R21"),
 *     ONDRIM_VAL_TX_CONNECTOR_R22 = 9 ("R22"), ONDRIM_VAL_TX_CONNECTOR_R23 = 10 ("R23"),
 *     ONDRIM_VAL_TX_CONNECTOR_R24 = 11 ("R24"), ONDRIM_VAL_TX_CONNECTOR_R25 = 12 ("R25"),
 *     ONDRIM_VAL_TX_CONNECTOR_R26 = 13 ("R26"), ONDRIM_VAL_TX_CONNECTOR_R27 = 14 ("R27"),
 *     ONDRIM_VAL_TX_CONNECTOR_R28 = 15 ("R28"), ONDRIM_VAL_TX_CONNECTOR_R31 = 16 ("R31"),
 *     ONDRIM_VAL_TX_CONNECTOR_R32 = 17 ("R32"), ONDRIM_VAL_TX_CONNECTOR_R33 = 18 ("R33"),
 *     ONDRIM_VAL_TX_CONNECTOR_R34 = 19 ("R34"), ONDRIM_VAL_TX_CONNECTOR_R35 = 20 ("R35"),
 *     ONDRIM_VAL_TX_CONNECTOR_R36 = 21 ("R36"), ONDRIM_VAL_TX_CONNECTOR_R37 = 22 ("R37"),
 *     ONDRIM_VAL_TX_CONNECTOR_R38 = 23 ("R38"), ONDRIM_VAL_TX_CONNECTOR_R41 = 24 ("R41"),
 *     ONDRIM_VAL_TX_CONNECTOR_R42 = 25 ("R42"), ONDRIM_VAL_TX_CONNECTOR_R43 = 26 ("R43"),
 *     ONDRIM_VAL_TX_CONNECTOR_R44 = 27 ("R44"), ONDRIM_VAL_TX_CONNECTOR_R45 = 28 ("R45"),
 *     ONDRIM_VAL_TX_CONNECTOR_R46 = 29 ("R46"), ONDRIM_VAL_TX_CONNECTOR_R47 = 30 ("R47"),
 *     ONDRIM_VAL_TX_CONNECTOR_R48 = 31 ("R48"), ONDRIM_VAL_TX_CONNECTOR_RA1 = 32 ("RA1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA2 = 33 ("RA2"), ONDRIM_VAL_TX_CONNECTOR_RA3 = 34 ("RA3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA4 = 35 ("RA4"), ONDRIM_VAL_TX_CONNECTOR_RA5 = 36 ("RA5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA6 = 37 ("RA6"), ONDRIM_VAL_TX_CONNECTOR_RA7 = 38 ("RA7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA8 = 39 ("RA8"), ONDRIM_VAL_TX_CONNECTOR_RB1 = 40 ("RB1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB2 = 41 ("RB2"), ONDRIM_VAL_TX_CONNECTOR_RB3 = 42 ("RB3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB4 = 43 ("RB4"), ONDRIM_VAL_TX_CONNECTOR_RB5 = 44 ("RB5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB6 = 45 ("RB6"), ONDRIM_VAL_TX_CONNECTOR_RB7 = 46 ("RB7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB8 = 47 ("RB8"), ONDRIM_VAL_TX_CONNECTOR_RC1 = 48 ("RC1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC2 = 49 ("RC2"), ONDRIM_VAL_TX_CONNECTOR_RC3 = 50 ("RC3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC4 = 51 ("RC4"), ONDRIM_VAL_TX_CONNECTOR_RC5 = 52 ("RC5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC6 = 53 ("RC6"), ONDRIM_VAL_TX_CONNECTOR_RC7 = 54 ("RC7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC8 = 55 ("RC8"), ONDRIM_VAL_TX_CONNECTOR_RD1 = 56 ("RD1"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD2 = 57 ("RD2"), ONDRIM_VAL_TX_CONNECTOR_RD3 = 58 ("RD3"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD4 = 59 ("RD4"), ONDRIM_VAL_TX_CONNECTOR_RD5 = 60 ("RD5"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD6 = 61 ("RD6"), ONDRIM_VAL_TX_CONNECTOR_RD7 = 62 ("RD7"),
 *     ONDRIM_VAL_TX_CONNECTOR_RD8 = 63 ("RD8"), ONDRIM_VAL_TX_CONNECTOR_RF1C = 64 ("RF1C"),
 *     ONDRIM_VAL_TX_CONNECTOR_RF2C = 65 ("RF2C"), ONDRIM_VAL_TX_CONNECTOR_RF3C = 66 ("RF3C"),
 *     ONDRIM_VAL_TX_CONNECTOR_RF4C = 67 ("RF4C"), ONDRIM_VAL_TX_CONNECTOR_RFAC = 68 ("RFAC"),
 *     ONDRIM_VAL_TX_CONNECTOR_RFBC = 69 ("RFBC"), ONDRIM_VAL_TX_CONNECTOR_RF1O = 70 ("RF1O"),
 *     ONDRIM_VAL_TX_CONNECTOR_RF3O = 71 ("RF3O"), ONDRIM_VAL_TX_CONNECTOR_RFAO = 72 ("RFAO"),
 *     ONDRIM_VAL_TX_CONNECTOR_R11C = 73 ("R11C"), ONDRIM_VAL_TX_CONNECTOR_R12C = 74 ("R12C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R13C = 75 ("R13C"), ONDRIM_VAL_TX_CONNECTOR_R14C = 76 ("R14C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R21C = 77 ("R21C"), ONDRIM_VAL_TX_CONNECTOR_R22C = 78 ("R22C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R23C = 79 ("R23C"), ONDRIM_VAL_TX_CONNECTOR_R24C = 80 ("R24C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R31C = 81 ("R31C"), ONDRIM_VAL_TX_CONNECTOR_R32C = 82 ("R32C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R33C = 83 ("R33C"), ONDRIM_VAL_TX_CONNECTOR_R34C = 84 ("R34C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R41C = 85 ("R41C"), ONDRIM_VAL_TX_CONNECTOR_R42C = 86 ("R42C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R43C = 87 ("R43C"), ONDRIM_VAL_TX_CONNECTOR_R44C = 88 ("R44C"),
 *     ONDRIM_VAL_TX_CONNECTOR_R118 = 89 ("R118"), ONDRIM_VAL_TX_CONNECTOR_R218 = 90 ("R218"),
 *     ONDRIM_VAL_TX_CONNECTOR_R318 = 91 ("R318"), ONDRIM_VAL_TX_CONNECTOR_R418 = 92 ("R418"),
 *     ONDRIM_VAL_TX_CONNECTOR_R214 = 93 ("R214"), ONDRIM_VAL_TX_CONNECTOR_R258 = 94 ("R258"),
 *     ONDRIM_VAL_TX_CONNECTOR_RA18 = 95 ("RA18"), ONDRIM_VAL_TX_CONNECTOR_RB18 = 96 ("RB18"),
 *     ONDRIM_VAL_TX_CONNECTOR_RC18 = 97 ("RC18"), ONDRIM_VAL_TX_CONNECTOR_RD18 = 98 ("RD18"),
 *     ONDRIM_VAL_TX_CONNECTOR_RB14 = 99 ("RB14"), ONDRIM_VAL_TX_CONNECTOR_R11O = 100 ("R11O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R13O = 101 ("R13O"), ONDRIM_VAL_TX_CONNECTOR_R21O = 102 ("R21O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R23O = 103 ("R23O"), ONDRIM_VAL_TX_CONNECTOR_R31O = 104 ("R31O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R33O = 105 ("R33O"), ONDRIM_VAL_TX_CONNECTOR_R41O = 106 ("R41O"),
 *     ONDRIM_VAL_TX_CONNECTOR_R43O = 107 ("R43O").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * usage (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F txConnectorBench (3) not an allowed value;
 *     0xBFFC000F arraySize (4) out of range; 0xBFFC000F usage (5) null or of a refused length,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureRXQualitySignalRouteUsage(ViSession instrumentHandle,
                                                              ViInt32 instance,
                                                              ViInt32 txConnectorBench,
                                                              ViInt32 arraySize,
                                                              const ViBoolean usage[]);
/* ---- The interface to the device under test. */
/* ==== ondrim_ConfigureDUTHWInterface (derived summary)
 * Configures "DUT HW Interface".
 *
 * Uses ONDRIM_ATTR_DUT_HW_INTERFACE, "CONF:BLU:MEAS{instance}:HWIN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * hwInterface (in, 3): ViInt32. Sets or reads the attribute ONDRIM_ATTR_DUT_HW_INTERFACE. Allowed
 *     values: ONDRIM_VAL_DUT_HW_INTERFACE_NONE = 0 ("NONE"), ONDRIM_VAL_DUT_HW_INTERFACE_RS232 = 1
 *     ("RS232"), ONDRIM_VAL_DUT_HW_INTERFACE_USB = 2 ("USB").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 hwInterface (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureDUTHWInterface(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 hwInterface);
/* ==== ondrim_ConfigureEUTCommunicationProtocol (derived summary)
 * Configures "EUT Communication Protocol".
 *
 * Uses ONDRIM_ATTR_EUT_COMMUNICATION_PROTOCOL, "CONF:BLU:MEAS{instance}:CPR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * communicationProtocol (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_EUT_COMMUNICATION_PROTOCOL. Allowed values:
 *     ONDRIM_VAL_EUT_COMMUNICATION_PROTOCOL_HCI = 0 ("HCI"),
 *     ONDRIM_VAL_EUT_COMMUNICATION_PROTOCOL_TWO = 1 ("TWO").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 communicationProtocol (3) not an allowed
 *     value, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureEUTCommunicationProtocol(ViSession instrumentHandle,
                                                             ViInt32 instance,
                                                             ViInt32 communicationProtocol);
/* ==== ondrim_ConfigureDUTRS232 (derived summary)
 * Configures "DUT Virtual COM Port", "DUT Baud Rate", "DUT Stop Bits", "DUT Parity", "DUT
 * Protocol".
 *
 * Uses ONDRIM_ATTR_DUT_VIRTUAL_COM_PORT, "CONF:BLU:MEAS{instance}:COMS:COMP".
 * Uses ONDRIM_ATTR_DUT_BAUD_RATE, "CONF:BLU:MEAS{instance}:COMS:BAUD".
 * Uses ONDRIM_ATTR_DUT_STOP_BITS, "CONF:BLU:MEAS{instance}:COMS:STOP".
 * Uses ONDRIM_ATTR_DUT_PARITY, "CONF:BLU:MEAS{instance}:COMS:PAR".
 * Uses ONDRIM_ATTR_DUT_PROTOCOL, "CONF:BLU:MEAS{instance}:COMS:PROT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * virtualCOMPort (in, 3): ViInt32. Sets or reads the attribute ONDRIM_ATTR_DUT_VIRTUAL_COM_PORT.
 * baudRate (in, 4): ViInt32. Sets or reads the attribute ONDRIM_ATTR_DUT_BAUD_RATE. Allowed values:
 *     ONDRIM_VAL_DUT_BAUD_RATE_B110 = 0 ("B110"), ONDRIM_VAL_DUT_BAUD_RATE_B300 = 1 ("B300"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B600 = 2 ("B600"), ONDRIM_VAL_DUT_BAUD_RATE_B12K = 3 ("B12K"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B24K = 4 ("B24K"), ONDRIM_VAL_DUT_BAUD_RATE_B48K = 5 ("B48K"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B96K = 6 ("B96K"), ONDRIM_VAL_DUT_BAUD_RATE_B14K = 7 ("B14K"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B19K = 8 ("B19K"), ONDRIM_VAL_DUT_BAUD_RATE_B28K = 9 ("B28K"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B38K = 10 ("B38K"), ONDRIM_VAL_DUT_BAUD_RATE_B57K = 11 ("B57K"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B115 = 12 ("B115"), ONDRIM_VAL_DUT_BAUD_RATE_B234 = 13 ("B234"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B460 = 14 ("B460"), ONDRIM_VAL_DUT_BAUD_RATE_B500 = 15 ("B500"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B576 = 16 ("B576"), ONDRIM_VAL_DUT_BAUD_RATE_B921 = 17 ("B921"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B1M = 18 ("B1M"), ONDRIM_VAL_DUT_BAUD_RATE_B1M5 = 19 ("B1M5"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B2M = 20 ("B2M"), ONDRIM_VAL_DUT_BAUD_RATE_B3M = 21 ("B3M"),
 *     ONDRIM_VAL_DUT_BAUD_RATE_B3M5 = 22 ("B3M5"), ONDRIM_VAL_DUT_BAUD_RATE_B4M = 23 ("B4M").
 * stopBits (in, 5): ViInt32. Sets or reads the attribute ONDRIM_ATTR_DUT_STOP_BITS. Allowed values:
 *     ONDRIM_VAL_DUT_STOP_BITS_S1 = 0 ("S1"), ONDRIM_VAL_DUT_STOP_BITS_S2 = 1 ("S2").
 * parity (in, 6): ViInt32. Sets or reads the attribute ONDRIM_ATTR_DUT_PARITY. Allowed values:
 *     ONDRIM_VAL_DUT_PARITY_NONE = 0 ("NONE"), ONDRIM_VAL_DUT_PARITY_ODD = 1 ("ODD"),
 *     ONDRIM_VAL_DUT_PARITY_EVEN = 2 ("EVEN").
 * protocol (in, 7): ViInt32. Sets or reads the attribute ONDRIM_ATTR_DUT_PROTOCOL. Allowed values:
 *     ONDRIM_VAL_DUT_PROTOCOL_XONX = 0 ("XONX"), ONDRIM_VAL_DUT_PROTOCOL_CTSR = 1 ("CTSR"),
 *     ONDRIM_VAL_DUT_PROTOCOL_NONE = 2 ("NONE").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 virtualCOMPort (3) a value the attribute
 *     refuses; 0xBFFC0010 baudRate (4) not an allowed value; 0xBFFC0010 stopBits (5) not an allowed
 *     value; 0xBFFC0010 parity (6) not an allowed value; 0xBFFC0010 protocol (7) not an allowed
 *     value, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureDUTRS232(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 virtualCOMPort, ViInt32 baudRate,
                                             ViInt32 stopBits, ViInt32 parity, ViInt32 protocol);
/* ==== ondrim_RefreshDUTDevices (derived summary)
 * Triggers "DUT Refresh Devices".
 *
 * Uses ONDRIM_ATTR_DUT_REFRESH_DEVICES, "CALL:BLU:MEAS{instance}:DTM:LEN:RDEV".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_RefreshDUTDevices(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_ResetEUT (derived summary)
 * Triggers "EUT Reset".
 *
 * Uses ONDRIM_ATTR_EUT_RESET, "CALL:BLU:MEAS{instance}:DTM:LEN:RES".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ResetEUT(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_CleanEventLog (derived summary)
 * Triggers "Event Log Clean".
 *
 * Uses ONDRIM_ATTR_EVENT_LOG_CLEAN, "CLE:BLU:MEAS{instance}:ELOG".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_CleanEventLog(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_QueryEUTResult (derived summary)
 * Reads "Query Reset EUT Result".
 *
 * Uses ONDRIM_ATTR_QUERY_RESET_EUT_RESULT, "CALL:BLU:MEAS{instance}:DTM:LEN:RRES?".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * result (out, 3): ViInt32 pointer. Sets or reads the attribute ONDRIM_ATTR_QUERY_RESET_EUT_RESULT.
 *     Values: ONDRIM_VAL_QUERY_RESET_EUT_RESULT_FAIL = 0 ("FAIL"),
 *     ONDRIM_VAL_QUERY_RESET_EUT_RESULT_PASS = 1 ("PASS").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F result (3) a null pointer, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryEUTResult(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 *result);
/* ==== ondrim_QueryDUTCOMPortsCatalog (derived summary)
 * Queries the DUTCOM ports catalog.
 *
 * Sends "CONF:BLU:MEAS{instance}:COMS:PORT:CAT?".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * catalog (out, 4): ViChar array. Receives the text, cut to arraySize - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F catalog (4) a null pointer, before anything
 *     is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryDUTCOMPortsCatalog(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViChar catalog[]);
/* ---- The event log: categories 0 INFO, 1 WARN, 2 ERR, 3 CONT, -1 another word. */
/* ==== ondrim_QueryEventLogAllEntries (derived summary)
 * Queries the event log all entries.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * bufferSize (in, 4): ViInt32. The number of elements the output can hold.
 * timeStamp (out, 5): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * eventCategory (out, 6): ViInt32 array. Values: ONDRIM_VAL_EVENT_CATEGORY_INFO = 0 ("INFO"),
 *     ONDRIM_VAL_EVENT_CATEGORY_WARN = 1 ("WARN"), ONDRIM_VAL_EVENT_CATEGORY_ERR = 2 ("ERR"),
 *     ONDRIM_VAL_EVENT_CATEGORY_CONT = 3 ("CONT"). Receives at most arraySize values;
 *     numberOfEntries tells how many.
 * message (out, 7): ViChar array. Receives the text, cut to bufferSize - 1 characters.
 * numberOfEntries (out, 8): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryEventLogAllEntries(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViInt32 bufferSize,
                                                   ViChar timeStamp[], ViInt32 eventCategory[],
                                                   ViChar message[], ViInt32 *numberOfEntries);
/* ==== ondrim_QueryEventLogLastEntry (derived summary)
 * Queries the event log last entry.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * timestampBufferSize (in, 3): ViInt32.
 * eventBufferSize (in, 4): ViInt32.
 * timeStamp (out, 5): ViChar array. Receives the text, cut to timestampBufferSize - 1 characters.
 * category (out, 6): ViInt32 pointer. Values: ONDRIM_VAL_EVENT_CATEGORY_INFO = 0 ("INFO"),
 *     ONDRIM_VAL_EVENT_CATEGORY_WARN = 1 ("WARN"), ONDRIM_VAL_EVENT_CATEGORY_ERR = 2 ("ERR"),
 *     ONDRIM_VAL_EVENT_CATEGORY_CONT = 3 ("CONT").
 * event (out, 7): ViChar array. Receives the text, cut to eventBufferSize - 1 characters.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryEventLogLastEntry(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 timestampBufferSize,
                                                  ViInt32 eventBufferSize, ViChar timeStamp[],
                                                  ViInt32 *category, ViChar event[]);
/* ---- Multi-evaluation measurement settings (instance 1..16). A parameter outside its range
 * fails, while range checking is on, with 0xBFFC000F (attribute values with 0xBFFC0010) and an
 * elaboration naming the parameter; the composed commands never send an index outside its
 * mnemonic table, whatever the range checking. */
/* ==== ondrim_ConfigureMEvalMeasStatistics
 * Repetition 0 SING, 1 CONT; stop condition 0 NONE, 1 SLF. Closing status check.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE, "CONF:BLU:MEAS{instance}:MEV:REP".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP_CONDITION, "CONF:BLU:MEAS{instance}:MEV:SCON".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * repetition (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_REPETITION_MODE. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_REPETITION_MODE_SING = 0 ("SING"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_REPETITION_MODE_CONT = 1 ("CONT").
 * stopCondition (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP_CONDITION. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_STOP_CONDITION_NONE = 0 ("NONE"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_STOP_CONDITION_SLF = 1 ("SLF").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 repetition (3) not an allowed value;
 *     0xBFFC0010 stopCondition (4) not an allowed value, before anything is sent; the secondary
 *     error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasStatistics(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 repetition,
                                                        ViInt32 stopCondition);
/* ==== ondrim_ConfigureMEvalMeasParameters
 * CONF:BLU:MEAS<i>:MEV:MOEX ON|OFF.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_RESULTS_REJECTION, "CONF:BLU:MEAS{instance}:MEV:MOEX".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * measureonException (in, 3): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_RESULTS_REJECTION.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 measureonException (3) a value the attribute
 *     refuses, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position
 *     n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasParameters(ViSession instrumentHandle,
                                                        ViInt32 instance,
                                                        ViBoolean measureonException);
/* ==== ondrim_ConfigureMEvalMeasTimeout
 * CONF:BLU:MEAS<i>:MEV:TOUT <timeout in s>.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TIMEOUT, "CONF:BLU:MEAS{instance}:MEV:TOUT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * timeout (in, 3): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TIMEOUT.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 timeout (3) a value the attribute refuses,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasTimeout(ViSession instrumentHandle, ViInt32 instance,
                                                     ViReal64 timeout);
/* ==== ondrim_ConfigureMEvalMeasTrigger
 * TRIG:BLU:MEAS<i>:MEV:THR <threshold -50..0 dB>, TRIG:BLU:MEAS<i>:MEV:TOUT <timeout in s>.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_THRESHOLD, "TRIG:BLU:MEAS{instance}:MEV:THR".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_TIMEOUT, "TRIG:BLU:MEAS{instance}:MEV:TOUT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * threshold (in, 3): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_THRESHOLD. Range -50..0 dB.
 * timeout (in, 4): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_TRIGGER_TIMEOUT. Range 0.01..167772.15 s.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 threshold (3) outside -50..0 dB; 0xBFFC0010
 *     timeout (4) outside 0.01..167772.15 s, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasTrigger(ViSession instrumentHandle, ViInt32 instance,
                                                     ViReal64 threshold, ViReal64 timeout);
/* ==== ondrim_ConfigureMEvalMeasStatisticsCount
 * The statistic count 1..1000 of one result: type 0 PVT, 1 modulation, 2 spectrum OBW, 3 ACP, 4
 * gated ACP, 5 frequency range, 6 phase encoding (CONF:BLU:MEAS<i>:MEV:SCO:<result>). Another type
 * fails as parameter 3 "Type"; with range checking off it writes nothing. Closing status check.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * type (in, 3): ViInt32. Allowed values: ONDRIM_VAL_STATISTIC_COUNT_TYPE_PVT = 0 ("PVT"),
 *     ONDRIM_VAL_STATISTIC_COUNT_TYPE_MODULATION = 1 ("Modulation"),
 *     ONDRIM_VAL_STATISTIC_COUNT_TYPE_SPECTRUM_OBW = 2 ("Spectrum OBW"),
 *     ONDRIM_VAL_STATISTIC_COUNT_TYPE_ACP = 3 ("ACP"), ONDRIM_VAL_STATISTIC_COUNT_TYPE_GATED_ACP =
 *     4 ("Gated ACP"), ONDRIM_VAL_STATISTIC_COUNT_TYPE_FREQUENCY_RANGE = 5 ("Frequency Range"),
 *     ONDRIM_VAL_STATISTIC_COUNT_TYPE_PHASE_ENCODING = 6 ("Phase Encoding").
 * statisticCount (in, 4): ViInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 statisticCount (4) out of range, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasStatisticsCount(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 type,
                                                             ViInt32 statisticCount);
/* ==== ondrim_ConfigureMEvalMeasACPMode
 * The ACP mode of packetType 0 basic rate, 1 EDR (mode 0 CH21, 1 CH79), 2 LE, 4 LE 2M (mode 2 CH10,
 * 3 CH40); packet type 3 and others fail as parameter 3 "Packet Type".
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * packetType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_ACP_MODE_PACKET_TYPE_BASIC_RATE = 0
 *     ("Basic Rate"), ONDRIM_VAL_ACP_MODE_PACKET_TYPE_EDR = 1 ("EDR"),
 *     ONDRIM_VAL_ACP_MODE_PACKET_TYPE_LE = 2 ("LE"), ONDRIM_VAL_ACP_MODE_PACKET_TYPE_LE_2M = 4 ("LE
 *     2M").
 * mode (in, 4): ViInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 mode (4) out of range, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasACPMode(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 packetType, ViInt32 mode);
/* ==== ondrim_ConfigureMultiEvalMeasurementFilterBandwidth
 * The filter bandwidth (0 NARR, 1 WIDE) of packetType 0 basic rate, 1 EDR, 2 LE, 3 LE long range, 4
 * LE 2M.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * packetType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_FILTER_BANDWIDTH_PACKET_TYPE_BASIC_RATE =
 *     0 ("Basic Rate"), ONDRIM_VAL_FILTER_BANDWIDTH_PACKET_TYPE_EDR = 1 ("EDR"),
 *     ONDRIM_VAL_FILTER_BANDWIDTH_PACKET_TYPE_LE = 2 ("LE"),
 *     ONDRIM_VAL_FILTER_BANDWIDTH_PACKET_TYPE_LE_LONG_RANGE = 3 ("LE long range"),
 *     ONDRIM_VAL_FILTER_BANDWIDTH_PACKET_TYPE_LE_2M = 4 ("LE 2M").
 * filterBandwidth (in, 4): ViInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 filterBandwidth (4) out of range, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMultiEvalMeasurementFilterBandwidth(ViSession instrumentHandle,
                                                                        ViInt32 instance,
                                                                        ViInt32 packetType,
                                                                        ViInt32 filterBandwidth);
/* ==== ondrim_ConfigureMEvalMeasAssignViews
 * Shows or hides one view: CONF:BLU:MEAS<i>:MEV:RES:<view> ON|OFF, assignedView 0 DEVM, 1 PSC, 2
 * PDIF, 3 MSC, 4 IQAB, 5 IQD, 6 IQER, 7 FDEV, 8 PVT, 9 SOBW, 10 SACP, 11 SGAC, 12 FRAN, 13 PENC.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ASSIGN_VIEW, "CONF:BLU:MEAS{instance}:MEV:RES:{Result}".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * assignedView (in, 3): ViInt32. Allowed values: ONDRIM_VAL_VIEW_RESDEVM = 0 ("resDEVM"),
 *     ONDRIM_VAL_VIEW_RESPSC = 1 ("resPSC"), ONDRIM_VAL_VIEW_RESPDIF = 2 ("resPDIF"),
 *     ONDRIM_VAL_VIEW_RESMSC = 3 ("resMSC"), ONDRIM_VAL_VIEW_RESIQAB = 4 ("resIQAB"),
 *     ONDRIM_VAL_VIEW_RESIQD = 5 ("resIQD"), ONDRIM_VAL_VIEW_RESIQER = 6 ("resIQER"),
 *     ONDRIM_VAL_VIEW_RESFDEV = 7 ("resFDEV"), ONDRIM_VAL_VIEW_RESPVT = 8 ("resPVT"),
 *     ONDRIM_VAL_VIEW_RESSOBW = 9 ("resSOBW"), ONDRIM_VAL_VIEW_RESSACP = 10 ("resSACP"),
 *     ONDRIM_VAL_VIEW_RESSGACP = 11 ("resSGACP"), ONDRIM_VAL_VIEW_RESFRAN = 12 ("resFRAN"),
 *     ONDRIM_VAL_VIEW_RESPENC = 13 ("resPENC").
 * status (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F assignedView (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasAssignViews(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 assignedView,
                                                         ViBoolean status);
/* ==== ondrim_ConfigureMEvalMeasAssignViewsAll
 * All views at once: CONF:BLU:MEAS<i>:MEV:RES followed by arraySize (1..14) switches in the order
 * of ondrim_ConfigureMEvalMeasAssignViews, each ON only for 1. Closing status check.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:RES".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * assignViewsStatus (in, 4): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F arraySize (3) out of range, before anything
 *     is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasAssignViewsAll(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 arraySize,
                                                            const ViBoolean assignViewsStatus[]);
/* ==== ondrim_ConfigureMEvalMeasFrequencyRange
 * CONF:BLU:MEAS<i>:MEV:FRAN:BRAT:MEAS <left>,<right>,<threshold>: channels 1..5, threshold -80..30
 * dB. Closing status check.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:FRAN:BRAT:MEAS".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * leftChannel (in, 3): ViInt32.
 * rightChannel (in, 4): ViInt32.
 * threshold (in, 5): ViReal64.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasFrequencyRange(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 leftChannel,
                                                            ViInt32 rightChannel,
                                                            ViReal64 threshold);
/* ==== ondrim_ConfigureTRXMeasurementResults
 * CONF:BLU:MEAS<i>:TRX:RES with the four switches ON|OFF in parameter order. Closing status check.
 *
 * Sends "CONF:BLU:MEAS{instance}:TRX:RES".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * spotCheck (in, 3): ViBoolean.
 * power (in, 4): ViBoolean.
 * modulation (in, 5): ViBoolean.
 * spectrumACP (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureTRXMeasurementResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViBoolean spotCheck,
                                                          ViBoolean power, ViBoolean modulation,
                                                          ViBoolean spectrumACP);
/* ---- List mode: up to 48 segments measured in one sweep (segment 1..48, parameter 3).
 * Mnemonics: burst type 0 BR, 1 EDR, 2 LE; physical layer 0 LE1M, 1 LE2M, 2 LELR; coding
 * 0 S8, 1 S2; packet type 0 DH1, 1 DH3, 2 DH5, 3 E21P, 4 E23P, 5 E25P, 6 E31P, 7 E33P, 8 E35P,
 * 9 RFPH, 10 ADV, 11 RFCTE; pattern 0 P11, 1 P44, 2 OTH, 3 ALT, 4 ALL1; filter 0 NARR, 1 WIDE. */
/* ==== ondrim_ConfigureMEvalMeasListMode
 * CONF:BLU:MEAS<i>:MEV:LIST ON|OFF.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MODE, "CONF:BLU:MEAS{instance}:MEV:LIST".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * listMode (in, 3): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MODE.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 listMode (3) a value the attribute refuses,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListMode(ViSession instrumentHandle, ViInt32 instance,
                                                      ViBoolean listMode);
/* ==== ondrim_ConfigureMEvalMeasListCount
 * CONF:BLU:MEAS<i>:MEV:LIST:COUN <count 1..48>: the segments a sweep measures.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_COUNT, "CONF:BLU:MEAS{instance}:MEV:LIST:COUN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * count (in, 3): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_COUNT. Range 1..48.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 count (3) outside 1..48, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListCount(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 count);
/* ==== ondrim_ConfigureMEvalMeasList
 * One segment's attributes, one command each below CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>: BTYP, ENP
 * (-50..90 dBm), FILT, FREQ (1e8..6e9 Hz), MOEX, OSL (unused slots 1..9), PATT, PLEN (0..1021),
 * PTYP, RTR, SLEN (sequence length 1..1000). Parameters after the 8th are named without a number in
 * the elaboration.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:BTYP".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_EXPECTED_NOMINAL_POWER,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ENP".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FILT".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FREQUENCY,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:FREQ".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MEASUREMENT_ON_EXCEPTION,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOEX".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_UNUSED_SLOTS,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:OSL".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PATTERN,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PATT".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PAYLOAD_LENGTH,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PLEN".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PTYP".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_RETRIGGER,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RTR".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SEGMENT_LENGTH,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SLEN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32.
 * burstType (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE_BR = 0 ("BR"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE_EDR = 1 ("EDR"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_BURST_TYPE_LE = 2 ("LE").
 * expectedNominalPower (in, 5): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_EXPECTED_NOMINAL_POWER. Range -50..90.
 * filterBandwidth (in, 6): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH_NARR = 0 ("NARR"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_FILTER_BANDWIDTH_WIDE = 1 ("WIDE").
 * frequency (in, 7): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_FREQUENCY. Range 100000000..6000000000.
 * measOnExcept (in, 8): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MEASUREMENT_ON_EXCEPTION.
 * unusedSlots (in, 9): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_UNUSED_SLOTS. Range 1..9.
 * pattern (in, 10): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PATTERN. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PATTERN_P44 = 1 ("P44"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PATTERN_ALT = 3 ("ALT"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PATTERN_ALL1 = 4 ("ALL1").
 * payloadLength (in, 11): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PAYLOAD_LENGTH. Range 0..1021.
 * packetType (in, 12): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_DH1 = 0 ("DH1"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_DH3 = 1 ("DH3"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_DH5 = 2 ("DH5"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_E21P = 3 ("E21P"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_E23P = 4 ("E23P"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_E25P = 5 ("E25P"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_E31P = 6 ("E31P"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_E33P = 7 ("E33P"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_E35P = 8 ("E35P"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_RFPH = 9 ("RFPH"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_ADV = 10 ("ADV"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_PACKET_TYPE_RFCTE = 11 ("RFCTE").
 * retrigger (in, 13): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_RETRIGGER.
 * sequenceLength (in, 14): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_SEGMENT_LENGTH. Range 1..1000.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 burstType (4) not an allowed value;
 *     0xBFFC0010 expectedNominalPower (5) outside -50..90; 0xBFFC0010 filterBandwidth (6) not an
 *     allowed value; 0xBFFC0010 frequency (7) outside 100000000..6000000000; 0xBFFC0010
 *     measOnExcept (8) a value the attribute refuses; 0xBFFC0010 unusedSlots (9) outside 1..9;
 *     0xBFFC0010 pattern (10) not an allowed value; 0xBFFC0010 payloadLength (11) outside 0..1021;
 *     0xBFFC0010 packetType (12) not an allowed value; 0xBFFC0010 retrigger (13) a value the
 *     attribute refuses; 0xBFFC0010 sequenceLength (14) outside 1..1000, before anything is sent;
 *     the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasList(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 burstType,
    ViReal64 expectedNominalPower, ViInt32 filterBandwidth, ViReal64 frequency,
    ViBoolean measOnExcept, ViInt32 unusedSlots, ViInt32 pattern, ViInt32 payloadLength,
    ViInt32 packetType, ViBoolean retrigger, ViInt32 sequenceLength);
/* ==== ondrim_ConfigureMEvalMeasListSegmentSetup
 * CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SET <burst>,<packet>,<pattern>,<payload 0..1021>, <slots
 * 1..9>,<segment length 0..1000>,ON|OFF,<level -50..90 dBm>,<frequency 1e8..6e9 Hz>,
 * <filter>,ON|OFF. Closing status check.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SET".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * burstType (in, 4): ViInt32. Allowed values: ONDRIM_VAL_BURST_TYPE_BR = 0 ("BR"),
 *     ONDRIM_VAL_BURST_TYPE_EDR = 1 ("EDR"), ONDRIM_VAL_BURST_TYPE_LE = 2 ("LE").
 * packetType (in, 5): ViInt32. Allowed values: ONDRIM_VAL_PACKET_TYPE_DH1 = 0 ("DH1"),
 *     ONDRIM_VAL_PACKET_TYPE_DH3 = 1 ("DH3"), ONDRIM_VAL_PACKET_TYPE_DH5 = 2 ("DH5"),
 *     ONDRIM_VAL_PACKET_TYPE_E21P = 3 ("E21P"), ONDRIM_VAL_PACKET_TYPE_E23P = 4 ("E23P"),
 *     ONDRIM_VAL_PACKET_TYPE_E25P = 5 ("E25P"), ONDRIM_VAL_PACKET_TYPE_E31P = 6 ("E31P"),
 *     ONDRIM_VAL_PACKET_TYPE_E33P = 7 ("E33P"), ONDRIM_VAL_PACKET_TYPE_E35P = 8 ("E35P"),
 *     ONDRIM_VAL_PACKET_TYPE_RFPH = 9 ("RFPH"), ONDRIM_VAL_PACKET_TYPE_ADV = 10 ("ADV"),
 *     ONDRIM_VAL_PACKET_TYPE_RFCTE = 11 ("RFCTE").
 * patternType (in, 6): ViInt32. Allowed values: ONDRIM_VAL_PATTERN_TYPE_P11 = 0 ("P11"),
 *     ONDRIM_VAL_PATTERN_TYPE_P44 = 1 ("P44"), ONDRIM_VAL_PATTERN_TYPE_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_PATTERN_TYPE_ALT = 3 ("ALT"), ONDRIM_VAL_PATTERN_TYPE_ALL1 = 4 ("ALL1").
 * payloadLength (in, 7): ViInt32.
 * slots (in, 8): ViInt32.
 * segmentLength (in, 9): ViInt32.
 * measOnException (in, 10): ViBoolean.
 * level (in, 11): ViReal64.
 * frequency (in, 12): ViReal64.
 * filter (in, 13): ViInt32. Allowed values: ONDRIM_VAL_FILTER_NARR = 0 ("NARR"),
 *     ONDRIM_VAL_FILTER_WIDE = 1 ("WIDE").
 * retrigger (in, 14): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentSetup(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 burstType,
    ViInt32 packetType, ViInt32 patternType, ViInt32 payloadLength, ViInt32 slots,
    ViInt32 segmentLength, ViBoolean measOnException, ViReal64 level, ViReal64 frequency,
    ViInt32 filter, ViBoolean retrigger);
/* ==== ondrim_ConfigureMEvalMeasListSegmentExtendedSetup
 * CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SET:EXT <burst>,<phy>,<packet>,<coding>,<pattern>, then as
 * ondrim_ConfigureMEvalMeasListSegmentSetup; the packet type travels before the coding. Closing
 * status check.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SET:EXT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * burstType (in, 4): ViInt32. Allowed values: ONDRIM_VAL_BURST_TYPE_BR = 0 ("BR"),
 *     ONDRIM_VAL_BURST_TYPE_EDR = 1 ("EDR"), ONDRIM_VAL_BURST_TYPE_LE = 2 ("LE").
 * physicalLayer (in, 5): ViInt32. Allowed values: ONDRIM_VAL_PHYSICAL_LAYER_LE1M = 0 ("LE1M"),
 *     ONDRIM_VAL_PHYSICAL_LAYER_LE2M = 1 ("LE2M"), ONDRIM_VAL_PHYSICAL_LAYER_LELR = 2 ("LELR").
 * coding (in, 6): ViInt32. Allowed values: ONDRIM_VAL_CODING_S8 = 0 ("S8"), ONDRIM_VAL_CODING_S2 =
 *     1 ("S2").
 * packetType (in, 7): ViInt32. Allowed values: ONDRIM_VAL_PACKET_TYPE_DH1 = 0 ("DH1"),
 *     ONDRIM_VAL_PACKET_TYPE_DH3 = 1 ("DH3"), ONDRIM_VAL_PACKET_TYPE_DH5 = 2 ("DH5"),
 *     ONDRIM_VAL_PACKET_TYPE_E21P = 3 ("E21P"), ONDRIM_VAL_PACKET_TYPE_E23P = 4 ("E23P"),
 *     ONDRIM_VAL_PACKET_TYPE_E25P = 5 ("E25P"), ONDRIM_VAL_PACKET_TYPE_E31P = 6 ("E31P"),
 *     ONDRIM_VAL_PACKET_TYPE_E33P = 7 ("E33P"), ONDRIM_VAL_PACKET_TYPE_E35P = 8 ("E35P"),
 *     ONDRIM_VAL_PACKET_TYPE_RFPH = 9 ("RFPH"), ONDRIM_VAL_PACKET_TYPE_ADV = 10 ("ADV"),
 *     ONDRIM_VAL_PACKET_TYPE_RFCTE = 11 ("RFCTE").
 * patternType (in, 8): ViInt32. Allowed values: ONDRIM_VAL_PATTERN_TYPE_P11 = 0 ("P11"),
 *     ONDRIM_VAL_PATTERN_TYPE_P44 = 1 ("P44"), ONDRIM_VAL_PATTERN_TYPE_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_PATTERN_TYPE_ALT = 3 ("ALT"), ONDRIM_VAL_PATTERN_TYPE_ALL1 = 4 ("ALL1").
 * payloadLength (in, 9): ViInt32.
 * slots (in, 10): ViInt32.
 * segmentLength (in, 11): ViInt32.
 * measOnException (in, 12): ViBoolean.
 * level (in, 13): ViReal64.
 * frequency (in, 14): ViReal64.
 * filter (in, 15): ViInt32. Allowed values: ONDRIM_VAL_FILTER_NARR = 0 ("NARR"),
 *     ONDRIM_VAL_FILTER_WIDE = 1 ("WIDE").
 * retrigger (in, 16): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 burstType,
    ViInt32 physicalLayer, ViInt32 coding, ViInt32 packetType, ViInt32 patternType,
    ViInt32 payloadLength, ViInt32 slots, ViInt32 segmentLength, ViBoolean measOnException,
    ViReal64 level, ViReal64 frequency, ViInt32 filter, ViBoolean retrigger);
/* ==== ondrim_ConfigureMEvalMeasListResults
 * CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:RES with the five switches ON|OFF. Closing status check.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * modulation (in, 4): ViBoolean.
 * power (in, 5): ViBoolean.
 * obw (in, 6): ViBoolean.
 * acp (in, 7): ViBoolean.
 * gatedACP (in, 8): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 segment,
                                                         ViBoolean modulation, ViBoolean power,
                                                         ViBoolean obw, ViBoolean acp,
                                                         ViBoolean gatedACP);
/* ==== ondrim_ConfigureMEvalMeasListSegmentResults
 * The segment's result switches CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:RES:MSC|PSC|SACP|SGAC|SOBW.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_MSC,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:MSC".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_PSC,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:PSC".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SACP,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SACP".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SGACP,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SGAC".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_SOBW,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:RES:SOBW".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32.
 * msc (in, 4): ViBoolean.
 * psc (in, 5): ViBoolean.
 * sacp (in, 6): ViBoolean.
 * sgacp (in, 7): ViBoolean.
 * sobw (in, 8): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentResults(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 segment,
                                                                ViBoolean msc, ViBoolean psc,
                                                                ViBoolean sacp, ViBoolean sgacp,
                                                                ViBoolean sobw);
/* ==== ondrim_ConfigureMEvalMeasListStatisticCount
 * CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SCO with five counts 1..1000. Closing status check.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * modulation (in, 4): ViInt32.
 * power (in, 5): ViInt32.
 * obw (in, 6): ViInt32.
 * acp (in, 7): ViInt32.
 * gatedACP (in, 8): ViInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListStatisticCount(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 segment,
                                                                ViInt32 modulation, ViInt32 power,
                                                                ViInt32 obw, ViInt32 acp,
                                                                ViInt32 gatedACP);
/* ==== ondrim_ConfigureMEvalMeasListSegmentStatisticCount
 * The segment's statistic counts (1..1000) CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SCO:MSC|PSC|SACP|
 * SGAC|SOBW.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_MSC,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:MSC".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_PSC,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:PSC".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SACP,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SACP".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SGACP,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SGAC".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_STATISTIC_SOBW,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SCO:SOBW".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32.
 * msc (in, 4): ViInt32.
 * psc (in, 5): ViInt32.
 * sacp (in, 6): ViInt32.
 * sgacp (in, 7): ViInt32.
 * sobw (in, 8): ViInt32.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentStatisticCount(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViInt32 segment, ViInt32 msc,
                                                                       ViInt32 psc, ViInt32 sacp,
                                                                       ViInt32 sgacp, ViInt32 sobw);
/* ==== ondrim_ConfigureMEvalMeasListZARNSConnector
 * The instance's connector mode (0 GLOB, 1 LIST: CONF:BLU:MEAS<i>:MEV:LIST:ZARNS:CMOD) and the
 * segment's connector (0 R11, 1 R12: ...:LIST:SEGM<s>:ZARNS:CONN).
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_MODE,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:ZARNS:CMOD".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:ZARNS:CONN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32.
 * connectorMode (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_MODE. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_MODE_GLOB = 0 ("GLOB"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_MODE_LIST = 1 ("LIST").
 * zarnsConnector (in, 5): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_R11 = 0 ("R11"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_ZARNS_CONNECTOR_R12 = 1 ("R12").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48; 0xBFFC0010
 *     connectorMode (4) not an allowed value; 0xBFFC0010 zarnsConnector (5) not an allowed value,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListZARNSConnector(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 segment,
                                                                ViInt32 connectorMode,
                                                                ViInt32 zarnsConnector);
/* ==== ondrim_ConfigureMEvalMeasListSegmentCTESettings
 * The segment's CTE type (0 AOA, 1 AOD1, 2 AOD2) and units (2..30):
 * CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:CTE:TYPE|UNIT.
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:TYPE".
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_UNITS,
 *     "CONF:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:CTE:UNIT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32.
 * cteType (in, 4): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE. Allowed values:
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE_AOA = 0 ("AOA"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE_AOD1 = 1 ("AOD1"),
 *     ONDRIM_VAL_MULTI_EVAL_MEASUREMENT_LIST_CTE_TYPE_AOD2 = 2 ("AOD2").
 * cteUnits (in, 5): ViInt32. Sets or reads the attribute
 *     ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_LIST_CTE_UNITS. Range 2..30.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48; 0xBFFC0010 cteType
 *     (4) not an allowed value; 0xBFFC0010 cteUnits (5) outside 2..30, before anything is sent; the
 *     secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentCTESettings(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViInt32 segment,
                                                                    ViInt32 cteType,
                                                                    ViInt32 cteUnits);
/* ---- Multi-evaluation limits (instance 1..16): each function sends one limit command, its
 * values in parameter order (the limit type or modulation goes into the header) with "%f"
 * six decimals or "%.12G", written the same in every locale. Single switches and "ON|OFF"
 * lists are ON for any non-zero value; "(only 1 is ON)" arrays only for 1. A limit out of
 * range fails, while range checking is on, with 0xBFFC000F naming the parameter, and nothing
 * is sent; a limit type or modulation outside its table always fails so. Frequencies,
 * offsets, drifts and deviations are in Hz, powers in dBm or dB, ratios and DEVM plain
 * fractions, bit errors and exceptions counts. Closing status check. */
/* ==== ondrim_ConfigureMEvalLimitsBasic99Percent
 * CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:DELT %f,ON|OFF limit 100000..150000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:DELT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * limitStatus (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasic99Percent(ViSession instrumentHandle,
                                                              ViInt32 instance, ViReal64 limit,
                                                              ViBoolean limitStatus);
/* ==== ondrim_ConfigureMEvalLimitsBasicFrequencyAccuracy
 * CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:FACC %f,ON|OFF,ON|OFF,ON|OFF limit 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:FACC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * currentLimitStatus (in, 4): ViBoolean.
 * averageLimitStatus (in, 5): ViBoolean.
 * maximumLimitStatus (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicFrequencyAccuracy(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* ==== ondrim_ConfigureMEvalLimitsBasicFrequencyDeviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:<type> 4 x %f,8 x ON|OFF limitType 1 "DAV", 2 "DMAX", 3
 * "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:{type}".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limitType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_DEVIATION_TYPE_DAV = 1 ("DAV"),
 *     ONDRIM_VAL_DEVIATION_TYPE_DMAX = 2 ("DMAX"), ONDRIM_VAL_DEVIATION_TYPE_DMIN = 3 ("DMIN").
 * frequencyDeviationLimits (in, 4): const ViReal64 array.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F limitType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    const ViReal64 frequencyDeviationLimits[], const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsBasicFrequencyDrift
 * CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:FDR %f,%f,6 x ON|OFF (only 1 is ON) frequencyDriftLimit
 * 0..250000; maxDriftRateLimit 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:FDR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyDriftLimit (in, 3): ViReal64.
 * maxDriftRateLimit (in, 4): ViReal64.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicFrequencyDrift(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViReal64 frequencyDriftLimit,
                                                                   ViReal64 maxDriftRateLimit,
                                                                   const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsBasicModulationRatio
 * CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:MRAT %f,ON|OFF modulationRatioLimit 0..2.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:MRAT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * modulationRatioLimit (in, 3): ViReal64.
 * limitStatus (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicModulationRatio(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViReal64 modulationRatioLimit,
                                                                    ViBoolean limitStatus);
/* ==== ondrim_ConfigureMEvalLimitsBasicPowerVsTime
 * CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF nominalPowerLower
 * -10..30; nominalPowerUpper -10..30; peakPower -10..30.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:PVT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * nominalPowerLower (in, 3): ViReal64.
 * nominalPowerUpper (in, 4): ViReal64.
 * peakPower (in, 5): ViReal64.
 * nominalPowerLimitStatus (in, 6): const ViBoolean array.
 * peakPowerLimitStatus (in, 7): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 nominalPowerLower,
    ViReal64 nominalPowerUpper, ViReal64 peakPower, const ViBoolean nominalPowerLimitStatus[],
    const ViBoolean peakPowerLimitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsPacketTypeBasicFrequencyDrift
 * CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:FDR:APAC 3 x %f,%f,12 x ON|OFF frequencyDriftLimits
 * 0..250000 each.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:FDR:APAC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyDriftLimits (in, 3): const ViReal64 array.
 * maxDriftRateLimit (in, 4): ViReal64.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsPacketTypeBasicFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, const ViReal64 frequencyDriftLimits[],
    ViReal64 maxDriftRateLimit, const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsEDRDifferentialEVM
 * CONF:BLU:MEAS<instance>:MEV:LIM:EDR:<type>:DEVM %f,%f,%f,7 x ON|OFF (only 1 is ON) modulation 0
 * "DQPS", 1 "DPSK" (in the header); rmsLimit 0..1; peakLimit 0..1; _999PercentLimit 0..1.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:EDR:{type}:DEVM".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * modulation (in, 3): ViInt32. Allowed values: ONDRIM_VAL_EDR_MODULATION_DQPS = 0 ("DQPS"),
 *     ONDRIM_VAL_EDR_MODULATION_DPSK = 1 ("DPSK").
 * rmsLimit (in, 4): ViReal64.
 * peakLimit (in, 5): ViReal64.
 * _999PercentLimit (in, 6): ViReal64.
 * limitStatus (in, 7): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F modulation (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRDifferentialEVM(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 modulation, ViReal64 rmsLimit,
    ViReal64 peakLimit, ViReal64 _999PercentLimit, const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsEDRDifferentialPhaseEncoding
 * CONF:BLU:MEAS<instance>:MEV:LIM:EDR:PENC:SSEQ %ld,%ld,ON|OFF,ON|OFF syncBitErrors 0..1000;
 * trailerBitErrors 0..1000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:EDR:PENC:SSEQ".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * syncBitErrors (in, 3): ViInt32.
 * trailerBitErrors (in, 4): ViInt32.
 * trailerBitEnable (in, 5): ViBoolean.
 * syncBitEnable (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRDifferentialPhaseEncoding(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 syncBitErrors, ViInt32 trailerBitErrors,
    ViBoolean trailerBitEnable, ViBoolean syncBitEnable);
/* ==== ondrim_ConfigureMEvalLimitsEDRFrequencyStability
 * CONF:BLU:MEAS<instance>:MEV:LIM:EDR:FST %f,%f,%f,9 x ON|OFF (only 1 is ON) initialCFErrorLimit
 * 0..250000; overallFrequencyErrorLimit 0..250000; maxFrequencyErrorLimit 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:EDR:FST".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * initialCFErrorLimit (in, 3): ViReal64.
 * overallFrequencyErrorLimit (in, 4): ViReal64.
 * maxFrequencyErrorLimit (in, 5): ViReal64.
 * limitStatus (in, 6): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRFrequencyStability(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 initialCFErrorLimit,
    ViReal64 overallFrequencyErrorLimit, ViReal64 maxFrequencyErrorLimit,
    const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsEDRPhaseEncoding
 * CONF:BLU:MEAS<instance>:MEV:LIM:EDR:PENC %.12G,ON|OFF phaseEncoding 0..1.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:EDR:PENC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * phaseEncoding (in, 3): ViReal64.
 * enabled (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRPhaseEncoding(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViReal64 phaseEncoding,
                                                                ViBoolean enabled);
/* ==== ondrim_ConfigureMEvalLimitsEDRPowerVsTime
 * CONF:BLU:MEAS<instance>:MEV:LIM:EDR:PVT %f,%f,%f,%f,4 x ON|OFF,4 x ON|OFF dpskGFSKLower
 * -99.99..99.99; dpskGFSKUpper -99.99..99.99; guardPeriodLower -9.99..9.99; guardPeriodUpper
 * -9.99..9.99.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:EDR:PVT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * dpskGFSKLower (in, 3): ViReal64.
 * dpskGFSKUpper (in, 4): ViReal64.
 * guardPeriodLower (in, 5): ViReal64.
 * guardPeriodUpper (in, 6): ViReal64.
 * dpskGFSKLimitStatus (in, 7): const ViBoolean array.
 * guardPeriodLimitStatus (in, 8): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 dpskGFSKLower, ViReal64 dpskGFSKUpper,
    ViReal64 guardPeriodLower, ViReal64 guardPeriodUpper, const ViBoolean dpskGFSKLimitStatus[],
    const ViBoolean guardPeriodLimitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsSpectrumOBW
 * CONF:BLU:MEAS<instance>:MEV:LIM:SOBW %f,%f,%f,ON|OFF,ON|OFF tresholdLimit -80..40; highPeakLimit
 * 1000..2000000; lowPeakLimit 0.001..4000000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:SOBW".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * tresholdLimit (in, 3): ViReal64.
 * highPeakLimit (in, 4): ViReal64.
 * lowPeakLimit (in, 5): ViReal64.
 * highPeakLimitStatus (in, 6): ViBoolean.
 * lowPeakLimitStatus (in, 7): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumOBW(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 tresholdLimit, ViReal64 highPeakLimit,
    ViReal64 lowPeakLimit, ViBoolean highPeakLimitStatus, ViBoolean lowPeakLimitStatus);
/* ==== ondrim_ConfigureMEvalLimitsSpectrumACP
 * CONF:BLU:MEAS<instance>:MEV:LIM:SACP %f,%f,%lu,ON|OFF,ON|OFF ptxLimit -80..-10;
 * exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:SACP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * ptxLimit (in, 3): ViReal64.
 * exceptionsPTxLimit (in, 4): ViReal64.
 * numberofExceptionsLimit (in, 5): ViUInt32.
 * ptxEnable (in, 6): ViBoolean.
 * numberofExceptionsEnable (in, 7): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* ==== ondrim_ConfigureMEvalLimitsSpectrumGatedACP
 * CONF:BLU:MEAS<instance>:MEV:LIM:SGAC %f,%f,%lu,%f,%f,ON|OFF,ON|OFF,ON|OFF,ON|OFF ptxLimit
 * -80..-10; exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16; ptxN1Limit -80..0;
 * ptxP1Limit -80..0.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:SGAC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * ptxLimit (in, 3): ViReal64.
 * exceptionsPTxLimit (in, 4): ViReal64.
 * numberofExceptionsLimit (in, 5): ViUInt32.
 * ptxN1Limit (in, 6): ViReal64.
 * ptxP1Limit (in, 7): ViReal64.
 * ptxState (in, 8): ViBoolean.
 * numberofExceptionsState (in, 9): ViBoolean.
 * ptxN1LimitState (in, 10): ViBoolean.
 * ptxP1LimitState (in, 11): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumGatedACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViReal64 ptxN1Limit, ViReal64 ptxP1Limit, ViBoolean ptxState,
    ViBoolean numberofExceptionsState, ViBoolean ptxN1LimitState, ViBoolean ptxP1LimitState);
/* ==== ondrim_ConfigureMEvalLimitsSpectrumFrequencyRange
 * CONF:BLU:MEAS<instance>:MEV:LIM:FRAN %.12G,%.12G,ON|OFF,ON|OFF lowerLimit -5000000..0; upperLimit
 * 0..5000000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:FRAN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * lowerLimit (in, 3): ViReal64.
 * upperLimit (in, 4): ViReal64.
 * lowerEnable (in, 5): ViBoolean.
 * upperEnable (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumFrequencyRange(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 lowerLimit, ViReal64 upperLimit,
    ViBoolean lowerEnable, ViBoolean upperEnable);
/* ==== ondrim_ConfigureMEvalLimitsSpectrumFrequencyAccuracy
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FACC %.12G,3 x ON|OFF (only 1 is ON) frequencyAccuracy
 * 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:FACC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyAccuracy (in, 3): ViReal64.
 * enabled (in, 4): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumFrequencyAccuracy(ViSession instrumentHandle,
                                                                         ViInt32 instance,
                                                                         ViReal64 frequencyAccuracy,
                                                                         const ViBoolean enabled[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy99Percent
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:DELT %f,ON|OFF limit 150000..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:DELT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * limitStatus (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy99Percent(ViSession instrumentHandle,
                                                                  ViInt32 instance, ViReal64 limit,
                                                                  ViBoolean limitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyFrequencyOffset
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FOFF %f,ON|OFF,ON|OFF,ON|OFF limit 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:FOFF".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * currentLimitStatus (in, 4): ViBoolean.
 * averageLimitStatus (in, 5): ViBoolean.
 * maximumLimitStatus (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDrift
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FDR %f,%f,%f,9 x ON|OFF (only 1 is ON) frequencyDriftLimit
 * 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:FDR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyDriftLimit (in, 3): ViReal64.
 * maxDriftRateLimit (in, 4): ViReal64.
 * initialFrequencyDrift (in, 5): ViReal64.
 * limitStatus (in, 6): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDeviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:<type> 2 x %f,4 x ON|OFF limitType 1 "DAV", 2 "DMAX", 3
 * "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:{type}".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limitType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_DEVIATION_TYPE_DAV = 1 ("DAV"),
 *     ONDRIM_VAL_DEVIATION_TYPE_DMAX = 2 ("DMAX"), ONDRIM_VAL_DEVIATION_TYPE_DMIN = 3 ("DMIN").
 * frequencyDeviationLimits (in, 4): const ViReal64 array.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F limitType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    const ViReal64 frequencyDeviationLimits[], const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyFrequency2Deviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:<type>:DF2S 2 x %f,4 x ON|OFF limitType 1 "DAV", 2 "DMAX", 3
 * "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:{type}:DF2S".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limitType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_DEVIATION_TYPE_DAV = 1 ("DAV"),
 *     ONDRIM_VAL_DEVIATION_TYPE_DMAX = 2 ("DMAX"), ONDRIM_VAL_DEVIATION_TYPE_DMIN = 3 ("DMIN").
 * frequencyDeviationLimits (in, 4): const ViReal64 array.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F limitType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequency2Deviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    const ViReal64 frequencyDeviationLimits[], const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyModulationRatio
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:MRAT %f,ON|OFF modulationRatioLimit 0..2.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:MRAT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * modulationRatioLimit (in, 3): ViReal64.
 * limitStatus (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyModulationRatio(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 modulationRatioLimit,
    ViBoolean limitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyPowerVsTime
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF averagePowerLower
 * -99.99..99.99; averagePowerUpper -99.99..99.99; peakAveragePower -99.99..99.99.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:PVT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * averagePowerLower (in, 3): ViReal64.
 * averagePowerUpper (in, 4): ViReal64.
 * peakAveragePower (in, 5): ViReal64.
 * averagePowerLimitStatus (in, 6): const ViBoolean array.
 * peakAveragePowerLimitStatus (in, 7): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 averagePowerLower,
    ViReal64 averagePowerUpper, ViReal64 peakAveragePower,
    const ViBoolean averagePowerLimitStatus[], const ViBoolean peakAveragePowerLimitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergySpectrumACP
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:SACP %f,%f,%lu,ON|OFF,ON|OFF ptxLimit -80..-10;
 * exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:SACP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * ptxLimit (in, 3): ViReal64.
 * exceptionsPTxLimit (in, 4): ViReal64.
 * numberofExceptionsLimit (in, 5): ViUInt32.
 * ptxEnable (in, 6): ViBoolean.
 * numberofExceptionsEnable (in, 7): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergySpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyFrequencyAcc
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FACC %.12G,3 x ON|OFF (only 1 is ON) any value.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:FACC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyAcc (in, 3): ViReal64.
 * enabled (in, 4): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyAcc(ViSession instrumentHandle,
                                                                     ViInt32 instance,
                                                                     ViReal64 frequencyAcc,
                                                                     const ViBoolean enabled[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2M99Percent
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:DELT %f,ON|OFF limit 150000..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:DELT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * limitStatus (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2M99Percent(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViReal64 limit,
                                                                    ViBoolean limitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyOffset
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:FOFF %f,ON|OFF,ON|OFF,ON|OFF limit 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:FOFF".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * currentLimitStatus (in, 4): ViBoolean.
 * averageLimitStatus (in, 5): ViBoolean.
 * maximumLimitStatus (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDrift
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:FDR %.12G,%.12G,%.12G,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:FDR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyDriftLimit (in, 3): ViReal64.
 * maxDriftRateLimit (in, 4): ViReal64.
 * initialFrequencyDrift (in, 5): ViReal64.
 * limitStatus (in, 6): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDeviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:<type> 2 x %f,4 x ON|OFF limitType 1 "DAV", 2 "DMAX", 3
 * "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:{type}".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limitType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_DEVIATION_TYPE_DAV = 1 ("DAV"),
 *     ONDRIM_VAL_DEVIATION_TYPE_DMAX = 2 ("DMAX"), ONDRIM_VAL_DEVIATION_TYPE_DMIN = 3 ("DMIN").
 * frequencyDeviationLimits (in, 4): const ViReal64 array.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F limitType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    const ViReal64 frequencyDeviationLimits[], const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MFrequency2Deviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:<type>:DF2S 2 x %f,4 x ON|OFF limitType 1 "DAV", 2
 * "DMAX", 3 "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:{type}:DF2S".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limitType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_DEVIATION_TYPE_DAV = 1 ("DAV"),
 *     ONDRIM_VAL_DEVIATION_TYPE_DMAX = 2 ("DMAX"), ONDRIM_VAL_DEVIATION_TYPE_DMIN = 3 ("DMIN").
 * frequencyDeviationLimits (in, 4): const ViReal64 array.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F limitType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequency2Deviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    const ViReal64 frequencyDeviationLimits[], const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MModulationRatio
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:MRAT %f,ON|OFF modulationRatioLimit 0..2.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:MRAT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * modulationRatioLimit (in, 3): ViReal64.
 * limitStatus (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MModulationRatio(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 modulationRatioLimit,
    ViBoolean limitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MPowerVsTime
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF averagePowerLower
 * -99.99..99.99; averagePowerUpper -99.99..99.99; peakAveragePower -99.99..99.99.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:PVT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * averagePowerLower (in, 3): ViReal64.
 * averagePowerUpper (in, 4): ViReal64.
 * peakAveragePower (in, 5): ViReal64.
 * averagePowerLimitStatus (in, 6): const ViBoolean array.
 * peakAveragePowerLimitStatus (in, 7): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 averagePowerLower,
    ViReal64 averagePowerUpper, ViReal64 peakAveragePower,
    const ViBoolean averagePowerLimitStatus[], const ViBoolean peakAveragePowerLimitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MSpectrumACP
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:SACP %f,%f,%lu,ON|OFF,ON|OFF ptxLimit -80..-10;
 * exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:SACP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * ptxLimit (in, 3): ViReal64.
 * exceptionsPTxLimit (in, 4): ViReal64.
 * numberofExceptionsLimit (in, 5): ViUInt32.
 * ptxEnable (in, 6): ViBoolean.
 * numberofExceptionsEnable (in, 7): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MSpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyAcc
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:FACC %.12G,3 x ON|OFF (only 1 is ON) any value.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LE2M:FACC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyAcc (in, 3): ViReal64.
 * enabled (in, 4): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyAcc(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViReal64 frequencyAcc,
                                                                       const ViBoolean enabled[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyLR99Percent
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:DELT %f,ON|OFF limit 150000..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LRAN:DELT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * limitStatus (in, 4): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLR99Percent(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViReal64 limit,
                                                                    ViBoolean limitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyOffset
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:FOFF %f,ON|OFF,ON|OFF,ON|OFF limit 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LRAN:FOFF".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * currentLimitStatus (in, 4): ViBoolean.
 * averageLimitStatus (in, 5): ViBoolean.
 * maximumLimitStatus (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDrift
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:FDR %.12G,%.12G,%.12G,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LRAN:FDR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyDriftLimit (in, 3): ViReal64.
 * maxDriftRateLimit (in, 4): ViReal64.
 * initialFrequencyDrift (in, 5): ViReal64.
 * limitStatus (in, 6): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDeviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:<type> 2 x %f,4 x ON|OFF limitType 1 "DAV", 2 "DMAX", 3
 * "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LRAN:{type}".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limitType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_DEVIATION_TYPE_DAV = 1 ("DAV"),
 *     ONDRIM_VAL_DEVIATION_TYPE_DMAX = 2 ("DMAX"), ONDRIM_VAL_DEVIATION_TYPE_DMIN = 3 ("DMIN").
 * frequencyDeviationLimits (in, 4): const ViReal64 array.
 * limitStatus (in, 5): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F limitType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    const ViReal64 frequencyDeviationLimits[], const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyLRPowerVsTime
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF averagePowerLower
 * -99.99..99.99; averagePowerUpper -99.99..99.99; peakAveragePower -99.99..99.99.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LRAN:PVT".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * averagePowerLower (in, 3): ViReal64.
 * averagePowerUpper (in, 4): ViReal64.
 * peakAveragePower (in, 5): ViReal64.
 * averagePowerLimitStatus (in, 6): const ViBoolean array.
 * peakAveragePowerLimitStatus (in, 7): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 averagePowerLower,
    ViReal64 averagePowerUpper, ViReal64 peakAveragePower,
    const ViBoolean averagePowerLimitStatus[], const ViBoolean peakAveragePowerLimitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyLRSpectrumACP
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:SACP %f,%f,%lu,ON|OFF,ON|OFF ptxLimit -80..-10;
 * exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LRAN:SACP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * ptxLimit (in, 3): ViReal64.
 * exceptionsPTxLimit (in, 4): ViReal64.
 * numberofExceptionsLimit (in, 5): ViUInt32.
 * ptxEnable (in, 6): ViBoolean.
 * numberofExceptionsEnable (in, 7): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRSpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyAcc
 * CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:FACC %.12G,3 x ON|OFF (only 1 is ON) any value.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:LEN:LRAN:FACC".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyAcc (in, 3): ViReal64.
 * enabled (in, 4): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyAcc(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViReal64 frequencyAcc,
                                                                       const ViBoolean enabled[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyOffset
 * CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE1M:FOFF %f,ON|OFF,ON|OFF,ON|OFF limit 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:CTE:LEN:LE1M:FOFF".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * currentLimitStatus (in, 4): ViBoolean.
 * averageLimitStatus (in, 5): ViBoolean.
 * maximumLimitStatus (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyDrift
 * CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE1M:FDR %f,%f,%f,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:CTE:LEN:LE1M:FDR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyDriftLimit (in, 3): ViReal64.
 * maxDriftRateLimit (in, 4): ViReal64.
 * initialFrequencyDrift (in, 5): ViReal64.
 * limitStatus (in, 6): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyCTEPowerDeviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE1M:PDEV %f,%f,ON|OFF,ON|OFF refdevLimit 0.01..1;
 * txdevLimit 0.01..1.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:CTE:LEN:LE1M:PDEV".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * refdevLimit (in, 3): ViReal64.
 * txdevLimit (in, 4): ViReal64.
 * refdevEnable (in, 5): ViBoolean.
 * txdevEnable (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTEPowerDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 refdevLimit, ViReal64 txdevLimit,
    ViBoolean refdevEnable, ViBoolean txdevEnable);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyOffset
 * CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE2M:FOFF %f,ON|OFF,ON|OFF,ON|OFF limit 0..500000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:CTE:LEN:LE2M:FOFF".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * limit (in, 3): ViReal64.
 * currentLimitStatus (in, 4): ViBoolean.
 * averageLimitStatus (in, 5): ViBoolean.
 * maximumLimitStatus (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyDrift
 * CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE2M:FDR %f,%f,%f,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..500000; maxDriftRateLimit 0..500000; initialFrequencyDrift 0..500000.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:CTE:LEN:LE2M:FDR".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * frequencyDriftLimit (in, 3): ViReal64.
 * maxDriftRateLimit (in, 4): ViReal64.
 * initialFrequencyDrift (in, 5): ViReal64.
 * limitStatus (in, 6): const ViBoolean array.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, const ViBoolean limitStatus[]);
/* ==== ondrim_ConfigureMEvalLimitsLowEnergyCTE2MPowerDeviation
 * CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE2M:PDEV %f,%f,ON|OFF,ON|OFF refdevLimit 0.01..1;
 * txdevLimit 0.01..1.
 *
 * Sends "CONF:BLU:MEAS{instance}:MEV:LIM:CTE:LEN:LE2M:PDEV".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * refdevLimit (in, 3): ViReal64.
 * txdevLimit (in, 4): ViReal64.
 * refdevEnable (in, 5): ViBoolean.
 * txdevEnable (in, 6): ViBoolean.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTE2MPowerDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 refdevLimit, ViReal64 txdevLimit,
    ViBoolean refdevEnable, ViBoolean txdevEnable);
/* ---- Measurement control: start, abort and stop. */
/* ==== ondrim_MEvalMeasInit (derived summary)
 * Triggers "Multi Eval Measurement Init".
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_INIT, "INIT:BLU:MEAS{instance}:MEV".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_MEvalMeasInit(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_MEvalMeasAbort (derived summary)
 * Triggers "Multi Eval Measurement Abort".
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_ABORT, "ABOR:BLU:MEAS{instance}:MEV".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_MEvalMeasAbort(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_MEvalMeasStop (derived summary)
 * Triggers "Multi Eval Measurement Stop".
 *
 * Uses ONDRIM_ATTR_MULTI_EVAL_MEASUREMENT_STOP, "STOP:BLU:MEAS{instance}:MEV".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_MEvalMeasStop(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_TRXMeasInit (derived summary)
 * Triggers "TRX Measurement Init".
 *
 * Uses ONDRIM_ATTR_TRX_MEASUREMENT_INIT, "INIT:BLU:MEAS{instance}:TRX".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_TRXMeasInit(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_TRXMeasAbort (derived summary)
 * Triggers "TRX Measurement Abort".
 *
 * Uses ONDRIM_ATTR_TRX_MEASUREMENT_ABORT, "ABOR:BLU:MEAS{instance}:TRX".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_TRXMeasAbort(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_TRXMeasStop (derived summary)
 * Triggers "TRX Measurement Stop".
 *
 * Uses ONDRIM_ATTR_TRX_MEASUREMENT_STOP, "STOP:BLU:MEAS{instance}:TRX".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_TRXMeasStop(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_RXQualityMeasInit (derived summary)
 * Triggers "RXQ Measurement Init".
 *
 * Uses ONDRIM_ATTR_RXQ_MEASUREMENT_INIT, "INIT:BLU:MEAS{instance}:RXQ".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_RXQualityMeasInit(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_RXQualityMeasAbort (derived summary)
 * Triggers "RXQ Measurement Abort".
 *
 * Uses ONDRIM_ATTR_RXQ_MEASUREMENT_ABORT, "ABOR:BLU:MEAS{instance}:RXQ".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_RXQualityMeasAbort(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_RXQualityMeasStop (derived summary)
 * Triggers "RXQ Measurement Stop".
 *
 * Uses ONDRIM_ATTR_RXQ_MEASUREMENT_STOP, "STOP:BLU:MEAS{instance}:RXQ".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_RXQualityMeasStop(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_PERMeasInit (derived summary)
 * Triggers "PER Measurement Init".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_INIT, "INIT:BLU:MEAS{instance}:DTM:RXQ:PER".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_PERMeasInit(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_PERMeasAbort (derived summary)
 * Triggers "PER Measurement Abort".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_ABORT, "ABOR:BLU:MEAS{instance}:DTM:RXQ:PER".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_PERMeasAbort(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_PERMeasStop (derived summary)
 * Triggers "PER Measurement Stop".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_STOP, "STOP:BLU:MEAS{instance}:DTM:RXQ:PER".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_PERMeasStop(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_PERMeasSearchInit (derived summary)
 * Triggers "PER Measurement Search Init".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INIT, "INIT:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_PERMeasSearchInit(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_PERMeasSearchAbort (derived summary)
 * Triggers "PER Measurement Search Abort".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_ABORT, "ABOR:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_PERMeasSearchAbort(ViSession instrumentHandle, ViInt32 instance);
/* ==== ondrim_PERMeasSearchStop (derived summary)
 * Triggers "PER Measurement Search Stop".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STOP, "STOP:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_PERMeasSearchStop(ViSession instrumentHandle, ViInt32 instance);
/* ---- Measurement states: main 0 OFF, 1 RDY, 2 RUN; sync 0 PEND, 1 ADJ, 2 INV; resources 0 QUE, 1
 * ACT, 2 INV. */
/* ==== ondrim_QueryMEvalMeasurementStatus (derived summary)
 * Reads the measurement's state.
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:STAT:ALL?".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * mainState (out, 3): ViInt32 pointer. Values: ONDRIM_VAL_MAIN_STATE_OFF = 0 ("OFF"),
 *     ONDRIM_VAL_MAIN_STATE_RDY = 1 ("RDY"), ONDRIM_VAL_MAIN_STATE_RUN = 2 ("RUN").
 * syncState (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_SYNC_STATE_PEND = 0 ("PEND"),
 *     ONDRIM_VAL_SYNC_STATE_ADJ = 1 ("ADJ"), ONDRIM_VAL_SYNC_STATE_INV = 2 ("INV").
 * resourcesState (out, 5): ViInt32 pointer. Values: ONDRIM_VAL_RESOURCE_STATE_QUE = 0 ("QUE"),
 *     ONDRIM_VAL_RESOURCE_STATE_ACT = 1 ("ACT"), ONDRIM_VAL_RESOURCE_STATE_INV = 2 ("INV").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 *mainState, ViInt32 *syncState,
                                                       ViInt32 *resourcesState);
/* ==== ondrim_QueryPERMeasurementStatus (derived summary)
 * Queries the PER measurement status.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * mainState (out, 3): ViInt32 pointer. Values: ONDRIM_VAL_MAIN_STATE_OFF = 0 ("OFF"),
 *     ONDRIM_VAL_MAIN_STATE_RDY = 1 ("RDY"), ONDRIM_VAL_MAIN_STATE_RUN = 2 ("RUN").
 * syncState (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_SYNC_STATE_PEND = 0 ("PEND"),
 *     ONDRIM_VAL_SYNC_STATE_ADJ = 1 ("ADJ"), ONDRIM_VAL_SYNC_STATE_INV = 2 ("INV").
 * resourcesState (out, 5): ViInt32 pointer. Values: ONDRIM_VAL_RESOURCE_STATE_QUE = 0 ("QUE"),
 *     ONDRIM_VAL_RESOURCE_STATE_ACT = 1 ("ACT"), ONDRIM_VAL_RESOURCE_STATE_INV = 2 ("INV").
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 *mainState, ViInt32 *syncState,
                                                     ViInt32 *resourcesState);
/* ==== ondrim_QueryPERSearchMeasurementStatus (derived summary)
 * Queries the PER search measurement status.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * mainState (out, 3): ViInt32 pointer. Values: ONDRIM_VAL_MAIN_STATE_OFF = 0 ("OFF"),
 *     ONDRIM_VAL_MAIN_STATE_RDY = 1 ("RDY"), ONDRIM_VAL_MAIN_STATE_RUN = 2 ("RUN").
 * syncState (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_SYNC_STATE_PEND = 0 ("PEND"),
 *     ONDRIM_VAL_SYNC_STATE_ADJ = 1 ("ADJ"), ONDRIM_VAL_SYNC_STATE_INV = 2 ("INV").
 * resourcesState (out, 5): ViInt32 pointer. Values: ONDRIM_VAL_RESOURCE_STATE_QUE = 0 ("QUE"),
 *     ONDRIM_VAL_RESOURCE_STATE_ACT = 1 ("ACT"), ONDRIM_VAL_RESOURCE_STATE_INV = 2 ("INV").
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERSearchMeasurementStatus(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 *mainState,
                                                           ViInt32 *syncState,
                                                           ViInt32 *resourcesState);
/* ==== ondrim_QueryTRXMeasurementStatus (derived summary)
 * Reads the measurement's state.
 *
 * Sends "FETC:BLU:MEAS{instance}:TRX:STAT:ALL?".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * mainState (out, 3): ViInt32 pointer. Values: ONDRIM_VAL_MAIN_STATE_OFF = 0 ("OFF"),
 *     ONDRIM_VAL_MAIN_STATE_RDY = 1 ("RDY"), ONDRIM_VAL_MAIN_STATE_RUN = 2 ("RUN").
 * syncState (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_SYNC_STATE_PEND = 0 ("PEND"),
 *     ONDRIM_VAL_SYNC_STATE_ADJ = 1 ("ADJ"), ONDRIM_VAL_SYNC_STATE_INV = 2 ("INV").
 * resourcesState (out, 5): ViInt32 pointer. Values: ONDRIM_VAL_RESOURCE_STATE_QUE = 0 ("QUE"),
 *     ONDRIM_VAL_RESOURCE_STATE_ACT = 1 ("ACT"), ONDRIM_VAL_RESOURCE_STATE_INV = 2 ("INV").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryTRXMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 *mainState, ViInt32 *syncState,
                                                     ViInt32 *resourcesState);
/* ==== ondrim_FetchRXQualityStateList (derived summary)
 * Reads the measurement's state.
 *
 * Sends "FETC:BLU:MEAS{instance}:RXQ:STAT:ALL?".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * mainState (out, 3): ViInt32 pointer. Values: ONDRIM_VAL_MAIN_STATE_OFF = 0 ("OFF"),
 *     ONDRIM_VAL_MAIN_STATE_RDY = 1 ("RDY"), ONDRIM_VAL_MAIN_STATE_RUN = 2 ("RUN").
 * syncState (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_SYNC_STATE_PEND = 0 ("PEND"),
 *     ONDRIM_VAL_SYNC_STATE_ADJ = 1 ("ADJ"), ONDRIM_VAL_SYNC_STATE_INV = 2 ("INV").
 * resourceState (out, 5): ViInt32 pointer. Values: ONDRIM_VAL_RESOURCE_STATE_QUE = 0 ("QUE"),
 *     ONDRIM_VAL_RESOURCE_STATE_ACT = 1 ("ACT"), ONDRIM_VAL_RESOURCE_STATE_INV = 2 ("INV").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchRXQualityStateList(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 *mainState, ViInt32 *syncState,
                                                   ViInt32 *resourceState);
/* ==== ondrim_FetchRXQualityState (derived summary)
 * Reads the measurement's state.
 *
 * Sends "FETC:BLU:MEAS{instance}:RXQ:STAT?".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * mainState (out, 3): ViInt32 pointer. Values: ONDRIM_VAL_MAIN_STATE_OFF = 0 ("OFF"),
 *     ONDRIM_VAL_MAIN_STATE_RDY = 1 ("RDY"), ONDRIM_VAL_MAIN_STATE_RUN = 2 ("RUN").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchRXQualityState(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 *mainState);

/* ---- Result reading ------------------------------------------------------------------
 * Every result reply starts with the reliability indicator (ondrim_ReliabilityIndicator gives
 * its text); the values follow. Array functions store at most arraySize values and report
 * how many in returnedValues; reliability and returnedValues may be null. Verdicts are
 * 0 "OK", 1 "ULEU" (upper limit exceeded), 2 "ULEL" (lower limit exceeded), -1 any other
 * word. resultType selects 0 CURR, 1 AVER, 2 MAX, 3 MIN, 4 SDEV, 5 XMAX, 6 XMIN (each
 * function allows the ones it has); iqConstellation 0 IQAB, 1 IQD, 2 IQER. */
/* ---- Modulation and phase-encoding results of the multi-evaluation measurement ---- */
/* ==== ondrim_ReadMEvalMeasBasicRateResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:BRAT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViReal64 results[],
                                                         ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasBasicRateResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:BRAT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasBasicRateLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:BRAT:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_SDEV = 4 ("SDEV"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasBasicRateLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasBasicRateStandardDeviation (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:BRAT:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateStandardDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasBasicRateStandardDeviation (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:BRAT:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateStandardDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasBasicRateStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:BRAT:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasBasicRateStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergyCTEResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE1M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyCTEResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergyCTEResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE1M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyCTEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergyCTELimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE1M:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyCTELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergyCTEStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE1M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergyCTEStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE1M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergyCTEStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE1M:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyCTEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergy2MCTEResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MCTEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergy2MCTEResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MCTEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergy2MCTELimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE2M:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MCTELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergy2MCTEStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE2M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergy2MCTEStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE2M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergy2MCTEStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:CTE:LEN:LE2M:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MCTEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasEDRResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:EDR:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasEDRResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:EDR:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasEDRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:EDR:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasEDRStandardDeviation (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:EDR:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRStandardDeviation(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 arraySize,
                                                             ViInt32 *reliability,
                                                             ViReal64 results[],
                                                             ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergyCodedStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:EDR:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyCodedStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasEDRStandardDeviation (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:EDR:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRStandardDeviation(ViSession instrumentHandle,
                                                              ViInt32 instance, ViInt32 arraySize,
                                                              ViInt32 *reliability,
                                                              ViReal64 results[],
                                                              ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergyCodedStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:EDR:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyCodedStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasEDRStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:EDR:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergyCodedStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:EDR:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyCodedStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergyResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViReal64 results[],
                                                         ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergyResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergyLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:LEN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergy2MResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergy2MResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergy2MLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:LEN:LE2M:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergy2MStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:LEN:LE2M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergy2MStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:LE2M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergy2MStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:LEN:LE2M:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergyLRResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyLRResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergyLRResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyLRResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergyLRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:LEN:LRAN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergyLRStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:LEN:LRAN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyLRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergyLRStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:LRAN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyLRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergyLRStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:LEN:LRAN:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyLRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasLowEnergyStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:LEN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasLowEnergyStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasLowEnergyStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:LEN:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:CLAS:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:CLAS:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:CLAS:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"), ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:CLAS:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:CLAS:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:CLAS:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeLEResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLEResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeLEResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeLELimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeLE2MResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeLE2MResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeLE2MLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LE2M:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeLE2MStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LE2M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLE2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeLE2MStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LE2M:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLE2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeLE2MStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LE2M:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLE2MStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeLELRResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeLELRResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeLELRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LRAN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeLELRStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LRAN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLELRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeLELRStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LRAN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLELRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeLELRStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:LRAN:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLELRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasNormalModeLEStandardDeviationResults (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasNormalModeLEStandardDeviationResults (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:SDEV?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasNormalModeLEStandardDeviationLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:MOD:NMOD:LEN:SDEV?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasEDRPhaseEncoding (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PENC:EDR:CURR?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 arraySize,
                                                         ViInt32 *reliability, ViReal64 results[],
                                                         ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasEDRPhaseEncoding (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PENC:EDR:CURR?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 arraySize,
                                                          ViInt32 *reliability, ViReal64 results[],
                                                          ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasEDRPhaseEncoding (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PENC:EDR:CURR?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 arraySize,
                                                          ViInt32 *reliability, ViInt32 results[],
                                                          ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasEDRPhaseEncodingCombinedSignal (derived summary)
 * Starts a single measurement and reads its results (modulation and phase-encoding results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PENC:SSEQ:EDR:CURR?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRPhaseEncodingCombinedSignal(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasEDRPhaseEncodingCombinedSignal (derived summary)
 * Reads the results of the last measurement, without starting one (modulation and phase-encoding
 * results of the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PENC:SSEQ:EDR:CURR?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRPhaseEncodingCombinedSignal(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasEDRPhaseEncodingCombinedSignal (derived summary)
 * Reads the limit verdicts of the last measurement's results (modulation and phase-encoding results
 * of the multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PENC:SSEQ:EDR:CURR?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRPhaseEncodingCombinedSignal(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ---- Power-versus-time results of the multi-evaluation measurement ---- */
/* ==== ondrim_ReadMEvalMeasPVTBasicRateResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:BRAT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTBasicRateResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTBasicRateResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:BRAT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTBasicRateResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTBasicRateLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:BRAT:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTBasicRateLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTEDRResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:EDR:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 resultType, ViInt32 arraySize,
                                                      ViInt32 *reliability, ViReal64 results[],
                                                      ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTEDRResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:EDR:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 resultType, ViInt32 arraySize,
                                                       ViInt32 *reliability, ViReal64 results[],
                                                       ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTEDRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:EDR:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTEDRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTLowEnergyResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:LEN:{type}?".
 * Reply: Numbers truncated to integers.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergyResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViInt32 results[],
                                                            ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTLowEnergyResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:LEN:{type}?".
 * Reply: Numbers truncated to integers.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergyResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:LEN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTLowEnergy2MResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTLowEnergy2MResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTLowEnergy2MLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:LEN:LE2M:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTLowEnergyLRResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTLowEnergyLRResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTLowEnergyLRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:LEN:LRAN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTNormalModeResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:NMOD:CLAS:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTNormalModeResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:NMOD:CLAS:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTNormalModeLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:NMOD:CLAS:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTNormalModeLEResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTNormalModeLEResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTLowEnergyLELimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTNormalModeLE2MResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTNormalModeLE2MResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:LE2M:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTLowEnergyLE2MLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:LE2M:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTNormalModeLELRResults (derived summary)
 * Starts a single measurement and reads its results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTNormalModeLELRResults (derived summary)
 * Reads the results of the last measurement, without starting one (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:LRAN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPVTLowEnergyLELRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (power-versus-time results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:PVT:NMOD:LEN:LRAN:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ---- Spectrum results of the multi-evaluation measurement: ACP, gated ACP, OBW and frequency
 * range ---- */
/* ==== ondrim_ReadMEvalMeasSpectrumACPResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:BRAT?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 6): ViReal64 pointer.
 * nominalPower (out, 7): ViReal64 pointer.
 * numberofExceptions (out, 8): ViInt32 pointer.
 * results (out, 9): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 10): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:BRAT?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 6): ViReal64 pointer.
 * nominalPower (out, 7): ViReal64 pointer.
 * numberofExceptions (out, 8): ViInt32 pointer.
 * results (out, 9): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 10): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasSpectrumACPLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:BRAT?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 6): ViInt32 pointer.
 * nominalPower (out, 7): ViInt32 pointer.
 * numberofExceptions (out, 8): ViInt32 pointer.
 * results (out, 9): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 10): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 *outofTolerance, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M?".
 * Reply: LE ACP: nominal power and exception count, then the array; the fixed outputs from 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M?".
 * Reply: LE ACP: nominal power and exception count, then the array; the fixed outputs from 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasSpectrumACPLowEnergy2MLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:LEN:LRAN?".
 * Reply: LE ACP: nominal power and exception count, then the array; the fixed outputs from 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:LEN:LRAN?".
 * Reply: LE ACP: nominal power and exception count, then the array; the fixed outputs from 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasSpectrumACPLowEnergyLRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:LEN:LRAN?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPLowEnergyResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:LEN?".
 * Reply: LE ACP: nominal power and exception count, then the array; the fixed outputs from 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPLowEnergyResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:LEN?".
 * Reply: LE ACP: nominal power and exception count, then the array; the fixed outputs from 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:LEN?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViInt32 pointer.
 * numberofExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPNormalModeResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:NMOD:CLAS?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 5): ViReal64 pointer.
 * nominalPower (out, 6): ViReal64 pointer.
 * numberofExceptions (out, 7): ViInt32 pointer.
 * results (out, 8): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 9): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *outofTolerance, ViReal64 *nominalPower, ViInt32 *numberofExceptions,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPNormalModeResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:NMOD:CLAS?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 5): ViReal64 pointer.
 * nominalPower (out, 6): ViReal64 pointer.
 * numberofExceptions (out, 7): ViInt32 pointer.
 * results (out, 8): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 9): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *outofTolerance, ViReal64 *nominalPower, ViInt32 *numberofExceptions,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasSpectrumACPNormalModeLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:NMOD:CLAS?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 5): ViInt32 pointer.
 * nominalPower (out, 6): ViInt32 pointer.
 * numberofExceptions (out, 7): ViInt32 pointer.
 * results (out, 8): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 9): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *outofTolerance, ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPNormalModeLE2MResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN:LE2M?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViReal64 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_FetchMEvalMeasSpectrumACPNormalModeLE2MResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN:LE2M?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViReal64 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_QueryMEvalMeasSpectrumACPNormalModeLE2MLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN:LE2M?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViInt32 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_ReadMEvalMeasSpectrumACPNormalModeLELRResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN:LRAN?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViReal64 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_FetchMEvalMeasSpectrumACPNormalModeLELRResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN:LRAN?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViReal64 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_QueryMEvalMeasSpectrumACPNormalModeLELRLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN:LRANge?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViInt32 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_ReadMEvalMeasSpectrumACPNormalModeLEResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViReal64 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLEResults(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViInt32 *reliability,
                                                                       ViReal64 *nominalPower,
                                                                       ViInt32 *numberofExceptions);
/* ==== ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViReal64 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_QueryMEvalMeasSpectrumACPNormalModeLELimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SACP:NMOD:LEN?".
 * Reply: Nominal power and exception count only, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViInt32 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions);
/* ==== ondrim_ReadMEvalMeasSpectrumGatedACPResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SGAC:EDR?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 6): ViReal64 pointer.
 * nominalPower (out, 7): ViReal64 pointer.
 * numberofExceptions (out, 8): ViInt32 pointer.
 * results (out, 9): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 10): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumGatedACPResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SGAC:EDR?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 6): ViReal64 pointer.
 * nominalPower (out, 7): ViReal64 pointer.
 * numberofExceptions (out, 8): ViInt32 pointer.
 * results (out, 9): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 10): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasSpectrumGatedACPLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SGAC:EDR?".
 * Reply: ACP: out-of-tolerance, nominal power and exception count, then the array; the fixed
 *     outputs from parameter 5 (6 with a result type the command does not use).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * outofTolerance (out, 6): ViInt32 pointer.
 * nominalPower (out, 7): ViInt32 pointer.
 * numberofExceptions (out, 8): ViInt32 pointer.
 * results (out, 9): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 10): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumGatedACPLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 *outofTolerance, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumOBWResults (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SOBW:BRAT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumOBWResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumOBWResults (derived summary)
 * Reads the results of the last measurement, without starting one (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SOBW:BRAT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumOBWResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasSpectrumOBWLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:SOBW:BRAT:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumOBWLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasBasicRateFrequencyRange (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:FRAN:BRAT:CURR?".
 * Reply: Numbers truncated to integers.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateFrequencyRange(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 arraySize,
                                                                ViInt32 *reliability,
                                                                ViInt32 results[],
                                                                ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasBasicRateFrequencyRange (derived summary)
 * Starts a single measurement and reads its results (spectrum results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:FRAN:BRAT:CURR?".
 * Reply: Numbers truncated to integers.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateFrequencyRange(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasBasicRateFrequencyRange (derived summary)
 * Reads the limit verdicts of the last measurement's results (spectrum results of the
 * multi-evaluation measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:FRAN:BRAT:CURR?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasBasicRateFrequencyRange(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ---- Precise forms of the integer results. The instrument sends fractional values (dBm, Hz)
 * that the functions above return truncated to ViInt32 (-0.43 dBm reads as 0); these siblings
 * send the same query and return every value as the ViReal64 it was sent as. */
/* ==== ondrim_ReadMEvalMeasPVTLowEnergyResultsReal64 (derived summary)
 * Starts a single measurement and reads its results (precise forms of the integer results).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:PVT:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTLowEnergyResultsReal64 (derived summary)
 * Reads the results of the last measurement, without starting one (precise forms of the integer
 * results).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:PVT:LEN:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResultsReal64 (derived summary)
 * Starts a single measurement and reads its results (precise forms of the integer results).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViReal64 pointer.
 * numberOfExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResultsReal64 (derived summary)
 * Reads the results of the last measurement, without starting one (precise forms of the integer
 * results).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:LEN:LE2M?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViReal64 pointer.
 * numberOfExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResultsReal64 (derived summary)
 * Starts a single measurement and reads its results (precise forms of the integer results).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:LEN:LRAN?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViReal64 pointer.
 * numberOfExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResultsReal64 (derived summary)
 * Reads the results of the last measurement, without starting one (precise forms of the integer
 * results).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:LEN:LRAN?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViReal64 pointer.
 * numberOfExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPLowEnergyResultsReal64 (derived summary)
 * Starts a single measurement and reads its results (precise forms of the integer results).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:SACP:LEN?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViReal64 pointer.
 * numberOfExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPLowEnergyResultsReal64 (derived summary)
 * Reads the results of the last measurement, without starting one (precise forms of the integer
 * results).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:SACP:LEN?".
 * Reply: The same LE ACP reply with the nominal power and the array as ViReal64 (the precise form).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 5): ViReal64 pointer.
 * numberOfExceptions (out, 6): ViInt32 pointer.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasBasicRateFrequencyRangeReal64 (derived summary)
 * Starts a single measurement and reads its results (precise forms of the integer results).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:FRAN:BRAT:CURR?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateFrequencyRangeReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasBasicRateFrequencyRangeReal64 (derived summary)
 * Starts a single measurement and reads its results (precise forms of the integer results).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:FRAN:BRAT:CURR?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateFrequencyRangeReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ---- Trace results of the multi-evaluation measurement ---- */
/* ==== ondrim_ReadMEvalMeasIQConstellationTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:{type}?".
 * Reply: The IQ constellation word instead of a result type.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * iqConstellation (in, 3): ViInt32. Allowed values: ONDRIM_VAL_IQ_CONSTELLATION_IQAB = 0 ("IQAB"),
 *     ONDRIM_VAL_IQ_CONSTELLATION_IQD = 1 ("IQD"), ONDRIM_VAL_IQ_CONSTELLATION_IQER = 2 ("IQER").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F iqConstellation (3) not an allowed value,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasIQConstellationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 iqConstellation, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasIQConstellationTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:{type}?".
 * Reply: The IQ constellation word instead of a result type.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * iqConstellation (in, 3): ViInt32. Allowed values: ONDRIM_VAL_IQ_CONSTELLATION_IQAB = 0 ("IQAB"),
 *     ONDRIM_VAL_IQ_CONSTELLATION_IQD = 1 ("IQD"), ONDRIM_VAL_IQ_CONSTELLATION_IQER = 2 ("IQER").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F iqConstellation (3) not an allowed value,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasIQConstellationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 iqConstellation, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasDEVMTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:DEVM:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasDEVMTrace(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasDEVMTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:DEVM:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasDEVMTrace(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasFrequencyDeviationTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:FDEV:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasFrequencyDeviationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasFrequencyDeviationTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:FDEV:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasFrequencyDeviationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasBasicRateTraceFrequencyRangeAverage (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:FRAN:AVER?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateTraceFrequencyRangeAverage(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasBasicRateTraceFrequencyRangeAverage (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:FRAN:AVER?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateTraceFrequencyRangeAverage(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPDEVTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:PDEV:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPDEVTrace(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPDEVTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:PDEV:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPDEVTrace(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues);
/* ==== ondrim_QueryMEvalMeasPDEVTraceLimitCheckResults (derived summary)
 * Reads the limit verdicts of the last measurement's results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "CALC:BLU:MEAS{instance}:MEV:TRAC:PDEV:{type}?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPDEVTraceLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPhaseDifferentialTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:PDIF:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPhaseDifferentialTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPhaseDifferentialTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:PDIF:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPhaseDifferentialTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasPVTTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:PVT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTTrace(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasPVTTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:PVT:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTTrace(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPTraceResults (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:SACP:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPTraceResults (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:SACP:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumACPTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:SACP?".
 * Reply: A result type the command does not use.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPTrace(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViReal64 results[],
                                                         ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumACPTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:SACP?".
 * Reply: A result type the command does not use.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPTrace(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumGatedACPTraceResults (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:SGAC:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumGatedACPTraceResults (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:SGAC:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumGatedACPTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:SGAC?".
 * Reply: A result type the command does not use.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumGatedACPTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:SGAC?".
 * Reply: A result type the command does not use.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Not used by the command; any value.
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSpectrumOBWTraceResults (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:SOBW:{type}?".
 * Reply: The result type as the last parameter (7).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * resultType (in, 7): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (7) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumOBWTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues, ViInt32 resultType);
/* ==== ondrim_FetchMEvalMeasSpectrumOBWTraceResults (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:SOBW:{type}?".
 * Reply: The result type as the last parameter (7).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * resultType (in, 7): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (7) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumOBWTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues, ViInt32 resultType);
/* ==== ondrim_ReadMEvalMeasSpectrumOBWTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:SOBW:MAX?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumOBWTrace(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 arraySize,
                                                         ViInt32 *reliability, ViReal64 results[],
                                                         ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSpectrumOBWTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:SOBW:MAX?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumOBWTrace(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 arraySize,
                                                          ViInt32 *reliability, ViReal64 results[],
                                                          ViInt32 *returnedValues);
/* ==== ondrim_ReadMEvalMeasSPowerTrace (derived summary)
 * Starts a single measurement and reads its results (trace results of the multi-evaluation
 * measurement).
 *
 * Sends "READ:BLU:MEAS{instance}:MEV:TRAC:SPOW:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSPowerTrace(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasSPowerTrace (derived summary)
 * Reads the results of the last measurement, without starting one (trace results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:TRAC:SPOW:{type}?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * resultType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F resultType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSPowerTrace(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 resultType, ViInt32 arraySize,
                                                     ViInt32 *reliability, ViReal64 results[],
                                                     ViInt32 *returnedValues);
/* ---- List-mode segment results of the multi-evaluation measurement ---- */
/* ==== ondrim_FetchMEvalMeasListSegmentExtremeModulationExtended (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOD:{type}:EXT?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * resultType (in, 4): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 5): ViInt32. The number of elements the output can hold.
 * reliability (out, 6): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48; 0xBFFC000F
 *     resultType (4) not an allowed value, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentExtremeModulationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentModulation (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOD:{type}?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * resultType (in, 4): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN"), ONDRIM_VAL_RESULT_TYPE_SDEV = 4 ("SDEV").
 * arraySize (in, 5): ViInt32. The number of elements the output can hold.
 * reliability (out, 6): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48; 0xBFFC000F
 *     resultType (4) not an allowed value, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentExtremeModulation (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOD:{type}?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * resultType (in, 4): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_XMAX = 5 ("XMAX"),
 *     ONDRIM_VAL_RESULT_TYPE_XMIN = 6 ("XMIN").
 * arraySize (in, 5): ViInt32. The number of elements the output can hold.
 * reliability (out, 6): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48; 0xBFFC000F
 *     resultType (4) not an allowed value, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentExtremeModulation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentModulationAverageExtended (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOD:AVER:EXT?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationAverageExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentModulationExtended (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOD:CURR:EXT?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentModulationMaximumExtended (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOD:MAX:EXT?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationMaximumExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentModulationStandardDeviationExtended (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:MOD:SDEV:EXT?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationStandardDeviationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentPowVsTime (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:PVT:{type}?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * resultType (in, 4): ViInt32. Allowed values: ONDRIM_VAL_RESULT_TYPE_CURR = 0 ("CURR"),
 *     ONDRIM_VAL_RESULT_TYPE_AVER = 1 ("AVER"), ONDRIM_VAL_RESULT_TYPE_MAX = 2 ("MAX"),
 *     ONDRIM_VAL_RESULT_TYPE_MIN = 3 ("MIN").
 * arraySize (in, 5): ViInt32. The number of elements the output can hold.
 * reliability (out, 6): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 7): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 8): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48; 0xBFFC000F
 *     resultType (4) not an allowed value, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentPowVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchMEvalMeasListSegmentSpectrumOBW (derived summary)
 * Reads the results of the last measurement, without starting one (list-mode segment results of the
 * multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:LIST:SEGM{Segment}:SOBW:MAX?".
 * Reply: List-mode results: the segment is parameter 3, a result type parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * segment (in, 3): ViInt32. Range 1..48, the list-mode segment (the {Segment} of the command).
 * arraySize (in, 4): ViInt32. The number of elements the output can hold.
 * reliability (out, 5): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 6): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 7): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F segment (3) outside 1..48, before anything is
 *     sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentSpectrumOBW(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);

/* ---- Detected signal properties of the multi-evaluation measurement ------------------
 * Each sends "FETC:BLU:MEAS<instance>:" and the function's node (below), runs the status
 * check, then reads "<reliability>,<value>": reliability (may be null) and the value (must not
 * be null) are stored as the fields are read. A reply without the value field fails with
 * ONDRIM_ERROR_INCORRECT_RESPONSE (the reliability already stored); a field that is no number
 * where one is expected likewise. A word outside the function's table gives -1 and success.
 *   BasicRatePacketType   ISIG:ADET:PTYP:BRAT?       0 DH1, 1 DH3, 2 DH5
 *   EDRPacketType         ISIG:ADET:PTYP:EDR?        0 E21P, 1 E23P, 2 E25P, 3 E31P, 4 E33P,
 *                                                    5 E35P
 *   LowEnergyPacketType   ISIG:ADET:PTYP:LEN?        0 RFPH, 1 ADV, 2 DATA
 *   LowEnergyLRPacketType ISIG:ADET:PTYP:LEN:LRAN?   0 RFPH, 1 ADV
 *   LowEnergy2MPacketType ISIG:ADET:PTYP:LEN:LE2M?   0 RFPH, 1 ADV, 2 RFCT
 *   PatternType           ISIG:ADET:PATT?            pattern: 0 P11, 1 P44, 2 OTH, 3 ALT
 *   LowEnergyPatternType  ISIG:ADET:PATT:LEN?        pattern
 *   LowEnergyLRPatternType ISIG:ADET:PATT:LEN:LRAN?  pattern; a closing status check follows
 *   LowEnergy2MPatternType ISIG:ADET:PATT:LEN:LE2M?  pattern
 *   LowEnergyCTEType      ISIG:ADET:CTE:LEN:LE1M:TYPE?  0 AOA, 1 AOA2, 2 AOD1, 3 AOD2, 4 AOA1
 *   LowEnergy2MCTEType    ISIG:ADET:CTE:LEN:LE2M:TYPE?  as LowEnergyCTEType
 *   LowEnergyCTEUnits     ISIG:ADET:CTE:LEN:LE1M:UNIT?  integer
 *   LowEnergy2MCTEUnits   ISIG:ADET:CTE:LEN:LE2M:UNIT?  integer
 * packetType (parameter 3) selects the node of OffSlotsCount (0 "NOSL:BRAT", 1 "NOSL:EDR";
 * the range validator 0..1), PayloadLength (0 "PLEN:BRAT", 1 "PLEN:EDR", 2 "PLEN:LEN",
 * 3 "PLEN:LEN:LRAN", 4 "PLEN:LEN:LE2M"; the value validator) and Coding (only 3 "COD:LEN:LRAN",
 * 0 S8, 1 S2; the value validator); another value is refused as parameter 3 "Packet Type"
 * before anything is sent, also while range checking is off, since it selects no command. */
/* ==== ondrim_FetchMultiEvalDetectedBasicRatePacketType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PTYP:BRAT?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * packetType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_BASIC_RATE_PACKET_DH1 = 0 ("DH1"),
 *     ONDRIM_VAL_BASIC_RATE_PACKET_DH3 = 1 ("DH3"), ONDRIM_VAL_BASIC_RATE_PACKET_DH5 = 2 ("DH5").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedBasicRatePacketType(ViSession instrumentHandle,
                                                                     ViInt32 instance,
                                                                     ViInt32 *reliability,
                                                                     ViInt32 *packetType);
/* ==== ondrim_FetchMultiEvalDetectedEDRPacketType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PTYP:EDR?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * packetType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_EDR_PACKET_E21P = 0 ("E21P"),
 *     ONDRIM_VAL_EDR_PACKET_E23P = 1 ("E23P"), ONDRIM_VAL_EDR_PACKET_E25P = 2 ("E25P"),
 *     ONDRIM_VAL_EDR_PACKET_E31P = 3 ("E31P"), ONDRIM_VAL_EDR_PACKET_E33P = 4 ("E33P"),
 *     ONDRIM_VAL_EDR_PACKET_E35P = 5 ("E35P").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedEDRPacketType(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt32 *reliability,
                                                               ViInt32 *packetType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergyPacketType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PTYP:LEN?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * packetType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_LE_PACKET_RFPH = 0 ("RFPH"),
 *     ONDRIM_VAL_LE_PACKET_ADV = 1 ("ADV"), ONDRIM_VAL_LE_PACKET_DATA = 2 ("DATA").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergyPacketType(ViSession instrumentHandle,
                                                                     ViInt32 instance,
                                                                     ViInt32 *reliability,
                                                                     ViInt32 *packetType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergyLRPacketType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PTYP:LEN:LRAN?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * packetType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_LE_LONG_RANGE_PACKET_RFPH = 0 ("RFPH"),
 *     ONDRIM_VAL_LE_LONG_RANGE_PACKET_ADV = 1 ("ADV").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergyLRPacketType(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViInt32 *reliability,
                                                                       ViInt32 *packetType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergy2MPacketType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PTYP:LEN:LE2M?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * packetType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_LE2M_PACKET_RFPH = 0 ("RFPH"),
 *     ONDRIM_VAL_LE2M_PACKET_ADV = 1 ("ADV"), ONDRIM_VAL_LE2M_PACKET_RFCT = 2 ("RFCT").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergy2MPacketType(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViInt32 *reliability,
                                                                       ViInt32 *packetType);
/* ==== ondrim_FetchMultiEvalDetectedPatternType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PATT?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * patternType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_PATTERN_P44 = 1 ("P44"), ONDRIM_VAL_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_PATTERN_ALT = 3 ("ALT").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedPatternType(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 *reliability,
                                                             ViInt32 *patternType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergyPatternType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PATT:LEN?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * patternType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_PATTERN_P44 = 1 ("P44"), ONDRIM_VAL_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_PATTERN_ALT = 3 ("ALT").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergyPatternType(ViSession instrumentHandle,
                                                                      ViInt32 instance,
                                                                      ViInt32 *reliability,
                                                                      ViInt32 *patternType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergyLRPatternType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PATT:LEN:LRAN?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * patternType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_PATTERN_P44 = 1 ("P44"), ONDRIM_VAL_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_PATTERN_ALT = 3 ("ALT").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergyLRPatternType(ViSession instrumentHandle,
                                                                        ViInt32 instance,
                                                                        ViInt32 *reliability,
                                                                        ViInt32 *patternType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergy2MPatternType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PATT:LEN:LE2M?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * patternType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_PATTERN_P11 = 0 ("P11"),
 *     ONDRIM_VAL_PATTERN_P44 = 1 ("P44"), ONDRIM_VAL_PATTERN_OTH = 2 ("OTH"),
 *     ONDRIM_VAL_PATTERN_ALT = 3 ("ALT").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergy2MPatternType(ViSession instrumentHandle,
                                                                        ViInt32 instance,
                                                                        ViInt32 *reliability,
                                                                        ViInt32 *patternType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergyCTEType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:CTE:LEN:LE1M:TYPE?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * cteType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_CTE_TYPE_AOA = 0 ("AOA"),
 *     ONDRIM_VAL_CTE_TYPE_AOA2 = 1 ("AOA2"), ONDRIM_VAL_CTE_TYPE_AOD1 = 2 ("AOD1"),
 *     ONDRIM_VAL_CTE_TYPE_AOD2 = 3 ("AOD2"), ONDRIM_VAL_CTE_TYPE_AOA1 = 4 ("AOA1").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergyCTEType(ViSession instrumentHandle,
                                                                  ViInt32 instance,
                                                                  ViInt32 *reliability,
                                                                  ViInt32 *cteType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergy2MCTEType (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:CTE:LEN:LE2M:TYPE?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * cteType (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_CTE_TYPE_AOA = 0 ("AOA"),
 *     ONDRIM_VAL_CTE_TYPE_AOA2 = 1 ("AOA2"), ONDRIM_VAL_CTE_TYPE_AOD1 = 2 ("AOD1"),
 *     ONDRIM_VAL_CTE_TYPE_AOD2 = 3 ("AOD2"), ONDRIM_VAL_CTE_TYPE_AOA1 = 4 ("AOA1").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergy2MCTEType(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViInt32 *reliability,
                                                                    ViInt32 *cteType);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergyCTEUnits (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:CTE:LEN:LE1M:UNIT?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * cteUnits (out, 4): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergyCTEUnits(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViInt32 *reliability,
                                                                   ViInt32 *cteUnits);
/* ==== ondrim_FetchMultiEvalDetectedLowEnergy2MCTEUnits (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:CTE:LEN:LE2M:UNIT?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * cteUnits (out, 4): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedLowEnergy2MCTEUnits(ViSession instrumentHandle,
                                                                     ViInt32 instance,
                                                                     ViInt32 *reliability,
                                                                     ViInt32 *cteUnits);
/* ==== ondrim_FetchMultiEvalDetectedOffSlotsCount (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:NOSL:{type}?".
 * Reply: The same with the packet's kind as parameter 3, its word in the command; the output is 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * packetType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_PACKET_KIND_BRAT = 0 ("BRAT"),
 *     ONDRIM_VAL_PACKET_KIND_EDR = 1 ("EDR").
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * offSlotsCount (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F packetType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedOffSlotsCount(ViSession instrumentHandle,
                                                               ViInt32 instance, ViInt32 packetType,
                                                               ViInt32 *reliability,
                                                               ViInt32 *offSlotsCount);
/* ==== ondrim_FetchMultiEvalDetectedPayloadLength (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:PLEN:{type}?".
 * Reply: The same with the packet's kind as parameter 3, its word in the command; the output is 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * packetType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_PACKET_KIND_BRAT = 0 ("BRAT"),
 *     ONDRIM_VAL_PACKET_KIND_EDR = 1 ("EDR"), ONDRIM_VAL_PACKET_KIND_LEN = 2 ("LEN"),
 *     ONDRIM_VAL_PACKET_KIND_LEN_LRAN = 3 ("LEN:LRAN"), ONDRIM_VAL_PACKET_KIND_LEN_LE2M = 4
 *     ("LEN:LE2M").
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * payloadLength (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F packetType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedPayloadLength(ViSession instrumentHandle,
                                                               ViInt32 instance, ViInt32 packetType,
                                                               ViInt32 *reliability,
                                                               ViInt32 *payloadLength);
/* ==== ondrim_FetchMultiEvalDetectedCoding (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:ISIG:ADET:COD:{type}?".
 * Reply: The same with the packet's kind as parameter 3, its word in the command; the output is 5.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * packetType (in, 3): ViInt32. Allowed values: ONDRIM_VAL_PACKET_KIND_LEN_LRAN = 3 ("LEN:LRAN").
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * coding (out, 5): ViInt32 pointer. Values: ONDRIM_VAL_CODING_S8 = 0 ("S8"), ONDRIM_VAL_CODING_S2 =
 *     1 ("S2").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC000F packetType (3) not an allowed value, before
 *     anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedCoding(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 packetType,
                                                        ViInt32 *reliability, ViInt32 *coding);
/* ==== ondrim_FetchMultiEvalDetectedPatternLowEnergyYield
 * The pattern yields in percent. The LE forms send "FETC:BLU:MEAS<instance>:MEV:MOD:LEN:YIEL?" and
 * "...:MEV:MOD:LEN:LE2M:YIEL?" (a closing status check follows), run the status check and read
 * "<reliability>,<P44>,<P11>,<other>"; no output may be null and a missing field fails with
 * ONDRIM_ERROR_INCORRECT_RESPONSE. The basic rate form sends "...:MEV:MOD:BRAT:YIEL?" and reads up
 * to four numbers: reliability (must not be null, parameter 3) is the first truncated to 32 bits,
 * the yields (each may be null) the next three; a value missing from the reply is 9.91e37 (not
 * available), a reliability of 9.91e37 gives -2147483648. The status check follows. A simulated
 * session sends nothing and gives -2147483648 and three 9.91e37.
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:YIEL?".
 * Reply: The three LE pattern yields, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * yieldP44 (out, 4): ViReal64 pointer.
 * yieldP11 (out, 5): ViReal64 pointer.
 * other (out, 6): ViReal64 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedPatternLowEnergyYield(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *yieldP44,
    ViReal64 *yieldP11, ViReal64 *other);
/* ==== ondrim_FetchMultiEvalDetectedPatternLowEnergy2MYield (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:LEN:LE2M:YIEL?".
 * Reply: The three LE pattern yields, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * yieldP44 (out, 4): ViReal64 pointer.
 * yieldP11 (out, 5): ViReal64 pointer.
 * other (out, 6): ViReal64 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedPatternLowEnergy2MYield(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *yieldP44,
    ViReal64 *yieldP11, ViReal64 *other);
/* ==== ondrim_FetchMultiEvalDetectedPatternYield (derived summary)
 * Reads the results of the last measurement, without starting one (detected signal properties of
 * the multi-evaluation measurement).
 *
 * Sends "FETC:BLU:MEAS{instance}:MEV:MOD:BRAT:YIEL?".
 * Reply: The basic rate pattern yields (ondrim::results::patternYield).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * yieldP44 (out, 4): ViReal64 pointer.
 * yieldP11 (out, 5): ViReal64 pointer.
 * other (out, 6): ViReal64 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchMultiEvalDetectedPatternYield(ViSession instrumentHandle,
                                                              ViInt32 instance,
                                                              ViInt32 *reliability,
                                                              ViReal64 *yieldP44,
                                                              ViReal64 *yieldP11, ViReal64 *other);

/* ---- RX quality results ---------------------------------------------------------------
 * Each sends "FETC:BLU:MEAS<instance>:" and its node, runs the status check and reads
 * "<reliability>,<value>" as the detected signal properties do.
 *   DetectedAdvertiserAddress RXQ:ADET:AADD?  "#H" and 1 to 12 hexadecimal digits, copied
 *       as the digits with a terminator into advertiserAddress (at least 13 bytes, must not be
 *       null); a field without "#H" leaves it unchanged, other text after "#H" is an
 *       incorrect response
 *   PER                       RXQ:PER?        errorrate (integer, must not be null)
 *   PERPacketsReceived        RXQ:PER:RXP?    packetsReceived (integer, may be null)
 *   Sensitivity               RXQ:SENS?       sensitivity (integer dBm, may be null)
 *   SpotCheck                 RXQ:SPOT?       verdict 0 FAIL, 1 PASS, -1 another word (may be
 *       null) */
/* ==== ondrim_FetchRXQualityDetectedAdvertiserAddress (derived summary)
 * Reads the results of the last measurement, without starting one (rx quality results).
 *
 * Sends "FETC:BLU:MEAS{instance}:RXQ:ADET:AADD?".
 * Reply: A text value (an address) into the caller's buffer of kAddressBufferSize bytes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * advertiserAddress (out, 4): ViChar array. Receives the text; give a buffer of at least 256 bytes.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchRXQualityDetectedAdvertiserAddress(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViInt32 *reliability,
                                                                   ViChar advertiserAddress[]);
/* ==== ondrim_FetchRXQualityPER (derived summary)
 * Reads the results of the last measurement, without starting one (rx quality results).
 *
 * Sends "FETC:BLU:MEAS{instance}:RXQ:PER?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * errorrate (out, 4): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchRXQualityPER(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 *reliability, ViInt32 *errorrate);
/* ==== ondrim_FetchRXQualityPERPacketsReceived (derived summary)
 * Reads the results of the last measurement, without starting one (rx quality results).
 *
 * Sends "FETC:BLU:MEAS{instance}:RXQ:PER:RXP?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * packetsReceived (out, 4): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchRXQualityPERPacketsReceived(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 *reliability,
                                                            ViInt32 *packetsReceived);
/* ==== ondrim_FetchRXQualitySensitivity (derived summary)
 * Reads the results of the last measurement, without starting one (rx quality results).
 *
 * Sends "FETC:BLU:MEAS{instance}:RXQ:SENS?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * sensitivity (out, 4): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchRXQualitySensitivity(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 *reliability, ViInt32 *sensitivity);
/* ==== ondrim_FetchRXQualitySpotCheck (derived summary)
 * Reads the results of the last measurement, without starting one (rx quality results).
 *
 * Sends "FETC:BLU:MEAS{instance}:RXQ:SPOT?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * verdict (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_SPOT_CHECK_FAIL = 0 ("FAIL"),
 *     ONDRIM_VAL_SPOT_CHECK_PASS = 1 ("PASS").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchRXQualitySpotCheck(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 *reliability, ViInt32 *verdict);

/* ---- PER results of the direct-test-mode PER measurement and the PER search ------------
 * Read (READ, measures), Fetch (FETC) and Query (CALC, limit verdicts) send
 * "<form>:BLU:MEAS<instance>:DTM:RXQ:PER:LEN:<phy>?" for the PER measurement and
 * "<form>:BLU:MEAS<instance>:DTM:RXQ:SEAR:PER:LEN:<phy>?" for the PER search, <phy> LE1M (LE 1M
 * PHY), LE2M (LE 2M PHY) or LRAN (LE coded PHY, "LEPHY"), and read the reply as the array
 * results do: results (parameter 5, must not be null) receives at most arraySize values, or
 * for Query the verdicts 0 OK, 1 ULEU, 2 ULEL, -1 another word. */
/* ==== ondrim_ReadPERRxLE1MPHY (derived summary)
 * Starts a single measurement and reads its results (per results of the direct-test-mode per
 * measurement and the per search).
 *
 * Sends "READ:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LE1M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadPERRxLE1MPHY(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 arraySize, ViInt32 *reliability,
                                            ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchPERRxLE1MPHY (derived summary)
 * Reads the results of the last measurement, without starting one (per results of the
 * direct-test-mode per measurement and the per search).
 *
 * Sends "FETC:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LE1M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchPERRxLE1MPHY(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 arraySize, ViInt32 *reliability,
                                             ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryPERRxLE1MPHY (derived summary)
 * Reads the limit verdicts of the last measurement's results (per results of the direct-test-mode
 * per measurement and the per search).
 *
 * Sends "CALC:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LE1M?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERRxLE1MPHY(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 arraySize, ViInt32 *reliability,
                                             ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadPERRxLE2MPHY (derived summary)
 * Starts a single measurement and reads its results (per results of the direct-test-mode per
 * measurement and the per search).
 *
 * Sends "READ:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LE2M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadPERRxLE2MPHY(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 arraySize, ViInt32 *reliability,
                                            ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchPERRxLE2MPHY (derived summary)
 * Reads the results of the last measurement, without starting one (per results of the
 * direct-test-mode per measurement and the per search).
 *
 * Sends "FETC:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LE2M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchPERRxLE2MPHY(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 arraySize, ViInt32 *reliability,
                                             ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryPERRxLE2MPHY (derived summary)
 * Reads the limit verdicts of the last measurement's results (per results of the direct-test-mode
 * per measurement and the per search).
 *
 * Sends "CALC:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LE2M?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERRxLE2MPHY(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 arraySize, ViInt32 *reliability,
                                             ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadPERRxLEPHY (derived summary)
 * Starts a single measurement and reads its results (per results of the direct-test-mode per
 * measurement and the per search).
 *
 * Sends "READ:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LRAN?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadPERRxLEPHY(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 arraySize, ViInt32 *reliability,
                                          ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchPERRxLEPHY (derived summary)
 * Reads the results of the last measurement, without starting one (per results of the
 * direct-test-mode per measurement and the per search).
 *
 * Sends "FETC:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LRAN?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchPERRxLEPHY(ViSession instrumentHandle, ViInt32 instance,
                                           ViInt32 arraySize, ViInt32 *reliability,
                                           ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryPERRxLEPHY (derived summary)
 * Reads the limit verdicts of the last measurement's results (per results of the direct-test-mode
 * per measurement and the per search).
 *
 * Sends "CALC:BLU:MEAS{instance}:DTM:RXQ:PER:LEN:LRAN?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERRxLEPHY(ViSession instrumentHandle, ViInt32 instance,
                                           ViInt32 arraySize, ViInt32 *reliability,
                                           ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadPERSearchRxLE1MPHY (derived summary)
 * Starts a single measurement and reads its results (per results of the direct-test-mode per
 * measurement and the per search).
 *
 * Sends "READ:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LE1M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadPERSearchRxLE1MPHY(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 arraySize, ViInt32 *reliability,
                                                  ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchPERSearchRxLE1MPHY (derived summary)
 * Reads the results of the last measurement, without starting one (per results of the
 * direct-test-mode per measurement and the per search).
 *
 * Sends "FETC:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LE1M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchPERSearchRxLE1MPHY(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViInt32 *reliability,
                                                   ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryPERSearchRxLE1MPHY (derived summary)
 * Reads the limit verdicts of the last measurement's results (per results of the direct-test-mode
 * per measurement and the per search).
 *
 * Sends "CALC:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LE1M?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERSearchRxLE1MPHY(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViInt32 *reliability,
                                                   ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadPERSearchRxLE2MPHY (derived summary)
 * Starts a single measurement and reads its results (per results of the direct-test-mode per
 * measurement and the per search).
 *
 * Sends "READ:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LE2M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadPERSearchRxLE2MPHY(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 arraySize, ViInt32 *reliability,
                                                  ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchPERSearchRxLE2MPHY (derived summary)
 * Reads the results of the last measurement, without starting one (per results of the
 * direct-test-mode per measurement and the per search).
 *
 * Sends "FETC:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LE2M?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchPERSearchRxLE2MPHY(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViInt32 *reliability,
                                                   ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryPERSearchRxLE2MPHY (derived summary)
 * Reads the limit verdicts of the last measurement's results (per results of the direct-test-mode
 * per measurement and the per search).
 *
 * Sends "CALC:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LE2M?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERSearchRxLE2MPHY(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViInt32 *reliability,
                                                   ViInt32 results[], ViInt32 *returnedValues);
/* ==== ondrim_ReadPERSearchRxLEPHY (derived summary)
 * Starts a single measurement and reads its results (per results of the direct-test-mode per
 * measurement and the per search).
 *
 * Sends "READ:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LRAN?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ReadPERSearchRxLEPHY(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 arraySize, ViInt32 *reliability,
                                                ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchPERSearchRxLEPHY (derived summary)
 * Reads the results of the last measurement, without starting one (per results of the
 * direct-test-mode per measurement and the per search).
 *
 * Sends "FETC:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LRAN?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchPERSearchRxLEPHY(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 arraySize, ViInt32 *reliability,
                                                 ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_QueryPERSearchRxLEPHY (derived summary)
 * Reads the limit verdicts of the last measurement's results (per results of the direct-test-mode
 * per measurement and the per search).
 *
 * Sends "CALC:BLU:MEAS{instance}:DTM:RXQ:SEAR:PER:LEN:LRAN?".
 * Reply: Verdict words as indexes.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViInt32 array. Values: ONDRIM_VAL_VERDICT_OK = 0 ("OK"),
 *     ONDRIM_VAL_VERDICT_ULEU = 1 ("ULEU"), ONDRIM_VAL_VERDICT_ULEL = 2 ("ULEL"). Receives at most
 *     arraySize values; returnedValues tells how many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_QueryPERSearchRxLEPHY(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 arraySize, ViInt32 *reliability,
                                                 ViInt32 results[], ViInt32 *returnedValues);

/* ---- TRX measurement results ------------------------------------------------------------
 * CurrentModulation ("FETC:BLU:MEAS<instance>:TRX:MOD?") and Power ("...:TRX:POW?") read the
 * values as the array results do (results, parameter 5, must not be null). SpectrumACP
 * ("...:TRX:ACP?") and SpotCheck ("...:TRX:SPOT?") run the status check and read
 * "<reliability>,<nominal power>,<exceptions>" (either output may be null) and
 * "<reliability>,<FAIL|PASS>" (verdict 0 FAIL, 1 PASS, -1 another word; may be null). */
/* ==== ondrim_FetchTRXMeasurementCurrentModulation (derived summary)
 * Reads the results of the last measurement, without starting one (trx measurement results).
 *
 * Sends "FETC:BLU:MEAS{instance}:TRX:MOD?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchTRXMeasurementCurrentModulation(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 arraySize,
                                                                ViInt32 *reliability,
                                                                ViReal64 results[],
                                                                ViInt32 *returnedValues);
/* ==== ondrim_FetchTRXMeasurementPower (derived summary)
 * Reads the results of the last measurement, without starting one (trx measurement results).
 *
 * Sends "FETC:BLU:MEAS{instance}:TRX:POW?".
 * Reply: Numbers after the reliability indicator, results at parameter 5 (6 with a result type).
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * arraySize (in, 3): ViInt32. The number of elements the output can hold.
 * reliability (out, 4): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * results (out, 5): ViReal64 array. Receives at most arraySize values; returnedValues tells how
 *     many.
 * returnedValues (out, 6): ViInt32 pointer. Receives the number of values stored; may be null.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchTRXMeasurementPower(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 arraySize, ViInt32 *reliability,
                                                    ViReal64 results[], ViInt32 *returnedValues);
/* ==== ondrim_FetchTRXMeasurementSpectrumACP (derived summary)
 * Reads the results of the last measurement, without starting one (trx measurement results).
 *
 * Sends "FETC:BLU:MEAS{instance}:TRX:ACP?".
 * Reply: Nominal power and exception count, either output may be null, from parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * nominalPower (out, 4): ViReal64 pointer.
 * numberofExceptions (out, 5): ViInt32 pointer.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchTRXMeasurementSpectrumACP(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 *reliability,
                                                          ViReal64 *nominalPower,
                                                          ViInt32 *numberofExceptions);
/* ==== ondrim_FetchTRXMeasurementSpotCheck (derived summary)
 * Reads the results of the last measurement, without starting one (trx measurement results).
 *
 * Sends "FETC:BLU:MEAS{instance}:TRX:SPOT?".
 * Reply: One value after the reliability indicator, read once the status check succeeded: `field`
 *     (result_fields.h) gives its kind, word table and display name; the output is parameter 4.
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * reliability (out, 3): ViInt32 pointer. Receives the reliability indicator of the reply (0 "OK");
 *     may be null.
 * verdict (out, 4): ViInt32 pointer. Values: ONDRIM_VAL_SPOT_CHECK_FAIL = 0 ("FAIL"),
 *     ONDRIM_VAL_SPOT_CHECK_PASS = 1 ("PASS").
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16, before anything is sent; the secondary error
 *     VI_ERROR_PARAMETERn names the position n.
 *   ONDRIM_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA time-out when no reply
 *     comes in time.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_FetchTRXMeasurementSpotCheck(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 *reliability,
                                                        ViInt32 *verdict);

/* ---- PER measurement and PER search settings (attribute setters, no closing check) -------
 * ConfigurePERMeasTxLevel: txLevel in dBm ("CONF:BLU:MEAS<instance>:DTM:RXQ:PER:LEV").
 * ConfigurePERMeas[Search]LowEnergyIntegrity: the RX integrity switch of each LE PHY
 * ("...:DTM:RXQ[:SEAR]:RINT:LEN:LE1M|LE2M|LRAN"), parameters 3 to 5.
 * ConfigurePERMeasSearchLevel: start (-100..0 dBm) and step (0.01..5 dB) of the PER search.
 * ConfigurePERMeas[Search]LowEnergyLimits: per PHY the limit switch and the PER limit in percent
 * (0..100), sharing "...:DTM:RXQ[:SEAR]:LIM:MPER:LEN:<phy>"; the switch sends ON or OFF and the
 * limit its number, written only when its switch is exactly VI_TRUE (parameters 3/4 LE 1M,
 * 5/6 LE 2M, 7/8 LE coded). Each stops at the first refused value, elaborated with its
 * parameter's position and display name. */
/* ==== ondrim_ConfigurePERMeasTxLevel (derived summary)
 * Configures "PER Measurement Tx Level".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_TX_LEVEL, "CONF:BLU:MEAS{instance}:DTM:RXQ:PER:LEV".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * txLevel (in, 3): ViReal64. Sets or reads the attribute ONDRIM_ATTR_PER_MEASUREMENT_TX_LEVEL.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 txLevel (3) a value the attribute refuses,
 *     before anything is sent; the secondary error VI_ERROR_PARAMETERn names the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigurePERMeasTxLevel(ViSession instrumentHandle, ViInt32 instance,
                                                   ViReal64 txLevel);
/* ==== ondrim_ConfigurePERMeasLowEnergyIntegrity (derived summary)
 * Configures "PER Measurement Integrity LE 1M PHY", "PER Measurement Integrity LE 2M PHY", "PER
 * Measurement Integrity LE PHY".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_1M_PHY,
 *     "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LE1M".
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_2M_PHY,
 *     "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LE2M".
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_PHY,
 *     "CONF:BLU:MEAS{instance}:DTM:RXQ:RINT:LEN:LRAN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * le1MPHY (in, 3): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_1M_PHY.
 * le2MPHY (in, 4): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_2M_PHY.
 * lePHY (in, 5): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_INTEGRITY_LE_PHY.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 le1MPHY (3) a value the attribute refuses;
 *     0xBFFC0010 le2MPHY (4) a value the attribute refuses; 0xBFFC0010 lePHY (5) a value the
 *     attribute refuses, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the
 *     position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigurePERMeasLowEnergyIntegrity(ViSession instrumentHandle,
                                                              ViInt32 instance, ViBoolean le1MPHY,
                                                              ViBoolean le2MPHY, ViBoolean lePHY);
/* ==== ondrim_ConfigurePERMeasSearchLowEnergyIntegrity (derived summary)
 * Configures "PER Measurement Search Integrity LE 1M PHY", "PER Measurement Search Integrity LE 2M
 * PHY", "PER Measurement Search Integrity LE PHY".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_1M_PHY,
 *     "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LE1M".
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_2M_PHY,
 *     "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LE2M".
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_PHY,
 *     "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:RINT:LEN:LRAN".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * le1MPHY (in, 3): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_1M_PHY.
 * le2MPHY (in, 4): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_2M_PHY.
 * lePHY (in, 5): ViBoolean. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_INTEGRITY_LE_PHY.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 le1MPHY (3) a value the attribute refuses;
 *     0xBFFC0010 le2MPHY (4) a value the attribute refuses; 0xBFFC0010 lePHY (5) a value the
 *     attribute refuses, before anything is sent; the secondary error VI_ERROR_PARAMETERn names the
 *     position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigurePERMeasSearchLowEnergyIntegrity(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViBoolean le1MPHY,
                                                                    ViBoolean le2MPHY,
                                                                    ViBoolean lePHY);
/* ==== ondrim_ConfigurePERMeasSearchLevel (derived summary)
 * Configures "PER Measurement Search Start Level", "PER Measurement Search Step Level".
 *
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_START_LEVEL, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:STAR".
 * Uses ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STEP_LEVEL, "CONF:BLU:MEAS{instance}:DTM:RXQ:SEAR:STEP".
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * start (in, 3): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_START_LEVEL. Range -100..0.
 * step (in, 4): ViReal64. Sets or reads the attribute
 *     ONDRIM_ATTR_PER_MEASUREMENT_SEARCH_STEP_LEVEL. Range 0.01..5.
 * Errors: 0xBFFC1190 an unknown session handle.
 *   0xBFFC000F instance (2) outside 1..16; 0xBFFC0010 start (3) outside -100..0; 0xBFFC0010 step
 *     (4) outside 0.01..5, before anything is sent; the secondary error VI_ERROR_PARAMETERn names
 *     the position n.
 *   0xBFFC0101 (instrument status) an error the instrument reports after the call, with its texts,
 *     while instrument-status checking is on.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigurePERMeasSearchLevel(ViSession instrumentHandle, ViInt32 instance,
                                                       ViReal64 start, ViReal64 step);
/* ==== ondrim_ConfigurePERMeasLowEnergyLimits (derived summary)
 * Configures the PER meas low energy limits.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * le1MPHYEnabled (in, 3): ViBoolean.
 * le1MPHY (in, 4): ViReal64.
 * le2MPHYEnabled (in, 5): ViBoolean.
 * le2MPHY (in, 6): ViReal64.
 * lePHYEnabled (in, 7): ViBoolean.
 * lePHY (in, 8): ViReal64.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigurePERMeasLowEnergyLimits(
    ViSession instrumentHandle, ViInt32 instance, ViBoolean le1MPHYEnabled, ViReal64 le1MPHY,
    ViBoolean le2MPHYEnabled, ViReal64 le2MPHY, ViBoolean lePHYEnabled, ViReal64 lePHY);
/* ==== ondrim_ConfigurePERMeasSearchLowEnergyLimits (derived summary)
 * Configures the PER meas search low energy limits.
 *
 * instance (in, 2): ViInt32. Range 1..16, the instance of the application (the {instance} of the
 *     command).
 * le1MPHYEnabled (in, 3): ViBoolean.
 * le1MPHY (in, 4): ViReal64.
 * le2MPHYEnabled (in, 5): ViBoolean.
 * le2MPHY (in, 6): ViReal64.
 * lePHYEnabled (in, 7): ViBoolean.
 * lePHY (in, 8): ViReal64.
 * Errors: 0xBFFC1190 an unknown session handle.
 * ==== */
ONDRIM_API ViStatus ondrim_ConfigurePERMeasSearchLowEnergyLimits(
    ViSession instrumentHandle, ViInt32 instance, ViBoolean le1MPHYEnabled, ViReal64 le1MPHY,
    ViBoolean le2MPHYEnabled, ViReal64 le2MPHY, ViBoolean lePHYEnabled, ViReal64 lePHY);

#ifdef __cplusplus
}
#endif

#endif /* ONDRIM_H */
