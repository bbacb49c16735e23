// EUT information and capabilities: what the EUT reported about itself once a connection
// exists (name, versions, company, address and class, paging, power-saving, SCO, eSCO and
// ACL support, power control, LE signaling information, USB descriptors) and the parameters
// of an active audio link. The sense queries are split into their outputs by the field lists
// of sense_reply.h over the small word tables below.
#include <algorithm>
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"
#include "ondris.h"
#include "reply_arrays.h"
#include "sense_reply.h"
#include "settings.h"

using ondri::ExportFrame;
using ondris::sense::Field;
using ondris::sense::kIncorrectResponse;
using ondris::sense::kInstrumentState;

namespace {

// clang-format off
constexpr ViConstString kPageScanModes[] = {"0X00", "0X01", "0X02", "0X03", nullptr};
// Like the other word tables here, it ends with nullptr, so a new word belongs before that entry.
constexpr ViConstString kPageScanPeriodModes[] = {"P0", "P1", "P2", nullptr};
constexpr ViConstString kPageScanRepetitionModes[] = {"R0", "R1", "R2", nullptr};
// Shared by the query for all modulations and the one for a single modulation, so both report a
// power change with the same numbers.
constexpr ViConstString kPowerChanges[] = {"NNE", "UP", "DOWN", "MAX", nullptr};
constexpr ViConstString kPowerLimits[] = {"NOTS", "CHAN", "MAX", "MIN", "NNM", nullptr};
// Used in the opposite direction from the other tables: the caller's number selects the word that
// goes into a command. 0 is DPSK, 1 DQPS and 2 GFSK, which is not the order of the outputs of
// ondris_QueryEUTPowerControlStates. The upper limit 2 in ondris_QueryEUTPowerControlState has to
// follow any change in length.
constexpr ViConstString kModulations[] = {"DPSK", "DQPS", "GFSK", nullptr};
constexpr ViConstString kAddressTypes[] = {"PUBL", "RAND", "PID", "RSID", nullptr};
constexpr ViConstString kSpeechCodecs[] = {"CVSD", "MSBC", "ALAW", "ULAW", nullptr};
constexpr ViConstString kLinkTypes[] = {"SCO", "ESCO", nullptr};
constexpr ViConstString kPacketTypes[] = {"HV1", "HV2", "HV3", "EV3", "EV4", "EV5", "2EV3", "3EV3", "2EV5", "3EV5", nullptr};
// clang-format on

constexpr ViInt32 kReplySize = 4096;
// Ten seconds, used only for the LE capabilities query.
constexpr ViInt32 kLeCapabilitiesTimeout = 10000; // ms
// The smallest ViInt32, -2147483648. It is written as an unsigned bit pattern and cast, since
// 2147483648 itself does not fit a 32-bit signed literal.
constexpr ViInt32 kIntegerNotANumber = static_cast<ViInt32>(0x80000000u);

// The integer settings of an LE connection: up to four slots, preset to the integer
// not-a-number value; in simulation the slots stay as they are.
ViStatus connectionSettings(ViSession io, ViInt32 instance, std::initializer_list<ViInt32 *> out) {
    // Shared body of the two normal mode queries, which differ only in how many of the values they
    // hand out.
    ExportFrame frame(io);
    frame.instanceNumber(instance);
    // The outputs start at the third parameter in both callers, after session and instance, so
    // counting up from 3 gives each pointer its position in the exported signature.
    ViInt32 position = 3;
    for (ViInt32 *value : out) frame.notNull(position++, "Value", value);
    // Leaves before the query and before the copy loop, so with one null pointer none of the
    // outputs is written and the loop below can dereference them all.
    if (frame.failed()) return frame.result();
    // Four integers are queried whatever the caller wants; the callers take two or three and the
    // rest is dropped. A list of more than four pointers would make the copy loop read past this
    // array.
    ViInt32 slots[4] = {kIntegerNotANumber, kIntegerNotANumber, kIntegerNotANumber,
                        kIntegerNotANumber};
    if (!KvCore_Simulating(io))
        ondris::queryIntegers(
            frame, ondri::compose("SENS:BLU:SIGN{instance}:EUT:CSET:LES?", {instance}), 4, slots);
    // An initializer_list has no index operator, so the loop goes through a pointer to its first
    // element. The list was built in the caller's call expression and lives until this function
    // returns.
    ViInt32 *const *target = out.begin();
    // Runs without asking about the query's outcome, so each output is assigned even when the
    // query was skipped or failed. In simulation the caller therefore receives -2147483648 in
    // every output.
    for (size_t i = 0; i < out.size(); ++i) *target[i] = slots[i];
    return frame.result();
}

} // namespace

