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

/* ---- Initialisation and close -------------------------------------------------------- */

/* Opens a session with an empty option string. */
ONDRIM_API ViStatus ondrim_init(ViConstRsrc resourceName, ViBoolean idQuery, ViBoolean resetDevice,
                                ViSession *instrumentHandle);
/* Opens a session: option string tokens such as "Simulate=1" or "QueryInstrStatus=0".
 * The Driver Setup token "VisaTrace=<file>" (or "VisaTrace=stderr") traces the session's
 * VISA traffic with the built-in VISA library; a file it cannot open fails the call.
 * *instrumentHandle receives the handle only on success and stays 0 otherwise. */
ONDRIM_API ViStatus ondrim_InitWithOptions(ViConstRsrc resourceName, ViBoolean idQuery,
                                           ViBoolean resetDevice, ViConstString optionString,
                                           ViSession *instrumentHandle);
/* Closes the VISA sessions and releases the session. */
ONDRIM_API ViStatus ondrim_close(ViSession instrumentHandle);

/* ---- Instrument utility functions ---------------------------------------------------- */

/* Resets the instrument ("*RST") and restores the driver's default set-up. */
ONDRIM_API ViStatus ondrim_reset(ViSession instrumentHandle);
/* Runs the instrument self-test; selfTestMessage holds at least 48 bytes. */
ONDRIM_API ViStatus ondrim_self_test(ViSession instrumentHandle, ViInt16 *selfTestResult,
                                     ViChar selfTestMessage[]);
/* The detailed self-test results, cut to bufferSize - 1 characters. */
ONDRIM_API ViStatus ondrim_SelfTestResults(ViSession instrumentHandle, ViInt32 bufferSize,
                                           ViChar results[]);
/* Driver and instrument firmware revisions; each buffer holds 256 bytes. */
ONDRIM_API ViStatus ondrim_revision_query(ViSession instrumentHandle,
                                          ViChar instrumentDriverRevision[],
                                          ViChar firmwareRevision[]);
/* The SCPI version of the instrument. */
ONDRIM_API ViStatus ondrim_SystemVersion(ViSession instrumentHandle, ViInt32 length,
                                         ViChar systemVersion[]);
/* Reads the instrument's error queue; errorMessage holds 1024 bytes. */
ONDRIM_API ViStatus ondrim_error_query(ViSession instrumentHandle, ViInt32 *errorCode,
                                       ViChar errorMessage[]);
/* All entries of the instrument's error queue. */
ONDRIM_API ViStatus ondrim_ErrorList(ViSession instrumentHandle, ViInt32 bufferSize,
                                     ViChar errors[]);
/* The text of a status code; errorMessage holds 256 bytes. Needs no valid session. */
ONDRIM_API ViStatus ondrim_error_message(ViSession instrumentHandle, ViStatus errorCode,
                                         ViChar errorMessage[]);
/* The text of a result's reliability indicator; reliabilityMessage holds 256 bytes.
 * Returns 0 for "OK", ONDRIM_ERROR_RELIABILITY_INDICATOR for other known codes. */
ONDRIM_API ViStatus ondrim_ReliabilityIndicator(ViSession instrumentHandle, ViInt32 reliabilityCode,
                                                ViChar reliabilityMessage[]);
/* Presets the instrument ("SYST:PRES"). */
ONDRIM_API ViStatus ondrim_Preset(ViSession instrumentHandle);
/* Clears the instrument's status registers and error queue. */
ONDRIM_API ViStatus ondrim_ClearStatus(ViSession instrumentHandle);
/* The "*IDN?" response; idQueryResponse holds 256 bytes. */
ONDRIM_API ViStatus ondrim_IDQueryResponse(ViSession instrumentHandle, ViChar idQueryResponse[]);
/* Sends "*WAI". */
ONDRIM_API ViStatus ondrim_ProcessAllPreviousCommands(ViSession instrumentHandle);
/* Queries "*OPC?". */
ONDRIM_API ViStatus ondrim_QueryOPC(ViSession instrumentHandle, ViInt32 *opc);

/* ---- Session settings ---------------------------------------------------------------- */

/* The VISA I/O timeout in ms. */
ONDRIM_API ViStatus ondrim_SetVISATimeout(ViSession instrumentHandle, ViUInt32 visaTimeout);
ONDRIM_API ViStatus ondrim_GetVISATimeout(ViSession instrumentHandle, ViUInt32 *visaTimeout);
/* The timeout in ms of waits for operation complete. */
ONDRIM_API ViStatus ondrim_SetOPCTimeout(ViSession instrumentHandle, ViUInt32 opcTimeout);
ONDRIM_API ViStatus ondrim_GetOPCTimeout(ViSession instrumentHandle, ViUInt32 *timeout);
/* Model and option checks of the attributes. */
ONDRIM_API ViStatus ondrim_setCheckOption(ViSession instrumentHandle, ViBoolean optionChecking);
/* Option, range and instrument-status checking in one call. */
ONDRIM_API ViStatus ondrim_ConfigureErrorChecking(ViSession instrumentHandle,
                                                  ViBoolean optionChecking, ViBoolean rangeChecking,
                                                  ViBoolean statusChecking);
/* Whether an instrument error found by the status check is reported with the error queue. */
ONDRIM_API ViStatus ondrim_ConfigureAutoSystemErrQuery(ViSession instrumentHandle,
                                                       ViBoolean autoSystErrQuery);
/* Serialises calls of several threads on one session. */
ONDRIM_API ViStatus ondrim_ConfigureMultiThreadLocking(ViSession instrumentHandle,
                                                       ViBoolean multiThreadLocking);
/* Takes and clears the session's last error: code and a description of up to three lines.
 * With VI_NULL it reads the error of a call that had no session (a failed init). */
ONDRIM_API ViStatus ondrim_GetError(ViSession instrumentHandle, ViStatus *code, ViInt32 bufferSize,
                                    ViChar description[]);
