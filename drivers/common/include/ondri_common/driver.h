// The utility functions that both drivers export, written once and parameterised by a
// small description of each driver. A driver's exported function is a one-line call of the
// body here with its own description.
#pragma once

#include "kvcore/kvcore.h"

namespace ondri {

// What the default set-up writes into the inherent identity attributes.
struct DriverIdentity {
    const char *description;
    const char *prefix; // upper case, as shown in the driver revision
    const char *locator;
    const char *vendor;
    ViInt32 classSpecMajorVersion;
    ViInt32 classSpecMinorVersion;
    const char *supportedModels;
    const char *groupCapabilities;
    const char *functionCapabilities;
    ViInt32 majorVersion;
    ViInt32 minorVersion;
    ViInt32 minorMinorVersion;
    ViInt32 classMajorVersion;
    ViInt32 classMinorVersion;
};

// One entry of a reliability-indicator table; the table ends with an entry whose text is
// null.
struct ReliabilityEntry {
    ViInt32 code;
    const char *text;
};

// The status codes with their texts (driver_status.def), and the reliability-indicator texts
// (37 codes from 0 "OK" to 104 "Not Functional"), both the same in both drivers.
extern const KvStatusTableEntry kDriverStatusTable[];
extern const ReliabilityEntry kReliabilityTable[];

// Attribute ids of the driver's own utility attributes.
struct UtilityAttributes {
    ViAttr systemVersion;
    ViAttr systemAllErrors;
    ViAttr systemPreset;
};

struct Driver {
    const KvDriverDescriptor *descriptor;
    const KvStatusTableEntry *statusTable = kDriverStatusTable; // ends with a null text
    const DriverIdentity *identity;
    const ReliabilityEntry *reliabilityTable = kReliabilityTable;
    ViStatus reliabilityError; // returned for a known code other than 0
    UtilityAttributes attributes;
    // The driver's exported error_message: the describing function of GetError.
    KvDescribeStatusPtr errorMessage;
};

// Size of the caller buffers whose size the interface fixes.
inline constexpr ViInt32 kMessageBufferSize = 256;
inline constexpr ViInt32 kErrorQueueMessageSize = 1024;
inline constexpr ViInt32 kSelfTestMessageSize = 48;

// Initialisation and close.
ViStatus init(const Driver &driver, ViConstRsrc resourceName, ViBoolean idQuery,
              ViBoolean resetDevice, ViSession *instrumentHandle);
ViStatus initWithOptions(const Driver &driver, ViConstRsrc resourceName, ViBoolean idQuery,
                         ViBoolean resetDevice, ViConstString optionString,
                         ViSession *instrumentHandle);
ViStatus close(ViSession instrumentHandle);

// The default set-up, reset and self-test.
ViStatus defaultSetup(ViSession io, const DriverIdentity &identity);
ViStatus reset(const Driver &driver, ViSession instrumentHandle);
ViStatus selfTest(ViSession instrumentHandle, ViInt16 *selfTestResult, ViChar selfTestMessage[]);
ViStatus selfTestResults(ViSession instrumentHandle, ViInt32 bufferSize, ViChar results[]);

// Revision, error queue and status texts.
ViStatus revisionQuery(ViSession instrumentHandle, ViChar instrumentDriverRevision[],
                       ViChar firmwareRevision[]);
ViStatus systemVersion(const Driver &driver, ViSession instrumentHandle, ViInt32 length,
                       ViChar systemVersion[]);
ViStatus errorQuery(ViSession instrumentHandle, ViInt32 *errorCode, ViChar errorMessage[]);
ViStatus errorList(const Driver &driver, ViSession instrumentHandle, ViInt32 bufferSize,
                   ViChar errors[]);
ViStatus errorMessage(const Driver &driver, ViSession instrumentHandle, ViStatus errorCode,
                      ViChar errorMessage[]);
ViStatus reliabilityIndicator(const Driver &driver, ViSession instrumentHandle,
                              ViInt32 reliabilityCode, ViChar reliabilityMessage[]);
ViStatus getError(const Driver &driver, ViSession instrumentHandle, ViStatus *code,
                  ViInt32 bufferSize, ViChar description[]);
ViStatus clearError(ViSession instrumentHandle);

// Instrument-level commands.
ViStatus preset(const Driver &driver, ViSession instrumentHandle);
ViStatus clearStatus(ViSession instrumentHandle);
ViStatus idQueryResponse(ViSession instrumentHandle, ViChar idQueryResponse[]);
ViStatus processAllPreviousCommands(ViSession instrumentHandle);
ViStatus queryOpc(ViSession instrumentHandle, ViInt32 *opc);

// Session settings and flag setters.
ViStatus setVisaTimeout(ViSession instrumentHandle, ViUInt32 visaTimeout);
ViStatus getVisaTimeout(ViSession instrumentHandle, ViUInt32 *visaTimeout);
ViStatus setOpcTimeout(ViSession instrumentHandle, ViUInt32 opcTimeout);
ViStatus getOpcTimeout(ViSession instrumentHandle, ViUInt32 *timeout);
ViStatus setCheckOption(ViSession instrumentHandle, ViBoolean optionChecking);
ViStatus configureErrorChecking(ViSession instrumentHandle, ViBoolean optionChecking,
                                ViBoolean rangeChecking, ViBoolean statusChecking);
ViStatus configureAutoSystemErrQuery(ViSession instrumentHandle, ViBoolean autoSystErrQuery);
ViStatus configureMultiThreadLocking(ViSession instrumentHandle, ViBoolean multiThreadLocking);

// Raw instrument I/O.
ViStatus writeInstrData(ViSession instrumentHandle, ViConstString writeBuffer);
ViStatus writeCommandWithOpcSync(ViSession instrumentHandle, ViConstString writeBuffer,
                                 ViUInt32 timeout);
ViStatus queryWithOpcSync(ViSession instrumentHandle, ViConstString writeBuffer, ViUInt32 timeout,
                          ViInt32 bufferSize, ViChar readBuffer[], ViUInt32 *numBytesRead);
ViStatus queryViBoolean(ViSession instrumentHandle, ViConstString command, ViBoolean *value);
ViStatus queryViInt32(ViSession instrumentHandle, ViConstString command, ViInt32 *value);
ViStatus queryViReal64(ViSession instrumentHandle, ViConstString command, ViReal64 *value);
ViStatus queryViString(ViSession instrumentHandle, ViConstString command, ViInt32 bufferSize,
                       ViChar value[]);
ViStatus writeFromFileToInstrument(ViSession instrumentHandle, ViConstString source,
                                   ViConstString destination);
ViStatus readToFileFromInstrument(ViSession instrumentHandle, ViConstString source,
                                  ViConstString destination);

// Generic attribute access: the engine's status unchanged, no elaboration of its own.
ViStatus setAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViInt32 attributeValue);
ViStatus setAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViInt64 attributeValue);
ViStatus setAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViReal64 attributeValue);
ViStatus setAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViConstString attributeValue);
ViStatus setAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViBoolean attributeValue);
ViStatus getAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViInt32 *attributeValue);
ViStatus getAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViInt64 *attributeValue);
ViStatus getAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViReal64 *attributeValue);
ViStatus getAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViInt32 bufferSize, ViChar attributeValue[]);
ViStatus getAttribute(ViSession instrumentHandle, ViConstString repeatedCapabilityName,
                      ViAttr attributeID, ViBoolean *attributeValue);
ViStatus getAttributeRepCapName(ViSession instrumentHandle, ViAttr attributeID,
                                ViConstString repcapNameID, ViInt32 index, ViInt32 bufferSize,
                                ViChar repcapname[]);
ViStatus getAttributeRepeatedCapabilityIds(ViSession instrumentHandle, ViAttr attributeID,
                                           ViInt32 bufferSize, ViChar repeatedCapabilityId_s[]);
ViStatus getAttributeRepeatedCapabilityIdNames(ViSession instrumentHandle, ViAttr attributeID,
                                               ViConstString repeatedCapabilityId,
                                               ViInt32 bufferSize,
                                               ViChar repeatedCapabilityIdName_s[]);

// The write callback of attributes whose values travel as "#H" hexadecimal numbers;
// `callbackName` names the driver's exported callback in its type error.
ViStatus hexWrite(ViSession io, ViConstString repCapName, KvAttrProperties *attr, void *value,
                  const char *callbackName);

} // namespace ondri