#include "setting_exports.inc"

// clang-format off
ONDRIS_TEXT_READING(ondris_QueryEUTServiceClass, "Service Class", ONDRIS_ATTR_QUERY_EUT_CAPABILITY_SERVICE_CLASS, nullptr)
// clang-format on

ViStatus ondris_QueryEUTPowerControl(ViSession instrumentHandle, ViInt32 instance,
                                     ViInt32 *powerControl, ViInt32 *enhancedPowerControl) {
    // Both values are attribute reads, so no reply is split here; compare the sense queries below,
    // which fill several outputs from one answer.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(3, "Power Control", ONDRIS_ATTR_QUERY_EUT_CAPABILITY_POWER_CONTROL, powerControl)
        .get(4, "Enhanced Power Control", ONDRIS_ATTR_QUERY_EUT_CAPABILITY_ENHANCED_POWER_CONTROL,
             enhancedPowerControl)
        .result();
}

// One bufferSize serves all eight texts, so every buffer must have at least that many characters.
// It is parameter 3 itself, which is why the texts are numbered from 4 to 11.
ViStatus ondris_QueryUSBInformation(ViSession instrumentHandle, ViInt32 instance,
                                    ViInt32 bufferSize, ViChar deviceClass[],
                                    ViChar supportedProtocol[], ViChar deviceSubclass[],
                                    ViChar productID[], ViChar vendorID[], ViChar manufacturer[],
                                    ViChar productName[], ViChar serial[]) {
    const ViInt32 size = bufferSize;
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(4, "Device Class", ONDRIS_ATTR_QUERY_USB_INFO_DEVICE_CLASS, size, deviceClass)
        .get(5, "Supported Protocol", ONDRIS_ATTR_QUERY_USB_INFO_SUPPORTED_PROTOCOL, size,
             supportedProtocol)
        .get(6, "Device Subclass", ONDRIS_ATTR_QUERY_USB_INFO_DEVICE_SUBCLASS, size, deviceSubclass)
        .get(7, "Product ID", ONDRIS_ATTR_QUERY_USB_INFO_PRODUCT_ID, size, productID)
        .get(8, "Vendor ID", ONDRIS_ATTR_QUERY_USB_INFO_VENDOR_ID, size, vendorID)
        .get(9, "Manufacturer", ONDRIS_ATTR_QUERY_USB_INFO_MANUFACTURER, size, manufacturer)
        .get(10, "Product Name", ONDRIS_ATTR_QUERY_USB_INFO_PRODUCT_NAME, size, productName)
        .get(11, "Serial", ONDRIS_ATTR_QUERY_USB_INFO_SERIAL, size, serial)
        .result();
}

// One query fills all seven outputs. The order of the field list is the order of the values in the
// reply, so fields cannot be rearranged for readability. Only the first is a plain integer; the
// other six go through Field::support.
ViStatus ondris_QueryEUTACLCapabilities(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 *flowControlLag, ViInt32 *threeSlotPackets,
                                        ViInt32 *fiveSlotPackets, ViInt32 *threeSlotEDRACLPackets,
                                        ViInt32 *fiveSlotEDRACLPackets, ViInt32 *edrACL2Mbps,
                                        ViInt32 *edrACL3Mbps) {
    return ondris::sense::read(instrumentHandle, instance, "SENS:BLU:SIGN{instance}:EUT:CAP:ACL?",
                               kInstrumentState,
                               {Field::integer(3, "Flow Control Lag", flowControlLag),
                                Field::support(4, "3 Slot Packets", threeSlotPackets),
                                Field::support(5, "5 Slot Packets", fiveSlotPackets),
                                Field::support(6, "3 Slot EDR ACL Packets", threeSlotEDRACLPackets),
                                Field::support(7, "5 Slot EDR ACL Packets", fiveSlotEDRACLPackets),
                                Field::support(8, "EDR ACL 2 Mbps", edrACL2Mbps),
                                Field::support(9, "EDR ACL 3 Mbps", edrACL3Mbps)});
}