/* Clears the session's last error. */
ONDRIM_API ViStatus ondrim_ClearError(ViSession instrumentHandle);

/* ---- Raw instrument I/O -------------------------------------------------------------- */

/* Writes one command as it is. */
ONDRIM_API ViStatus ondrim_WriteInstrData(ViSession instrumentHandle, ViConstString writeBuffer);
/* Writes one command and waits for operation complete within timeout ms. */
ONDRIM_API ViStatus ondrim_WriteCommandWithOPCSync(ViSession instrumentHandle,
                                                   ViConstString writeBuffer, ViUInt32 timeout);
/* A query with operation-complete synchronisation; *numBytesRead (optional) receives the
 * whole reply length, the reply is cut to bufferSize - 1 characters. */
ONDRIM_API ViStatus ondrim_QueryWithOPCSync(ViSession instrumentHandle, ViConstString writeBuffer,
                                            ViUInt32 timeout, ViInt32 bufferSize,
                                            ViChar readBuffer[], ViUInt32 *numBytesRead);
/* Queries that parse the reply. */
ONDRIM_API ViStatus ondrim_QueryViBoolean(ViSession instrumentHandle, ViConstString command,
                                          ViBoolean *value);
ONDRIM_API ViStatus ondrim_QueryViInt32(ViSession instrumentHandle, ViConstString command,
                                        ViInt32 *value);
ONDRIM_API ViStatus ondrim_QueryViReal64(ViSession instrumentHandle, ViConstString command,
                                         ViReal64 *value);
ONDRIM_API ViStatus ondrim_QueryViString(ViSession instrumentHandle, ViConstString command,
                                         ViInt32 bufferSize, ViChar value[]);
/* Copies the host file source to the instrument file destination. */
ONDRIM_API ViStatus ondrim_WriteFromFileToInstrument(ViSession instrumentHandle,
                                                     ViConstString source,
                                                     ViConstString destination);
/* Copies the instrument file source to the host file destination. */
ONDRIM_API ViStatus ondrim_ReadToFileFromInstrument(ViSession instrumentHandle,
                                                    ViConstString source,
                                                    ViConstString destination);

/* ---- Generic attribute access -------------------------------------------------------- */
/* repeatedCapabilityName selects the placeholders of the attribute's command, e.g. "i1" for
 * instance 1, "i2,s7" for instance 2, segment 7, "i2,resPVT" for a result view. */

ONDRIM_API ViStatus ondrim_SetAttributeViInt32(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt32 attributeValue);
ONDRIM_API ViStatus ondrim_SetAttributeViInt64(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt64 attributeValue);
ONDRIM_API ViStatus ondrim_SetAttributeViReal64(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViReal64 attributeValue);
ONDRIM_API ViStatus ondrim_SetAttributeViString(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViConstString attributeValue);
ONDRIM_API ViStatus ondrim_SetAttributeViBoolean(ViSession instrumentHandle,
                                                 ViConstString repeatedCapabilityName,
                                                 ViAttr attributeID, ViBoolean attributeValue);
ONDRIM_API ViStatus ondrim_GetAttributeViInt32(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt32 *attributeValue);
ONDRIM_API ViStatus ondrim_GetAttributeViInt64(ViSession instrumentHandle,
                                               ViConstString repeatedCapabilityName,
                                               ViAttr attributeID, ViInt64 *attributeValue);
ONDRIM_API ViStatus ondrim_GetAttributeViReal64(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViReal64 *attributeValue);
ONDRIM_API ViStatus ondrim_GetAttributeViString(ViSession instrumentHandle,
                                                ViConstString repeatedCapabilityName,
                                                ViAttr attributeID, ViInt32 bufferSize,
                                                ViChar attributeValue[]);
ONDRIM_API ViStatus ondrim_GetAttributeViBoolean(ViSession instrumentHandle,
                                                 ViConstString repeatedCapabilityName,
                                                 ViAttr attributeID, ViBoolean *attributeValue);
/* The index-th (0-based) identifier of a repeated capability the attribute uses. */
ONDRIM_API ViStatus ondrim_GetAttributeRepCapName(ViSession instrumentHandle, ViAttr attributeID,
                                                  ViConstString repcapNameID, ViInt32 index,
                                                  ViInt32 bufferSize, ViChar repcapname[]);
/* The names of the repeated capabilities the attribute uses; bufferSize 1..64. */
ONDRIM_API ViStatus ondrim_GetAttributeRepeatedCapabilityIds(ViSession instrumentHandle,
                                                             ViAttr attributeID, ViInt32 bufferSize,
                                                             ViChar repeatedCapabilityId_s[]);
/* The identifiers of one repeated capability the attribute uses; bufferSize 1..64. */
ONDRIM_API ViStatus ondrim_GetAttributeRepeatedCapabilityIdNames(
    ViSession instrumentHandle, ViAttr attributeID, ViConstString repeatedCapabilityId,
    ViInt32 bufferSize, ViChar repeatedCapabilityIdName_s[]);

/* The write callback of the attributes whose values travel as "#H" hexadecimal numbers. */
struct KvAttrProperties;
ONDRIM_API ViStatus ondrim_hex_WriteCallback(ViSession instrumentHandle, ViConstString repCapName,
                                             struct KvAttrProperties *attr, void *value);

/* ---- Analyzer, display and RF channel settings (instance 1..16). */
ONDRIM_API ViStatus ondrim_ConfigureMeasurementDisplay(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 measurementDisplay);
ONDRIM_API ViStatus ondrim_ConfigureAnalyzerExternalAttenuation(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViReal64 externalAttenuation);
ONDRIM_API ViStatus ondrim_ConfigureAnalyzer(ViSession instrumentHandle, ViInt32 instance,
                                             ViReal64 expectedNominalPower, ViReal64 margin,
                                             ViReal64 centerFrequency);
