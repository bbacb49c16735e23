// Connection configuration: inquiry and paging, the addresses of the tester and the EUT,
// packets (types, patterns, payload lengths, sync word, CTE), power control, LE central and
// peripheral parameters, and the audio settings of the link. Most exports are one attribute
// (connection_settings.def); the burst type selects the attribute of the packet functions.
#include "ondri_common/frame.h"
#include "ondri_common/value_list.h"
#include "ondris.h"
#include "settings.h"

using ondri::ExportFrame;
using ondris::TypeAttribute;

namespace {

// clang-format off
constexpr TypeAttribute kPatterns[] = {
    {0, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_BR}, {1, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_EDR},
    {2, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_LE}, {3, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_LELR},
    {4, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_LE2M}, {8, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_LE_TEST_MODE},
    {9, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_LELR_TEST_MODE}, {10, ONDRIS_ATTR_CONNECTION_PACKETS_PATTERN_LE2M_TEST_MODE},
};
// Holds LE burst types only: 0 and 1 are missing because
// ondris_ConfigureConnectionPacketsPayloadLength sends the BR and EDR lists itself before it looks
// here. The keys match those of kPatterns, so type 8 means the LE test mode entry in both tables,
// and 5 to 7 have no row in either.
constexpr TypeAttribute kLePayloadLengths[] = {
    {2, ONDRIS_ATTR_CONNECTION_PAYLOAD_LENGTH_LE}, {3, ONDRIS_ATTR_CONNECTION_PAYLOAD_LENGTH_LELR},
    {4, ONDRIS_ATTR_CONNECTION_PAYLOAD_LENGTH_LE2M}, {8, ONDRIS_ATTR_CONNECTION_PAYLOAD_LENGTH_LE_TEST_MODE},
    {9, ONDRIS_ATTR_CONNECTION_PAYLOAD_LENGTH_LELR_TEST_MODE}, {10, ONDRIS_ATTR_CONNECTION_PAYLOAD_LENGTH_LE2M_TEST_MODE},
};
// clang-format on

constexpr ViInt32 kBr = 0;
constexpr ViInt32 kEdr = 1;
constexpr ViInt32 kBrLengths = 3;  // one per packet length class (1, 3 and 5 slots)
// Two rates times three packet length classes give 2 * 3 = 6 elements, all read from the caller's
// array.
constexpr ViInt32 kEdrLengths = 6; // the same for 2 and 3 Mbit/s

} // namespace

#include "setting_exports.inc"

#include "connection_settings.def"

// The number in each set call is the position of the argument in the exported signature, counting
// from 1: the session is 1, the instance 2, the repetition mode 3 and the paging timeout 7. It
// goes with the parameter name, so a parameter inserted in the signature means renumbering those
// after it.
ViStatus ondris_ConfigureConnectionPaging(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 repetitionMode, ViInt32 supervisingTimeout,
                                          ViInt32 inquiryLength, ViInt32 numberOfInquiryResponses,
                                          ViInt32 pagingTimeout) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Repetition Mode", ONDRIS_ATTR_CONNECTION_PAGING_REPETITION_MODE, repetitionMode)
        .set(4, "Supervising Timeout", ONDRIS_ATTR_CONNECTION_PAGING_SUPERVISING_TIMEOUT,
             supervisingTimeout)
        .set(5, "Inquiry Length", ONDRIS_ATTR_CONNECTION_PAGING_INQUIRY_LENGTH, inquiryLength)
        .set(6, "Number Of Inquiry Responses",
             ONDRIS_ATTR_CONNECTION_PAGING_NUMBER_OF_INQUIRY_RESPONSES, numberOfInquiryResponses)
        .set(7, "Paging Timeout", ONDRIS_ATTR_CONNECTION_PAGING_TIMEOUT, pagingTimeout)
        .result();
}

// Works on the attributes of the central role only. The peripheral role has its own set, so
// latency and encryption settings made here do not reach
// ondris_ConfigureConnectionPagingLEPeripheral's attributes.
ViStatus ondris_ConfigureConnectionPagingLECentral(ViSession instrumentHandle, ViInt32 instance,
                                                   ViInt32 slaveLatency,
                                                   ViBoolean indicateEncryption,
                                                   ViBoolean rejectEncryption) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Slave Latency", ONDRIS_ATTR_CONNECTION_SLAVE_LATENCY_CENTRAL, slaveLatency)
        .set(4, "Indicate Encryption", ONDRIS_ATTR_CONNECTION_INDICATE_ENCRYPTION_CENTRAL,
             indicateEncryption)
        .set(5, "Reject Encryption", ONDRIS_ATTR_CONNECTION_REJECT_ENCRYPTION_CENTRAL,
             rejectEncryption)
        .result();
}