// Eight support values come from one reply, matched by position: the third value of the reply
// lands in transparentData. Adding or removing a field shifts all that follow.
ViStatus ondris_QueryEUTSCOCapabilities(ViSession instrumentHandle, ViInt32 instance, ViInt32 *cqdd,
                                        ViInt32 *link, ViInt32 *transparentData,
                                        ViInt32 *hv2Packets, ViInt32 *hv3Packets, ViInt32 *uLawLog,
                                        ViInt32 *aLawLog, ViInt32 *cvsd) {
    return ondris::sense::read(
        instrumentHandle, instance, "SENS:BLU:SIGN{instance}:EUT:CAP:SCO?", kInstrumentState,
        {Field::support(3, "CQDD", cqdd), Field::support(4, "Link", link),
         Field::support(5, "Transparent Data", transparentData),
         Field::support(6, "HV2 Packets", hv2Packets), Field::support(7, "HV3 Packets", hv3Packets),
         Field::support(8, "u-Law Log", uLawLog), Field::support(9, "A-Law Log", aLawLog),
         Field::support(10, "CVSD", cvsd)});
}

// Same scheme as the ACL and SCO queries, with three support values: hold, sniff and park, in the
// order of the reply.
ViStatus ondris_QueryEUTPowerSavingModes(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 *holdMode, ViInt32 *sniffMode, ViInt32 *parkMode) {
    return ondris::sense::read(
        instrumentHandle, instance, "SENS:BLU:SIGN{instance}:EUT:CAP:PSAV?", kInstrumentState,
        {Field::support(3, "Hold Mode", holdMode), Field::support(4, "Sniff Mode", sniffMode),
         Field::support(5, "Park Mode", parkMode)});
}

// Nine outputs come from two sources: the first eight from a single sense query, encryption from
// an attribute read afterwards.
ViStatus ondris_QueryEUTPagingInformation(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 *pageScanMode, ViInt32 *pageScanPeriodMode,
                                          ViInt32 *pageScanRepetitionMode, ViInt32 *pagingScheme,
                                          ViInt32 *slotOffset, ViInt32 *timingAccuracy,
                                          ViInt32 *switching, ViInt32 *rssi, ViInt32 *encryption) {
    const Field fields[] = {
        Field::word(3, "Page Scan Mode", kPageScanModes, pageScanMode),
        Field::word(4, "Page Scan Period Mode", kPageScanPeriodModes, pageScanPeriodMode),
        Field::word(5, "Page Scan Repetition Mode", kPageScanRepetitionModes,
                    pageScanRepetitionMode),
        Field::support(6, "Paging Scheme", pagingScheme),
        Field::support(7, "Slot Offset", slotOffset),
        Field::support(8, "Timing Accuracy", timingAccuracy),
        Field::support(9, "Switching", switching),
        Field::support(10, "RSSI", rssi)};
    ExportFrame frame(instrumentHandle);
    // The encryption pointer is not part of the field list, so it is checked here, ahead of the
    // query, although it is filled last. Without this a null pointer would come to light only
    // after the other outputs had been dealt with.
    frame.instance(instance).notNull(11, "encryption", encryption);
    // The frame returned by readInto continues the chain, so the query and the attribute read end
    // in one common result.
    return ondris::sense::readInto(
               frame, ondri::compose("SENS:BLU:SIGN{instance}:EUT:CAP:CONN?", {instance}),
               kIncorrectResponse, fields)
        .get(11, "encryption", ONDRIS_ATTR_QUERY_EUT_CAPABILITY_ENCRYPTION, encryption)
        .result();
}

// The reply alternates between a change and a limit for GFSK, DQPSK and DPSK in turn, so the two
// word tables alternate too. A change word read against kPowerLimits would mostly find no match:
// only MAX occurs in both.
ViStatus ondris_QueryEUTPowerControlStates(ViSession instrumentHandle, ViInt32 instance,
                                           ViInt32 *changeGFSK, ViInt32 *minMaxGFSK,
                                           ViInt32 *changeDQPSK, ViInt32 *minMaxDQPSK,
                                           ViInt32 *changeDPSK, ViInt32 *minMaxDPSK) {
    return ondris::sense::read(instrumentHandle, instance, "SENS:BLU:SIGN{instance}:EUT:PCON:STAT?",
                               kInstrumentState,
                               {Field::word(3, "Change GFSK", kPowerChanges, changeGFSK),
                                Field::word(4, "Min Max GFSK", kPowerLimits, minMaxGFSK),
                                Field::word(5, "Change DQPSK", kPowerChanges, changeDQPSK),
                                Field::word(6, "Min Max DQPSK", kPowerLimits, minMaxDQPSK),
                                Field::word(7, "Change DPSK", kPowerChanges, changeDPSK),
                                Field::word(8, "Min Max DPSK", kPowerLimits, minMaxDPSK)});
}