ONDRIM_API ViStatus ondrim_ConfigureAnalyzerCombinedSignalPath(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViConstString master);
ONDRIM_API ViStatus ondrim_ConfigureRF(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 channelToMeasure, ViInt32 measurementMode);
ONDRIM_API ViStatus ondrim_ConfigureRFLowEnergyMeasurementMode(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt32 measurementMode);
/* ---- Input signal settings. ConfigureInputSignalBasicBurstSettings takes 3 lengths (0..339) and 3
 * off-slot counts (1..9), ConfigureInputSignalEDRBurstSettings 6 of each (0..1021, 1..9). */
ONDRIM_API ViStatus ondrim_ConfigureInputSignalDetectionMode(ViSession instrumentHandle,
                                                             ViInt32 instance,
                                                             ViInt32 detectionMode);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalAutoSynchronize(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViBoolean autoSynchronize);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalBurstType(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 burstType);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalDUTAddress(ViSession instrumentHandle,
                                                          ViInt32 instance,
                                                          ViInt32 lowerAddressPart,
                                                          ViInt32 upperAddressPart,
                                                          ViInt32 nonspecificAddressPart);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalBluetoothDeviceAddress(ViSession instrumentHandle,
                                                                      ViInt32 instance,
                                                                      ViInt32 bdAddress);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalPHYLE(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 phyLE);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLELRCodingScheme(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViInt32 codingScheme);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalTestPacketSynchWord(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViUInt32 synchWord);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalAccessAddressLE(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt64 accessAddress);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergySettings(ViSession instrumentHandle,
                                                                 ViInt32 instance,
                                                                 ViInt32 lowEnergyPattern,
                                                                 ViInt32 payloadLength);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyOffSlotsCount(ViSession instrumentHandle,
                                                                      ViInt32 instance,
                                                                      ViInt32 offSlotsCount);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyLRSettings(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViInt32 lowEnergyPattern,
                                                                   ViInt32 payloadLength);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergy2MSettings(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViInt32 lowEnergyPattern,
                                                                   ViInt32 payloadLength);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergy2MOffSlotsCount(ViSession instrumentHandle,
                                                                        ViInt32 instance,
                                                                        ViInt32 offSlotsCount);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergy2MPacketType(ViSession instrumentHandle,
                                                                     ViInt32 instance,
                                                                     ViInt32 packetType);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyCTESettings(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViInt32 cteSlotType,
                                                                    ViInt32 cteUnits);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalStableModulationIndex(
    ViSession instrumentHandle, ViInt32 instance, ViBoolean stableModulationIndex);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyDTM(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 patternLE1MPHY, ViInt32 patternLE2MPHY,
    ViInt32 patternLEPHY, ViInt32 payloadLengthLE1MPHY, ViInt32 payloadLengthLE2MPHY,
    ViInt32 payloadLengthLEPHY);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalExternalAttenuation(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViReal64 externalAttenuation);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalBasicBurstSettings(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 basicPacketType, ViInt32 basicRatePattern,
    const ViInt32 lengths[], const ViInt32 offSlotsCount[]);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalEDRBurstSettings(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViInt32 edrPacketType,
                                                                const ViInt32 lengths[],
                                                                const ViInt32 offSlotsCount[]);
ONDRIM_API ViStatus ondrim_ConfigureInputSignalLowEnergyCTEAntennaSettings(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 numberofAntennas,
    ViReal64 referenceAntenna1, ViReal64 referenceAntenna2, ViReal64 referenceAntenna3);
/* ---- Signal routing. Connector and converter parameters are indexes into the instrument's
 * connector tables; ondrim_QuerySignalRouting yields -1 for "NAV" and needs a controller buffer of
 * 256 bytes (longer names are cut). */
ONDRIM_API ViStatus ondrim_ConfigureAnalyzerStandAloneScenario(ViSession instrumentHandle,
                                                               ViInt32 instance,
                                                               ViInt32 rxConnector,
                                                               ViInt32 rfConverter);
ONDRIM_API ViStatus ondrim_QuerySignalRouting(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 *scenario, ViChar controller[],
                                              ViInt32 *rxConnector, ViInt32 *rfConverter);
ONDRIM_API ViStatus ondrim_ConfigureRXQualitySignalRoute(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 txConnector,
                                                         ViInt32 rfConverter);
ONDRIM_API ViStatus ondrim_ConfigureRXQualitySignalRouteUsage(ViSession instrumentHandle,
                                                              ViInt32 instance,
                                                              ViInt32 txConnectorBench,
                                                              ViInt32 arraySize,
                                                              const ViBoolean usage[]);
/* ---- The interface to the device under test. */
ONDRIM_API ViStatus ondrim_ConfigureDUTHWInterface(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 hwInterface);
ONDRIM_API ViStatus ondrim_ConfigureEUTCommunicationProtocol(ViSession instrumentHandle,
                                                             ViInt32 instance,
                                                             ViInt32 communicationProtocol);
ONDRIM_API ViStatus ondrim_ConfigureDUTRS232(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 virtualCOMPort, ViInt32 baudRate,
                                             ViInt32 stopBits, ViInt32 parity, ViInt32 protocol);