// The advertiser interval exists only for this role and takes position 3, which moves the settings
// shared with the central variant up by one: the slave latency is 4 here and 3 there.
ViStatus ondris_ConfigureConnectionPagingLEPeripheral(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 advertiserInterval,
                                                      ViInt32 slaveLatency,
                                                      ViBoolean indicateEncryption,
                                                      ViBoolean rejectEncryption) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Advertiser Interval", ONDRIS_ATTR_CONNECTION_ADVERTISER_INTERVAL_PERIPHERAL,
             advertiserInterval)
        .set(4, "Slave Latency", ONDRIS_ATTR_CONNECTION_SLAVE_LATENCY_PERIPHERAL, slaveLatency)
        .set(5, "Indicate Encryption", ONDRIS_ATTR_CONNECTION_INDICATE_ENCRYPTION_PERIPHERAL,
             indicateEncryption)
        .set(6, "Reject Encryption", ONDRIS_ATTR_CONNECTION_REJECT_ENCRYPTION_PERIPHERAL,
             rejectEncryption)
        .result();
}

ViStatus ondris_ConfigureConnectionAudioProfiles(ViSession instrumentHandle, ViInt32 instance,
                                                 ViConstString pinCode, ViInt32 securityMode,
                                                 ViBoolean callActiveAtStartup) {
    // Position 3 appears twice because one argument passes through two steps: checkPlainText looks
    // at the PIN text first, then the attribute receives it. Keep that order, otherwise the text
    // would be handed on before it was checked. The lambda captures by reference, which holds
    // because the chain ends within this statement.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .param(3, "PIN Code", [&] { return ondris::checkPlainText(instrumentHandle, pinCode); })
        .set(3, "PIN Code", ONDRIS_ATTR_AUDIO_PIN_CODE, pinCode)
        .set(4, "Security Mode", ONDRIS_ATTR_AUDIO_SECURITY_MODE, securityMode)
        .set(5, "Call Active At Startup", ONDRIS_ATTR_AUDIO_CALL_ACTIVE_AT_STARTUP,
             callActiveAtStartup)
        .result();
}

ViStatus ondris_ConfigureConnectionAudioVolumes(ViSession instrumentHandle, ViInt32 instance,
                                                ViInt32 microphoneGain, ViInt32 speakerVolume) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Microphone Gain", ONDRIS_ATTR_AUDIO_MICROPHONE_GAIN, microphoneGain)
        .set(4, "Speaker Volume", ONDRIS_ATTR_AUDIO_SPEAKER_VOLUME, speakerVolume)
        .result();
}

// Eight separate attributes are written in signature order, the codec first, under positions 3 to
// 10. The two bitpool limits are passed on one by one; no comparison between minimum and maximum
// is made here.
ViStatus ondris_ConfigureConnectionAudioLinkSetup(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 codec, ViInt32 samplingFrequency,
                                                  ViInt32 channelMode, ViInt32 blockLength,
                                                  ViInt32 subband, ViInt32 allocationMethod,
                                                  ViInt32 minimumBitpool, ViInt32 maximumBitpool) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Codec", ONDRIS_ATTR_AUDIO_A2DP_CODEC, codec)
        .set(4, "Sampling Frequency", ONDRIS_ATTR_AUDIO_A2DP_SAMPLING_FREQUENCY, samplingFrequency)
        .set(5, "Channel Mode", ONDRIS_ATTR_AUDIO_A2DP_CHANNEL_MODE, channelMode)
        .set(6, "Block Length", ONDRIS_ATTR_AUDIO_A2DP_BLOCK_LENGTH, blockLength)
        .set(7, "Sub Bands", ONDRIS_ATTR_AUDIO_A2DP_SUB_BANDS, subband)
        .set(8, "Allocation Method", ONDRIS_ATTR_AUDIO_A2DP_ALLOCATION_METHOD, allocationMethod)
        .set(9, "Minimum Bitpool", ONDRIS_ATTR_AUDIO_A2DP_MINIMUM_BITPOOL, minimumBitpool)
        .set(10, "Maximum Bitpool", ONDRIS_ATTR_AUDIO_A2DP_MAXIMUM_BITPOOL, maximumBitpool)
        .result();
}

// Unsigned at the interface so that a caller can pass any 32-bit pattern without a cast. The
// conversion keeps the bits and changes only their reading: 0xFFFFFFFE is stored as -2.
ViStatus ondris_ConfigureConnectionTestPacketSynchWord(ViSession instrumentHandle, ViInt32 instance,
                                                       ViUInt32 synchWord) {
    // The attribute holds the 32 bits as an Int32; its write callback sends them unsigned.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Synch Word", ONDRIS_ATTR_CONNECTION_TEST_PACKET_SYNCH_WORD,
             static_cast<ViInt32>(synchWord))
        .result();
}