ViStatus ondris_QueryEUTPowerControlState(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 type, ViInt32 *change, ViInt32 *minMax) {
    // The modulation type occupies position 3, so the two outputs are numbered 4 and 5.
    const Field fields[] = {Field::word(4, "Change", kPowerChanges, change),
                            Field::word(5, "Min Max", kPowerLimits, minMax)};
    ExportFrame frame(instrumentHandle);
    // Accepts 0 to 2, the indexes of the three words in kModulations; index 3 would be the closing
    // nullptr.
    ondri::results::checkedIndex(frame.instanceNumber(instance), 3, "Type", type, 2, kModulations);
    // Must precede the compose call below, whose argument kModulations[type] is evaluated at once
    // and would read outside the table for a refused type.
    if (frame.failed()) return frame.result();
    // With instance 1 and type 2 the command becomes SENS:BLU:SIGN1:EUT:PCON:STAT:GFSK?, and its
    // two reply values are read as change and limit.
    return ondris::sense::readInto(frame,
                                   ondri::compose("SENS:BLU:SIGN{instance}:EUT:PCON:STAT:{type}?",
                                                  {instance}, {kModulations[type]}),
                                   kInstrumentState, fields)
        .result();
}

// The signature has no buffer size. The reply is written straight into powerChange with kReplySize
// given as its size, so the caller has to provide 4096 characters.
ViStatus ondris_QueryEUTPowerControlling(ViSession instrumentHandle, ViInt32 instance,
                                         ViChar powerChange[]) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance).notNull(3, "Power Change", powerChange);
    const std::string command =
        ondri::compose("SENS:BLU:SIGN{instance}:EUT:PCON:STAT:LEG?", {instance});
    return frame
        .run([&] {
            // The query reports the reply length through this variable; the caller gets only the
            // text, so the value is dropped.
            ViInt32 length = 0;
            return KvCore_Query(instrumentHandle, command.c_str(), VI_TRUE, kReplySize, powerChange,
                                &length);
        })
        .checkStatus()
        .result();
}

// Here bufferSize limits the device name alone; the address type comes through a word table and
// the four discovery and connection flags through Field::onOff.
ViStatus ondris_QueryEUTSignalingInformation(ViSession instrumentHandle, ViInt32 instance,
                                             ViInt32 bufferSize, ViChar deviceName[],
                                             ViInt32 *addressType, ViBoolean *gmDiscoverable,
                                             ViBoolean *gmLimitDiscovery, ViBoolean *gmConnectable,
                                             ViBoolean *gmDirectConnect) {
    return ondris::sense::read(instrumentHandle, instance, "SENS:BLU:SIGN{instance}:EUT:INF:LES?",
                               kInstrumentState,
                               {Field::text(4, "Device Name", bufferSize, deviceName),
                                Field::word(5, "Address Type", kAddressTypes, addressType),
                                Field::onOff(6, "GM Discoverable", gmDiscoverable),
                                Field::onOff(7, "GM Limit Discovery", gmLimitDiscovery),
                                Field::onOff(8, "GM Connectable", gmConnectable),
                                Field::onOff(9, "GM Direct Connect", gmDirectConnect)});
}