ONDRIM_API ViStatus ondrim_RefreshDUTDevices(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_ResetEUT(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_CleanEventLog(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_QueryEUTResult(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 *result);
ONDRIM_API ViStatus ondrim_QueryDUTCOMPortsCatalog(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViChar catalog[]);
/* ---- The event log: categories 0 INFO, 1 WARN, 2 ERR, 3 CONT, -1 another word. */
ONDRIM_API ViStatus ondrim_QueryEventLogAllEntries(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 arraySize, ViInt32 bufferSize,
                                                   ViChar timeStamp[], ViInt32 eventCategory[],
                                                   ViChar message[], ViInt32 *numberOfEntries);
ONDRIM_API ViStatus ondrim_QueryEventLogLastEntry(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 timestampBufferSize,
                                                  ViInt32 eventBufferSize, ViChar timeStamp[],
                                                  ViInt32 *category, ViChar event[]);
/* ---- Multi-evaluation measurement settings (instance 1..16). A parameter outside its range
 * fails, while range checking is on, with 0xBFFC000F (attribute values with 0xBFFC0010) and an
 * elaboration naming the parameter; the composed commands never send an index outside its
 * mnemonic table, whatever the range checking. */
/* Repetition 0 SING, 1 CONT; stop condition 0 NONE, 1 SLF. Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasStatistics(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 repetition,
                                                        ViInt32 stopCondition);
/* CONF:BLU:MEAS<i>:MEV:MOEX ON|OFF. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasParameters(ViSession instrumentHandle,
                                                        ViInt32 instance,
                                                        ViBoolean measureonException);
/* CONF:BLU:MEAS<i>:MEV:TOUT <timeout in s>. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasTimeout(ViSession instrumentHandle, ViInt32 instance,
                                                     ViReal64 timeout);
/* TRIG:BLU:MEAS<i>:MEV:THR <threshold -50..0 dB>, TRIG:BLU:MEAS<i>:MEV:TOUT <timeout in s>. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasTrigger(ViSession instrumentHandle, ViInt32 instance,
                                                     ViReal64 threshold, ViReal64 timeout);
/* The statistic count 1..1000 of one result: type 0 PVT, 1 modulation, 2 spectrum OBW, 3 ACP,
 * 4 gated ACP, 5 frequency range, 6 phase encoding (CONF:BLU:MEAS<i>:MEV:SCO:<result>).
 * Another type fails as parameter 3 "Type"; with range checking off it writes nothing.
 * Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasStatisticsCount(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 type,
                                                             ViInt32 statisticCount);
/* The ACP mode of packetType 0 basic rate, 1 EDR (mode 0 CH21, 1 CH79), 2 LE, 4 LE 2M
 * (mode 2 CH10, 3 CH40); packet type 3 and others fail as parameter 3 "Packet Type". */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasACPMode(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 packetType, ViInt32 mode);
/* The filter bandwidth (0 NARR, 1 WIDE) of packetType 0 basic rate, 1 EDR, 2 LE, 3 LE long
 * range, 4 LE 2M. */
ONDRIM_API ViStatus ondrim_ConfigureMultiEvalMeasurementFilterBandwidth(ViSession instrumentHandle,
                                                                        ViInt32 instance,
                                                                        ViInt32 packetType,
                                                                        ViInt32 filterBandwidth);
/* Shows or hides one view: CONF:BLU:MEAS<i>:MEV:RES:<view> ON|OFF, assignedView 0 DEVM, 1 PSC,
 * 2 PDIF, 3 MSC, 4 IQAB, 5 IQD, 6 IQER, 7 FDEV, 8 PVT, 9 SOBW, 10 SACP, 11 SGAC, 12 FRAN,
 * 13 PENC. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasAssignViews(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 assignedView,
                                                         ViBoolean status);
/* All views at once: CONF:BLU:MEAS<i>:MEV:RES followed by arraySize (1..14) switches in the
 * order of ondrim_ConfigureMEvalMeasAssignViews, each ON only for 1. Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasAssignViewsAll(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 arraySize,
                                                            ViBoolean assignViewsStatus[]);
/* CONF:BLU:MEAS<i>:MEV:FRAN:BRAT:MEAS <left>,<right>,<threshold>: channels 1..5, threshold
 * -80..30 dB. Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasFrequencyRange(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 leftChannel,
                                                            ViInt32 rightChannel,
                                                            ViReal64 threshold);
/* CONF:BLU:MEAS<i>:TRX:RES with the four switches ON|OFF in parameter order. Closing status
 * check. */
ONDRIM_API ViStatus ondrim_ConfigureTRXMeasurementResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViBoolean spotCheck,
                                                          ViBoolean power, ViBoolean modulation,
                                                          ViBoolean spectrumACP);
/* ---- List mode: up to 48 segments measured in one sweep (segment 1..48, parameter 3).
 * Mnemonics: burst type 0 BR, 1 EDR, 2 LE; physical layer 0 LE1M, 1 LE2M, 2 LELR; coding
 * 0 S8, 1 S2; packet type 0 DH1, 1 DH3, 2 DH5, 3 E21P, 4 E23P, 5 E25P, 6 E31P, 7 E33P, 8 E35P,
 * 9 RFPH, 10 ADV, 11 RFCTE; pattern 0 P11, 1 P44, 2 OTH, 3 ALT, 4 ALL1; filter 0 NARR, 1 WIDE. */
/* CONF:BLU:MEAS<i>:MEV:LIST ON|OFF. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListMode(ViSession instrumentHandle, ViInt32 instance,
                                                      ViBoolean listMode);
/* CONF:BLU:MEAS<i>:MEV:LIST:COUN <count 1..48>: the segments a sweep measures. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListCount(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 count);
/* One segment's attributes, one command each below CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>: BTYP,
 * ENP (-50..90 dBm), FILT, FREQ (1e8..6e9 Hz), MOEX, OSL (unused slots 1..9), PATT, PLEN
 * (0..1021), PTYP, RTR, SLEN (sequence length 1..1000). Parameters after the 8th are named
 * without a number in the elaboration. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasList(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 burstType,
    ViReal64 expectedNominalPower, ViInt32 filterBandwidth, ViReal64 frequency,
    ViBoolean measOnExcept, ViInt32 unusedSlots, ViInt32 pattern, ViInt32 payloadLength,
    ViInt32 packetType, ViBoolean retrigger, ViInt32 sequenceLength);
/* CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SET <burst>,<packet>,<pattern>,<payload 0..1021>,
 * <slots 1..9>,<segment length 0..1000>,ON|OFF,<level -50..90 dBm>,<frequency 1e8..6e9 Hz>,
 * <filter>,ON|OFF. Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentSetup(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 burstType,
    ViInt32 packetType, ViInt32 patternType, ViInt32 payloadLength, ViInt32 slots,
    ViInt32 segmentLength, ViBoolean measOnException, ViReal64 level, ViReal64 frequency,
    ViInt32 filter, ViBoolean retrigger);
/* CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SET:EXT <burst>,<phy>,<packet>,<coding>,<pattern>, then as
 * ondrim_ConfigureMEvalMeasListSegmentSetup; the packet type travels before the coding.
 * Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentExtendedSetup(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 burstType,
    ViInt32 physicalLayer, ViInt32 coding, ViInt32 packetType, ViInt32 patternType,
    ViInt32 payloadLength, ViInt32 slots, ViInt32 segmentLength, ViBoolean measOnException,
    ViReal64 level, ViReal64 frequency, ViInt32 filter, ViBoolean retrigger);
/* CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:RES with the five switches ON|OFF. Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 segment,
                                                         ViBoolean modulation, ViBoolean power,
                                                         ViBoolean obw, ViBoolean acp,
                                                         ViBoolean gatedACP);
/* The segment's result switches CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:RES:MSC|PSC|SACP|SGAC|SOBW. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentResults(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 segment,
                                                                ViBoolean msc, ViBoolean psc,
                                                                ViBoolean sacp, ViBoolean sgacp,
                                                                ViBoolean sobw);
/* CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SCO with five counts 1..1000. Closing status check. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListStatisticCount(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 segment,
                                                                ViInt32 modulation, ViInt32 power,
                                                                ViInt32 obw, ViInt32 acp,
                                                                ViInt32 gatedACP);
/* The segment's statistic counts (1..1000) CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:SCO:MSC|PSC|SACP|
 * SGAC|SOBW. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListSegmentStatisticCount(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViInt32 segment, ViInt32 msc,
                                                                       ViInt32 psc, ViInt32 sacp,
                                                                       ViInt32 sgacp, ViInt32 sobw);
/* The instance's connector mode (0 GLOB, 1 LIST: CONF:BLU:MEAS<i>:MEV:LIST:ZARNS:CMOD) and the
 * segment's connector (0 R11, 1 R12: ...:LIST:SEGM<s>:ZARNS:CONN). */
ONDRIM_API ViStatus ondrim_ConfigureMEvalMeasListZARNSConnector(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 segment,
                                                                ViInt32 connectorMode,
                                                                ViInt32 zarnsConnector);
/* The segment's CTE type (0 AOA, 1 AOD1, 2 AOD2) and units (2..30):
 * CONF:BLU:MEAS<i>:MEV:LIST:SEGM<s>:CTE:TYPE|UNIT. */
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
/* CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:DELT %f,ON|OFF
 * limit 100000..150000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasic99Percent(ViSession instrumentHandle,
                                                              ViInt32 instance, ViReal64 limit,
                                                              ViBoolean limitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:FACC %f,ON|OFF,ON|OFF,ON|OFF
 * limit 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicFrequencyAccuracy(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:<type> 4 x %f,8 x ON|OFF
 * limitType 1 "DAV", 2 "DMAX", 3 "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    ViReal64 frequencyDeviationLimits[], ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:FDR %f,%f,6 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicFrequencyDrift(ViSession instrumentHandle,
                                                                   ViInt32 instance,
                                                                   ViReal64 frequencyDriftLimit,
                                                                   ViReal64 maxDriftRateLimit,
                                                                   ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:MRAT %f,ON|OFF
 * modulationRatioLimit 0..2. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicModulationRatio(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViReal64 modulationRatioLimit,
                                                                    ViBoolean limitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF
 * nominalPowerLower -10..30; nominalPowerUpper -10..30; peakPower -10..30. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsBasicPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 nominalPowerLower,
    ViReal64 nominalPowerUpper, ViReal64 peakPower, ViBoolean nominalPowerLimitStatus[],
    ViBoolean peakPowerLimitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:BRAT:FDR:APAC 3 x %f,%f,12 x ON|OFF
 * frequencyDriftLimits 0..250000 each. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsPacketTypeBasicFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimits[],
    ViReal64 maxDriftRateLimit, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:EDR:<type>:DEVM %f,%f,%f,7 x ON|OFF (only 1 is ON)
 * modulation 0 "DQPS", 1 "DPSK" (in the header); rmsLimit 0..1; peakLimit 0..1; _999PercentLimit
 * 0..1. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRDifferentialEVM(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 modulation, ViReal64 rmsLimit,
    ViReal64 peakLimit, ViReal64 _999PercentLimit, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:EDR:PENC:SSEQ %ld,%ld,ON|OFF,ON|OFF
 * syncBitErrors 0..1000; trailerBitErrors 0..1000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRDifferentialPhaseEncoding(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 syncBitErrors, ViInt32 trailerBitErrors,
    ViBoolean trailerBitEnable, ViBoolean syncBitEnable);
/* CONF:BLU:MEAS<instance>:MEV:LIM:EDR:FST %f,%f,%f,9 x ON|OFF (only 1 is ON)
 * initialCFErrorLimit 0..250000; overallFrequencyErrorLimit 0..250000; maxFrequencyErrorLimit
 * 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRFrequencyStability(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 initialCFErrorLimit,
    ViReal64 overallFrequencyErrorLimit, ViReal64 maxFrequencyErrorLimit, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:EDR:PENC %.12G,ON|OFF
 * phaseEncoding 0..1. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRPhaseEncoding(ViSession instrumentHandle,
                                                                ViInt32 instance,
                                                                ViReal64 phaseEncoding,
                                                                ViBoolean enabled);
/* CONF:BLU:MEAS<instance>:MEV:LIM:EDR:PVT %f,%f,%f,%f,4 x ON|OFF,4 x ON|OFF
 * dpskGFSKLower -99.99..99.99; dpskGFSKUpper -99.99..99.99; guardPeriodLower -9.99..9.99;
 * guardPeriodUpper -9.99..9.99. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsEDRPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 dpskGFSKLower, ViReal64 dpskGFSKUpper,
    ViReal64 guardPeriodLower, ViReal64 guardPeriodUpper, ViBoolean dpskGFSKLimitStatus[],
    ViBoolean guardPeriodLimitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:SOBW %f,%f,%f,ON|OFF,ON|OFF
 * tresholdLimit -80..40; highPeakLimit 1000..2000000; lowPeakLimit 0.001..4000000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumOBW(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 tresholdLimit, ViReal64 highPeakLimit,
    ViReal64 lowPeakLimit, ViBoolean highPeakLimitStatus, ViBoolean lowPeakLimitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:SACP %f,%f,%lu,ON|OFF,ON|OFF
 * ptxLimit -80..-10; exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* CONF:BLU:MEAS<instance>:MEV:LIM:SGAC %f,%f,%lu,%f,%f,ON|OFF,ON|OFF,ON|OFF,ON|OFF
 * ptxLimit -80..-10; exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16; ptxN1Limit -80..0;
 * ptxP1Limit -80..0. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumGatedACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViReal64 ptxN1Limit, ViReal64 ptxP1Limit, ViBoolean ptxState,
    ViBoolean numberofExceptionsState, ViBoolean ptxN1LimitState, ViBoolean ptxP1LimitState);
/* CONF:BLU:MEAS<instance>:MEV:LIM:FRAN %.12G,%.12G,ON|OFF,ON|OFF
 * lowerLimit -5000000..0; upperLimit 0..5000000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumFrequencyRange(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 lowerLimit, ViReal64 upperLimit,
    ViBoolean lowerEnable, ViBoolean upperEnable);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FACC %.12G,3 x ON|OFF (only 1 is ON)
 * frequencyAccuracy 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsSpectrumFrequencyAccuracy(ViSession instrumentHandle,
                                                                         ViInt32 instance,
                                                                         ViReal64 frequencyAccuracy,
                                                                         ViBoolean enabled[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:DELT %f,ON|OFF
 * limit 150000..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy99Percent(ViSession instrumentHandle,
                                                                  ViInt32 instance, ViReal64 limit,
                                                                  ViBoolean limitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FOFF %f,ON|OFF,ON|OFF,ON|OFF
 * limit 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FDR %f,%f,%f,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:<type> 2 x %f,4 x ON|OFF
 * limitType 1 "DAV", 2 "DMAX", 3 "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    ViReal64 frequencyDeviationLimits[], ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:<type>:DF2S 2 x %f,4 x ON|OFF
 * limitType 1 "DAV", 2 "DMAX", 3 "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequency2Deviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    ViReal64 frequencyDeviationLimits[], ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:MRAT %f,ON|OFF
 * modulationRatioLimit 0..2. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyModulationRatio(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 modulationRatioLimit,
    ViBoolean limitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF
 * averagePowerLower -99.99..99.99; averagePowerUpper -99.99..99.99; peakAveragePower -99.99..99.99.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 averagePowerLower,
    ViReal64 averagePowerUpper, ViReal64 peakAveragePower, ViBoolean averagePowerLimitStatus[],
    ViBoolean peakAveragePowerLimitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:SACP %f,%f,%lu,ON|OFF,ON|OFF
 * ptxLimit -80..-10; exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergySpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:FACC %.12G,3 x ON|OFF (only 1 is ON)
 * any value. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyFrequencyAcc(ViSession instrumentHandle,
                                                                     ViInt32 instance,
                                                                     ViReal64 frequencyAcc,
                                                                     ViBoolean enabled[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:DELT %f,ON|OFF
 * limit 150000..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2M99Percent(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViReal64 limit,
                                                                    ViBoolean limitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:FOFF %f,ON|OFF,ON|OFF,ON|OFF
 * limit 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:FDR %.12G,%.12G,%.12G,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:<type> 2 x %f,4 x ON|OFF
 * limitType 1 "DAV", 2 "DMAX", 3 "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    ViReal64 frequencyDeviationLimits[], ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:<type>:DF2S 2 x %f,4 x ON|OFF
 * limitType 1 "DAV", 2 "DMAX", 3 "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequency2Deviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    ViReal64 frequencyDeviationLimits[], ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:MRAT %f,ON|OFF
 * modulationRatioLimit 0..2. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MModulationRatio(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 modulationRatioLimit,
    ViBoolean limitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF
 * averagePowerLower -99.99..99.99; averagePowerUpper -99.99..99.99; peakAveragePower -99.99..99.99.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 averagePowerLower,
    ViReal64 averagePowerUpper, ViReal64 peakAveragePower, ViBoolean averagePowerLimitStatus[],
    ViBoolean peakAveragePowerLimitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:SACP %f,%f,%lu,ON|OFF,ON|OFF
 * ptxLimit -80..-10; exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MSpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LE2M:FACC %.12G,3 x ON|OFF (only 1 is ON)
 * any value. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergy2MFrequencyAcc(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViReal64 frequencyAcc,
                                                                       ViBoolean enabled[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:DELT %f,ON|OFF
 * limit 150000..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLR99Percent(ViSession instrumentHandle,
                                                                    ViInt32 instance,
                                                                    ViReal64 limit,
                                                                    ViBoolean limitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:FOFF %f,ON|OFF,ON|OFF,ON|OFF
 * limit 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:FDR %.12G,%.12G,%.12G,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:<type> 2 x %f,4 x ON|OFF
 * limitType 1 "DAV", 2 "DMAX", 3 "DMIN" (in the header); frequencyDeviationLimits 0..500000 each.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType,
    ViReal64 frequencyDeviationLimits[], ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:PVT %f,%f,%f,4 x ON|OFF,4 x ON|OFF
 * averagePowerLower -99.99..99.99; averagePowerUpper -99.99..99.99; peakAveragePower -99.99..99.99.
 */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRPowerVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 averagePowerLower,
    ViReal64 averagePowerUpper, ViReal64 peakAveragePower, ViBoolean averagePowerLimitStatus[],
    ViBoolean peakAveragePowerLimitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:SACP %f,%f,%lu,ON|OFF,ON|OFF
 * ptxLimit -80..-10; exceptionsPTxLimit -80..-10; numberofExceptionsLimit 0..16. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRSpectrumACP(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 ptxLimit, ViReal64 exceptionsPTxLimit,
    ViUInt32 numberofExceptionsLimit, ViBoolean ptxEnable, ViBoolean numberofExceptionsEnable);
/* CONF:BLU:MEAS<instance>:MEV:LIM:LEN:LRAN:FACC %.12G,3 x ON|OFF (only 1 is ON)
 * any value. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyLRFrequencyAcc(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViReal64 frequencyAcc,
                                                                       ViBoolean enabled[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE1M:FOFF %f,ON|OFF,ON|OFF,ON|OFF
 * limit 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE1M:FDR %f,%f,%f,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..250000; maxDriftRateLimit 0..250000; initialFrequencyDrift 0..250000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTEFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE1M:PDEV %f,%f,ON|OFF,ON|OFF
 * refdevLimit 0.01..1; txdevLimit 0.01..1. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTEPowerDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 refdevLimit, ViReal64 txdevLimit,
    ViBoolean refdevEnable, ViBoolean txdevEnable);
/* CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE2M:FOFF %f,ON|OFF,ON|OFF,ON|OFF
 * limit 0..500000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyOffset(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 limit, ViBoolean currentLimitStatus,
    ViBoolean averageLimitStatus, ViBoolean maximumLimitStatus);
/* CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE2M:FDR %f,%f,%f,9 x ON|OFF (only 1 is ON)
 * frequencyDriftLimit 0..500000; maxDriftRateLimit 0..500000; initialFrequencyDrift 0..500000. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTE2MFrequencyDrift(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 frequencyDriftLimit,
    ViReal64 maxDriftRateLimit, ViReal64 initialFrequencyDrift, ViBoolean limitStatus[]);
/* CONF:BLU:MEAS<instance>:MEV:LIM:CTE:LEN:LE2M:PDEV %f,%f,ON|OFF,ON|OFF
 * refdevLimit 0.01..1; txdevLimit 0.01..1. */
ONDRIM_API ViStatus ondrim_ConfigureMEvalLimitsLowEnergyCTE2MPowerDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViReal64 refdevLimit, ViReal64 txdevLimit,
    ViBoolean refdevEnable, ViBoolean txdevEnable);
/* ---- Measurement control: start, abort and stop. */
ONDRIM_API ViStatus ondrim_MEvalMeasInit(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_MEvalMeasAbort(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_MEvalMeasStop(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_TRXMeasInit(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_TRXMeasAbort(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_TRXMeasStop(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_RXQualityMeasInit(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_RXQualityMeasAbort(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_RXQualityMeasStop(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_PERMeasInit(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_PERMeasAbort(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_PERMeasStop(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_PERMeasSearchInit(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_PERMeasSearchAbort(ViSession instrumentHandle, ViInt32 instance);
ONDRIM_API ViStatus ondrim_PERMeasSearchStop(ViSession instrumentHandle, ViInt32 instance);
/* ---- Measurement states: main 0 OFF, 1 RDY, 2 RUN; sync 0 PEND, 1 ADJ, 2 INV; resources 0 QUE, 1
 * ACT, 2 INV. */
ONDRIM_API ViStatus ondrim_QueryMEvalMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 *mainState, ViInt32 *syncState,
                                                       ViInt32 *resourcesState);
ONDRIM_API ViStatus ondrim_QueryPERMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 *mainState, ViInt32 *syncState,
                                                     ViInt32 *resourcesState);
ONDRIM_API ViStatus ondrim_QueryPERSearchMeasurementStatus(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 *mainState,
                                                           ViInt32 *syncState,
                                                           ViInt32 *resourcesState);
ONDRIM_API ViStatus ondrim_QueryTRXMeasurementStatus(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 *mainState, ViInt32 *syncState,
                                                     ViInt32 *resourcesState);
ONDRIM_API ViStatus ondrim_FetchRXQualityStateList(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 *mainState, ViInt32 *syncState,
                                                   ViInt32 *resourceState);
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
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViReal64 results[],
                                                         ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasBasicRateLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateStandardDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateStandardDeviation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasBasicRateStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyCTEResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyCTEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyCTELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyCTEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MCTEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MCTEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MCTELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MCTEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MCTEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRStandardDeviation(ViSession instrumentHandle,
                                                             ViInt32 instance, ViInt32 arraySize,
                                                             ViInt32 *reliability,
                                                             ViReal64 results[],
                                                             ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyCodedStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRStandardDeviation(ViSession instrumentHandle,
                                                              ViInt32 instance, ViInt32 arraySize,
                                                              ViInt32 *reliability,
                                                              ViReal64 results[],
                                                              ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyCodedStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyCodedStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyResults(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViReal64 results[],
                                                         ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergy2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergy2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergy2MStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyLRResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyLRResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyLRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyLRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyLRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasLowEnergyStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasLowEnergyStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasLowEnergyStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeResults(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLEResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLE2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLE2MStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLE2MStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLELRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLELRStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLELRStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasNormalModeLEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasNormalModeLEStandardDeviationResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasNormalModeLEStandardDeviationLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 arraySize,
                                                         ViInt32 *reliability, ViReal64 results[],
                                                         ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 arraySize,
                                                          ViInt32 *reliability, ViReal64 results[],
                                                          ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRPhaseEncoding(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 arraySize,
                                                          ViInt32 *reliability, ViInt32 results[],
                                                          ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasEDRPhaseEncodingCombinedSignal(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasEDRPhaseEncodingCombinedSignal(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasEDRPhaseEncodingCombinedSignal(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ---- Power-versus-time results of the multi-evaluation measurement ---- */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTBasicRateResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTBasicRateResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTBasicRateLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 resultType, ViInt32 arraySize,
                                                      ViInt32 *reliability, ViReal64 results[],
                                                      ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTEDRResults(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 resultType, ViInt32 arraySize,
                                                       ViInt32 *reliability, ViReal64 results[],
                                                       ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTEDRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergyResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViInt32 results[],
                                                            ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergyResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPVTLowEnergyLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
/* ---- Spectrum results of the multi-evaluation measurement: ACP, gated ACP, OBW and frequency
 * range ---- */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 *outofTolerance, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergy2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergyLRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPLowEnergyLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *outofTolerance, ViReal64 *nominalPower, ViInt32 *numberofExceptions,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *outofTolerance, ViReal64 *nominalPower, ViInt32 *numberofExceptions,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 *outofTolerance, ViInt32 *nominalPower, ViInt32 *numberofExceptions, ViInt32 results[],
    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLE2MResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLE2MLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLELRResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLELRLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPNormalModeLEResults(ViSession instrumentHandle,
                                                                       ViInt32 instance,
                                                                       ViInt32 *reliability,
                                                                       ViReal64 *nominalPower,
                                                                       ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPNormalModeLEResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumACPNormalModeLELimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 *reliability, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 *outofTolerance, ViReal64 *nominalPower,
    ViInt32 *numberofExceptions, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumGatedACPLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 *outofTolerance, ViInt32 *nominalPower,
    ViInt32 *numberofExceptions, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumOBWResults(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 resultType,
                                                           ViInt32 arraySize, ViInt32 *reliability,
                                                           ViReal64 results[],
                                                           ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumOBWResults(ViSession instrumentHandle,
                                                            ViInt32 instance, ViInt32 resultType,
                                                            ViInt32 arraySize, ViInt32 *reliability,
                                                            ViReal64 results[],
                                                            ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasSpectrumOBWLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateFrequencyRange(ViSession instrumentHandle,
                                                                ViInt32 instance, ViInt32 arraySize,
                                                                ViInt32 *reliability,
                                                                ViInt32 results[],
                                                                ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateFrequencyRange(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasBasicRateFrequencyRange(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViInt32 results[], ViInt32 *returnedValues);
/* ---- Precise forms of the integer results. The instrument sends fractional values (dBm, Hz)
 * that the functions above return truncated to ViInt32 (-0.43 dBm reads as 0); these siblings
 * send the same query and return every value as the ViReal64 it was sent as. */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergy2MResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergy2MResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyLRResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyLRResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPLowEnergyResultsReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 *nominalPower, ViInt32 *numberOfExceptions, ViReal64 results[],
    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateFrequencyRangeReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateFrequencyRangeReal64(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
/* ---- Trace results of the multi-evaluation measurement ---- */
ONDRIM_API ViStatus ondrim_ReadMEvalMeasIQConstellationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 iqConstellation, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasIQConstellationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 iqConstellation, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasDEVMTrace(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasDEVMTrace(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasFrequencyDeviationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasFrequencyDeviationTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasBasicRateTraceFrequencyRangeAverage(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasBasicRateTraceFrequencyRangeAverage(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPDEVTrace(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPDEVTrace(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 resultType, ViInt32 arraySize,
                                                   ViInt32 *reliability, ViReal64 results[],
                                                   ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_QueryMEvalMeasPDEVTraceLimitCheckResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViInt32 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPhaseDifferentialTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPhaseDifferentialTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasPVTTrace(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 resultType, ViInt32 arraySize,
                                                 ViInt32 *reliability, ViReal64 results[],
                                                 ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasPVTTrace(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 resultType, ViInt32 arraySize,
                                                  ViInt32 *reliability, ViReal64 results[],
                                                  ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumACPTrace(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 resultType,
                                                         ViInt32 arraySize, ViInt32 *reliability,
                                                         ViReal64 results[],
                                                         ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumACPTrace(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 resultType,
                                                          ViInt32 arraySize, ViInt32 *reliability,
                                                          ViReal64 results[],
                                                          ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumGatedACPTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumGatedACPTrace(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 resultType, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumOBWTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues, ViInt32 resultType);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumOBWTraceResults(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize, ViInt32 *reliability,
    ViReal64 results[], ViInt32 *returnedValues, ViInt32 resultType);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSpectrumOBWTrace(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 arraySize,
                                                         ViInt32 *reliability, ViReal64 results[],
                                                         ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSpectrumOBWTrace(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 arraySize,
                                                          ViInt32 *reliability, ViReal64 results[],
                                                          ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_ReadMEvalMeasSPowerTrace(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 resultType, ViInt32 arraySize,
                                                    ViInt32 *reliability, ViReal64 results[],
                                                    ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasSPowerTrace(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 resultType, ViInt32 arraySize,
                                                     ViInt32 *reliability, ViReal64 results[],
                                                     ViInt32 *returnedValues);
/* ---- List-mode segment results of the multi-evaluation measurement ---- */
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentExtremeModulationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentExtremeModulation(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationAverageExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationMaximumExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentModulationStandardDeviationExtended(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentPowVsTime(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 resultType,
    ViInt32 arraySize, ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);
ONDRIM_API ViStatus ondrim_FetchMEvalMeasListSegmentSpectrumOBW(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 segment, ViInt32 arraySize,
    ViInt32 *reliability, ViReal64 results[], ViInt32 *returnedValues);

#ifdef __cplusplus
}
#endif

#endif /* ONDRIM_H */