ViStatus ondris_ConfigureConnectionPacketsPattern(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 burstType, ViInt32 pattern) {
    // The burst type picks the attribute from kPatterns, and the pattern is written to it: type 4
    // leads to the LE2M pattern, type 10 to the LE2M test mode pattern. Unlike the payload
    // lengths, BR and EDR have rows of their own here, since a pattern is a single value for every
    // burst type listed.
    return ondris::setByType(instrumentHandle, instance, burstType, kPatterns,
                             ondris::Refusal::InvalidValue, ondris::kBurstType, "Pattern", pattern);
}

// The number of elements read from payloadLength depends on the burst type: three for BR (0), six
// for EDR (1) and one for the LE types. The caller's array must be at least that long, as no size
// is passed. BR and EDR lists go out as commands composed here, while an LE length goes through an
// attribute.
ViStatus ondris_ConfigureConnectionPacketsPayloadLength(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 burstType,
                                                        const ViInt32 payloadLength[]) {
    using namespace ondri::values;
    ExportFrame frame(instrumentHandle);
    // Must come before the table lookup, because kLePayloadLengths has no rows for these two
    // types.
    if (burstType == kBr || burstType == kEdr) {
        // The instrument judges the lengths of the BR and EDR lists.
        const ViInt32 count = burstType == kBr ? kBrLengths : kEdrLengths;
        // This branch puts the instance into command text, so it takes the plain number; the LE
        // branch below addresses an attribute and calls instance() instead.
        frame.instanceNumber(instance);
        // Builds one list value from the first count elements and ties it to parameter 4, so EDR
        // turns payloadLength[0] to payloadLength[5] into the argument of a single command.
        const Value lengths = integers(payloadLength, count, named(4, "Payload Length"));
        if (burstType == kBr)
            send(frame, "CONF:BLU:SIGN{instance}:CONN:PACK:PLEN:BRAT", {instance}, {lengths});
        else
            send(frame, "CONF:BLU:SIGN{instance}:CONN:PACK:PLEN:EDR", {instance}, {lengths});
        return frame.checkStatus().result();
    }
    // Only the LE types get here. The null check records its finding in the frame and does not
    // leave the function, which is why failed() is asked before the array is used.
    frame.instance(instance).notNull(4, "Payload Length", payloadLength);
    const ViAttr id =
        ondris::selectedAttribute(frame, 3, ondris::kBurstType, burstType, kLePayloadLengths);
    // Has to stay ahead of the next statement: payloadLength[0] is evaluated as an argument before
    // set() is entered, so a null array would be dereferenced whatever state the frame is in. It
    // also stops a burst type without a row, for which id names no attribute.
    if (frame.failed()) return frame.result();
    return frame.set(4, "Payload Length", id, payloadLength[0]).checkStatus().result();
}

ViStatus ondris_ConfigureConnectionCTESignalCharacteristic(ViSession instrumentHandle,
                                                           ViInt32 instance,
                                                           ViInt32 burstAndMeasurementType,
                                                           ViInt32 cteType, ViInt32 cteUnits,
                                                           ViInt32 numberOfAntennas) {
    constexpr char kTypeName[] = "Burst And Measurement Type";
    ExportFrame frame(instrumentHandle);
    frame.instance(instance);
    // CTE settings exist for LE 1M and LE 2M only, so le() is given just two attributes in place
    // of a table. Its own type name is passed because this parameter is called differently from
    // the burst type of the packet functions.
    const ViAttr typeId =
        ondris::selectedAttribute(frame, 3, kTypeName, burstAndMeasurementType,
                                  ondris::le(ONDRIS_ATTR_CONNECTION_PACKETS_CTE_TYPE_LE,
                                             ONDRIS_ATTR_CONNECTION_PACKETS_CTE_TYPE_LE2M),
                                  ondris::Refusal::OutOfRange);
    // Any type other than kLe1M falls to the LE2M attribute. The conditional does no checking of
    // its own; judging the type is left to selectedAttribute above, so the two must cover the same
    // types.
    const ViAttr unitsId = burstAndMeasurementType == ondris::kLe1M
                               ? ONDRIS_ATTR_CONNECTION_PACKETS_CTE_UNITS_LE
                               : ONDRIS_ATTR_CONNECTION_PACKETS_CTE_UNITS_LE2M;
    // Type and units are kept per LE rate, but the number of antennas has one attribute for both:
    // setting it for LE 2M changes it for LE 1M as well.
    return frame.set(4, "CTE Type", typeId, cteType)
        .set(5, "CTE Units", unitsId, cteUnits)
        .set(6, "Number Of Antennas", ONDRIS_ATTR_CONNECTION_CTE_NUMBER_OF_ANTENNAS,
             numberOfAntennas)
        .result();
}