// Reads a device name followed by a run of on/off flags whose number is not fixed, so a field list
// as in the other queries cannot describe the reply. The flags are split off one at a time into
// results, and returnedValues tells how many were stored.
ViStatus ondris_QueryEUTLESignalingCapabilities(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 bufferSize, ViChar deviceName[],
                                                ViInt32 arraySize, ViBoolean results[],
                                                ViInt32 *returnedValues) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance).notNull(4, "Device Name", deviceName);
    // One call covers two parameters, the size at position 5 and the array at 6, so the next check
    // continues at 7.
    ondris::arrayOutput(frame, 5, arraySize, results, "Results")
        .notNull(7, "Returned Values", returnedValues);
    // Past this point all three output pointers and the array are used directly, so a refused
    // argument has to end the call here.
    if (frame.failed()) return frame.result();
    const std::string command = ondri::compose("SENS:BLU:SIGN{instance}:EUT:CAP:LES?", {instance});
    // Declared outside the lambdas because the first one fills it and the second one reads it. The
    // splitter and its tokens are views into this text, so it must outlive both.
    KvMallocText reply;
    ViInt32 length = 0;
    frame
        .run([&] {
            // The length of the reply is not known beforehand, so the call hands back a buffer
            // through reply.out() instead of filling one of fixed size.
            return KvCoreInt_QueryUnknownLengthWithOpc(instrumentHandle, command.c_str(), VI_FALSE,
                                                       kLeCapabilitiesTimeout, reply.out(),
                                                       &length);
        })
        .checkStatus();
    // Splitting is a second step, placed after the status check, so that the instrument's own
    // error is looked at before the reply is interpreted.
    return frame
        .run([&]() -> ViStatus {
            // A string_view must not be built from a null pointer with a length. If no text came
            // back, an empty view takes its place and the next test reports it as an empty reply.
            ondris::sense::Splitter fields(reply.get() ? std::string_view(reply.get(), length)
                                                       : std::string_view());
            std::string_view token;
            bool quoted = false;
            // The first token is the device name and is required. Without it the outputs stay
            // untouched and the call reports an incorrect response.
            if (!fields.next(token, quoted))
                return ondri::results::incorrectResponse(instrumentHandle, command,
                                                         "an empty reply");
            // The name is stored before the loop reuses token and quoted for the flags; the quoted
            // mark goes along so that store knows how the text was written.
            ondris::sense::store(Field::text(4, "Device Name", bufferSize, deviceName), token,
                                 quoted);
            ViInt32 stored = 0;
            // The size test stands first, so once the array is full no further token is taken and
            // nothing is written behind it. With arraySize 3 and five flags in the reply, three
            // are stored, returnedValues becomes 3 and the last two are ignored; with two flags it
            // becomes 2 and results[2] keeps its old content.
            while (stored < arraySize && fields.next(token, quoted))
                ondris::sense::store(Field::onOff(6, "Results", &results[stored++]), token, quoted);
            *returnedValues = stored;
            return VI_SUCCESS;
        })
        .result();
}

// Fills data with as many flags as the reply has, up to arraySize. The number is not reported, so
// a caller who needs to tell missing flags from false ones has to preset the array.
ViStatus ondris_QueryEUTeSCO(ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize,
                             ViBoolean data[]) {
    ExportFrame frame(instrumentHandle);
    ondris::arrayOutput(frame.instanceNumber(instance), 3, arraySize, data, "Data");
    const std::string command = ondri::compose("SENS:BLU:SIGN{instance}:EUT:CAP:ESCO?", {instance});
    // Shared by the two run steps below: the first fills it, the second converts it.
    ondri::results::Reply reply;
    return frame.run([&] { return ondri::results::queryReply(instrumentHandle, command, reply); })
        .checkStatus()
        .run([&]() -> ViStatus {
            // The conversion allocates the array and returns it through out(); this holder owns
            // it, so the early return below needs no cleanup of its own.
            KvMallocBuffer<ViBoolean> flags;
            ViInt32 count = 0;
            // The converter takes a C string, while a view need not end in a zero character; the
            // copy supplies the terminator.
            const std::string text(reply.view());
            const ViStatus status = KvCore_Convert_String_To_ViBooleanArray(
                instrumentHandle, text.c_str(), flags.out(), &count);
            // Negative values are errors and end the step before data is touched. Positive values
            // are warnings in the VISA convention, so the conversion counts as done.
            if (status < VI_SUCCESS) return status;
            // Limits the copy to the caller's array: ten flags with arraySize 4 copy four, and a
            // negative count copies none. std::clamp requires its bounds in order, so arraySize
            // must not be below 0 here. Without a converted array data stays as it was.
            if (flags.get() != nullptr)
                std::copy_n(flags.get(), std::clamp(count, 0, arraySize), data);
            // Reports plain success, so a warning from the conversion is not passed on.
            return VI_SUCCESS;
        })
        .result();
}

ViStatus ondris_QueryEUTNormalModeSettings(ViSession instrumentHandle, ViInt32 instance,
                                           ViInt32 *connectionInterval,
                                           ViInt32 *supervisionTimeout) {
    // Takes the first two of the four values queried: the connection interval and the supervision
    // timeout. The pointer order in the braces decides which value goes where.
    return connectionSettings(instrumentHandle, instance, {connectionInterval, supervisionTimeout});
}

ViStatus ondris_QueryEUTNormalModeConnectionSettings(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 *connectionInterval,
                                                     ViInt32 *supervisionTimeout,
                                                     ViInt32 *slaveLatency) {
    // Sends the same query as the two-value variant and also takes the third value, the slave
    // latency.
    return connectionSettings(instrumentHandle, instance,
                              {connectionInterval, supervisionTimeout, slaveLatency});
}

// Reads five values from one reply: three words translated through their tables, then two real
// numbers. A word table given to the wrong field would still compile, as all have the same kind of
// element.
ViStatus ondris_QueryAudioLinkInfo(ViSession instrumentHandle, ViInt32 instance,
                                   ViInt32 *speechCodec, ViInt32 *linkType, ViInt32 *packetType,
                                   ViReal64 *sampleRate, ViReal64 *dataRate) {
    return ondris::sense::read(instrumentHandle, instance, "SENS:BLU:SIGN{instance}:CONN:AUD:LINF?",
                               kIncorrectResponse,
                               {Field::word(3, "Speech Codec", kSpeechCodecs, speechCodec),
                                Field::word(4, "Link Type", kLinkTypes, linkType),
                                Field::word(5, "Packet Type", kPacketTypes, packetType),
                                Field::real(6, "Sample Rate", sampleRate, true),
                                Field::real(7, "Data Rate", dataRate, true)});
}

// Collects seven texts in four steps, in the order of the parameters: the device name from an
// attribute, the versions from a query, company name and address from attributes, the device
// classes from a second query. All seven buffers share bufferSize, which is parameter 3.
ViStatus ondris_QueryEUTDeviceInformation(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 bufferSize, ViChar deviceName[],
                                          ViChar lmpVersion[], ViChar lmpSubVersion[],
                                          ViChar companyName[], ViChar bdAddress[],
                                          ViChar majorDeviceClass[], ViChar minorDeviceClass[]) {
    // The version reply's second field (the company identifier) is read past.
    ViChar skipped[1];
    // The middle field has position 0, no name and size 0 because it belongs to no parameter. It
    // keeps the list in step with the reply: of three values a,b,c the version gets a and the sub
    // version c. Without it the sub version would receive b.
    const Field versions[] = {Field::text(5, "LMP Version", bufferSize, lmpVersion),
                              Field::text(0, "", 0, skipped),
                              Field::text(6, "LMP Sub Version", bufferSize, lmpSubVersion)};
    const Field classes[] = {Field::text(9, "Major Device Class", bufferSize, majorDeviceClass),
                             Field::text(10, "Minor Device Class", bufferSize, minorDeviceClass)};
    ExportFrame frame(instrumentHandle);
    // All four steps use this one frame, so there is a single result at the end instead of a
    // status to be merged after each step.
    frame.instance(instance).get(4, "Device Name", ONDRIS_ATTR_QUERY_EUT_CAPABILITY_DEVICE_NAME,
                                 bufferSize, deviceName);
    ondris::sense::readInto(frame,
                            ondri::compose("SENS:BLU:SIGN{instance}:EUT:INF:VERS?", {instance}),
                            kIncorrectResponse, versions)
        .get(7, "Company Name", ONDRIS_ATTR_QUERY_EUT_CAPABILITY_COMPANY_NAME, bufferSize,
             companyName)
        .get(8, "BD Address", ONDRIS_ATTR_QUERY_EUT_CAPABILITY_BD_ADDRESS, bufferSize, bdAddress);
    // The class query comes last, as its two texts are the last parameters, and its result()
    // closes the whole sequence.
    return ondris::sense::readInto(
               frame, ondri::compose("SENS:BLU:SIGN{instance}:EUT:INF:CLAS?", {instance}),
               kIncorrectResponse, classes)
        .result();
}
