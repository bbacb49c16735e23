// Input signal settings: burst and packet types, patterns, payload lengths, addresses, LE
// PHY, CTE and direct-test-mode settings. Most are attribute setters, one row each; the
// burst lengths, off-slot counts and antenna offsets travel as lists in one command.
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using ondri::ExportFrame;
using ondri::results::compose;

namespace {

// Passes scalar settings through ExportFrame as attributes, and array or grouped settings as
// composed command text. The two burst setters check their pointers, set their scalars, then hand
// the same frame to writeBurstLists, which sends two lists through writeList. The antenna setter
// builds its own list of three reals. These constants fix the list sizes and limits; a bare
// pointer carries no length, so callers must supply at least 3 elements per basic-rate array and 6
// per EDR array.
constexpr ViInt32 kBasicSlots = 3;
constexpr ViInt32 kEdrSlots = 6;
constexpr ViInt32 kBasicLengthMax = 339;
constexpr ViInt32 kEdrLengthMax = 1021;
// An off-slot count of 0 lies outside this range, while a payload length of 0 lies inside its own.
constexpr ViInt32 kOffSlotsMin = 1;
constexpr ViInt32 kOffSlotsMax = 9;
// Applied on both sides of zero, so an antenna offset is checked against -3.0 to 3.0.
constexpr ViReal64 kAntennaOffsetLimit = 3.0;

// Range-checks `count` values and sends them as a comma-separated list after `command`.
ViStatus writeList(ViSession io, ViInt32 instance, ondri::CheckedTemplate<1, 0> command,
                   const ViInt32 values[], ViInt32 count, ViInt32 minimum, ViInt32 maximum) {
    // The whole array is checked before any text is built, so one bad element keeps the entire
    // list from being sent.
    ViStatus status = InvalidViInt32ArrayRange(io, values, count, minimum, maximum);
    if (status != VI_SUCCESS) return status;
    // The template's single placeholder takes the instance. The prefix ends in a space, which
    // separates the command header from its first parameter.
    const std::string prefix = compose(command, {instance});
    KvMallocText text;
    // The prefix goes into the conversion, so the resulting text is the complete command and needs
    // no further joining before the write.
    status = KvCore_Convert_ViInt32array_To_String(io, count, values, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, prefix.c_str(), text.out());
    // Only negative codes stop here, unlike the range check above, which returns on anything other
    // than VI_SUCCESS. A positive code from the conversion is replaced by the status of the write.
    if (status < VI_SUCCESS) return status;
    return KvCore_Write(io, text.get());
}

// The packet type, lengths and off-slot counts of one burst kind.
struct BurstRows {
    // Both commands take exactly one placeholder, the instance, as the template arguments of the
    // type state.
    ondri::CheckedTemplate<1, 0> lengthCommand;
    ondri::CheckedTemplate<1, 0> offSlotsCommand;
    // Element count used for both lists of the burst kind, so the lengths and off-slot arrays must
    // be equally long.
    ViInt32 slots;
    ViInt32 lengthMax;
};

// Continues the caller's frame instead of opening a new one, so the null checks, attribute setters
// and list writes report through one result. The pointers are not tested here: callers must have
// put them through notNull first. The lists go out as two commands, lengths before off-slot
// counts. If an off-slot count of 10 fails its range check, the lengths have therefore already
// been written.
ViStatus writeBurstLists(ExportFrame &frame, ViInt32 instance, const BurstRows &rows,
                         const ViInt32 lengths[], const ViInt32 offSlotsCount[]) {
    const ViSession io = frame.io();
    // The lambdas capture locals and parameters by reference, which is valid only while this
    // function is running; they must not be stored for later use.
    return frame
        .run([&] {
            return writeList(io, instance, rows.lengthCommand, lengths, rows.slots, 0,
                             rows.lengthMax);
        })
        .run([&] {
            return writeList(io, instance, rows.offSlotsCommand, offSlotsCount, rows.slots,
                             kOffSlotsMin, kOffSlotsMax);
        })
        .checkStatus()
        .result();
}

} // namespace

// As in the other scalar setters here, the position number counts from the session as 1 and the
// instance as 2, so the first setting is 3. Keep it in step with the signature when adding or
// moving arguments.
ViStatus ondrim_ConfigureInputSignalDetectionMode(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 detectionMode) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Detection Mode", ONDRIM_ATTR_INPUT_SIGNAL_DETECTION_MODE, detectionMode)
        .result();
}

ViStatus ondrim_ConfigureInputSignalAutoSynchronize(ViSession instrumentHandle, ViInt32 instance,
                                                    ViBoolean autoSynchronize) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Auto Synchronize", ONDRIM_ATTR_INPUT_SIGNAL_AUTO_SYNCHRONIZE, autoSynchronize)
        .result();
}

ViStatus ondrim_ConfigureInputSignalBurstType(ViSession instrumentHandle, ViInt32 instance,
                                              ViInt32 burstType) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Burst Type", ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE, burstType)
        .result();
}

// The address arrives in three parts, and each part has its own attribute and its own position, so
// an error can be tied to the part that caused it.
ViStatus ondrim_ConfigureInputSignalDUTAddress(ViSession instrumentHandle, ViInt32 instance,
                                               ViInt32 lowerAddressPart, ViInt32 upperAddressPart,
                                               ViInt32 nonspecificAddressPart) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Lower Address Part", ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_LOWER_PART,
             lowerAddressPart)
        .set(4, "Upper Address Part", ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_UPPER_PART,
             upperAddressPart)
        .set(5, "Nonspecific Address Part",
             ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_NONSPECIFIC_PART, nonspecificAddressPart)
        .result();
}

// Passes the address as one value to its own attribute, separate from the three used by
// ondrim_ConfigureInputSignalDUTAddress.
ViStatus ondrim_ConfigureInputSignalBluetoothDeviceAddress(ViSession instrumentHandle,
                                                           ViInt32 instance, ViInt32 bdAddress) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "BD Address", ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS, bdAddress)
        .result();
}

ViStatus ondrim_ConfigureInputSignalPHYLE(ViSession instrumentHandle, ViInt32 instance,
                                          ViInt32 phyLE) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "PHY LE", ONDRIM_ATTR_INPUT_SIGNAL_PHY_LE, phyLE)
        .result();
}

ViStatus ondrim_ConfigureInputSignalLELRCodingScheme(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 codingScheme) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Coding Scheme", ONDRIM_ATTR_INPUT_SIGNAL_CODING_LE_LONG_RANGE_PHY, codingScheme)
        .result();
}

// Values above 0x7FFFFFFF turn negative in the cast: 0xFFFFFFFF is passed as -1, with the same bit
// pattern. Code that reads the attribute back has to cast to unsigned again to recover the number.
ViStatus ondrim_ConfigureInputSignalTestPacketSynchWord(ViSession instrumentHandle,
                                                        ViInt32 instance, ViUInt32 synchWord) {
    // The 32 bits travel unchanged as the attribute's 32-bit value.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Synch Word", ONDRIM_ATTR_INPUT_SIGNAL_TEST_PACKET_SYNCH_WORD,
             static_cast<ViInt32>(synchWord))
        .result();
}

// The 64-bit type lets an address with its top bit set stay positive: 0x80000000 is 2147483648,
// one more than a ViInt32 can hold. No cast is needed here, unlike for the synch word.
ViStatus ondrim_ConfigureInputSignalAccessAddressLE(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt64 accessAddress) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Access Address", ONDRIM_ATTR_INPUT_SIGNAL_ACCESS_ADDRESS_LE, accessAddress)
        .result();
}

// The position numbers 4 and 3 follow the signature, not the order of execution, so they must stay
// as they are even though the rows are swapped. The long-range and 2M counterparts set the pattern
// first.
ViStatus ondrim_ConfigureInputSignalLowEnergySettings(ViSession instrumentHandle, ViInt32 instance,
                                                      ViInt32 lowEnergyPattern,
                                                      ViInt32 payloadLength) {
    // The payload length goes first.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(4, "Input Signal Low Energy Pattern Length",
             ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PAYLOAD_LENGTH, payloadLength)
        .set(3, "Input Signal Low Energy Pattern", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_PATTERN,
             lowEnergyPattern)
        .checkStatus()
        .result();
}

ViStatus ondrim_ConfigureInputSignalLowEnergyOffSlotsCount(ViSession instrumentHandle,
                                                           ViInt32 instance,
                                                           ViInt32 offSlotsCount) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Off Slots Count", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_OFF_SLOTS_COUNT,
             offSlotsCount)
        .result();
}

// Long range has its own pattern and length attributes, so these values are passed separately from
// those of ondrim_ConfigureInputSignalLowEnergySettings.
ViStatus ondrim_ConfigureInputSignalLowEnergyLRSettings(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 lowEnergyPattern,
                                                        ViInt32 payloadLength) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Low Energy Pattern", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PATTERN,
             lowEnergyPattern)
        .set(4, "Payload Length", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_LR_PAYLOAD_LENGTH,
             payloadLength)
        .result();
}

ViStatus ondrim_ConfigureInputSignalLowEnergy2MSettings(ViSession instrumentHandle,
                                                        ViInt32 instance, ViInt32 lowEnergyPattern,
                                                        ViInt32 payloadLength) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Low Energy Pattern", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PATTERN,
             lowEnergyPattern)
        .set(4, "Payload Length", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_PAYLOAD_LENGTH,
             payloadLength)
        .result();
}

// Takes a single count for the 2M attribute, whereas the basic and EDR bursts send a list. No
// range check is made in this function; the kOffSlotsMin and kOffSlotsMax limits apply to those
// lists only.
ViStatus ondrim_ConfigureInputSignalLowEnergy2MOffSlotsCount(ViSession instrumentHandle,
                                                             ViInt32 instance,
                                                             ViInt32 offSlotsCount) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Off Slots Count", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_2M_OFF_SLOTS_COUNT,
             offSlotsCount)
        .result();
}

ViStatus ondrim_ConfigureInputSignalLowEnergy2MPacketType(ViSession instrumentHandle,
                                                          ViInt32 instance, ViInt32 packetType) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Packet Type", ONDRIM_ATTR_INPUT_SIGNAL_LE_2M_PACKET_TYPE, packetType)
        .result();
}

ViStatus ondrim_ConfigureInputSignalLowEnergyCTESettings(ViSession instrumentHandle,
                                                         ViInt32 instance, ViInt32 cteSlotType,
                                                         ViInt32 cteUnits) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "CTE Slot Type", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_SLOT_TYPE, cteSlotType)
        .set(4, "CTE Units", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_UNITS, cteUnits)
        .result();
}

ViStatus ondrim_ConfigureInputSignalStableModulationIndex(ViSession instrumentHandle,
                                                          ViInt32 instance,
                                                          ViBoolean stableModulationIndex) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Stable Modulation Index", ONDRIM_ATTR_INPUT_SIGNAL_STABLE_MODULATION_INDEX,
             stableModulationIndex)
        .result();
}

// Arguments are grouped by kind, not by PHY: three patterns at positions 3 to 5, then three
// payload lengths at 6 to 8, both in the order 1M, 2M, LE PHY. All six are ViInt32, so the
// compiler will not notice swapped arguments.
ViStatus ondrim_ConfigureInputSignalLowEnergyDTM(ViSession instrumentHandle, ViInt32 instance,
                                                 ViInt32 patternLE1MPHY, ViInt32 patternLE2MPHY,
                                                 ViInt32 patternLEPHY, ViInt32 payloadLengthLE1MPHY,
                                                 ViInt32 payloadLengthLE2MPHY,
                                                 ViInt32 payloadLengthLEPHY) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Pattern LE 1M PHY", ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_1M_PHY,
             patternLE1MPHY)
        .set(4, "Pattern LE 2M PHY", ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_2M_PHY,
             patternLE2MPHY)
        .set(5, "Pattern LE PHY", ONDRIM_ATTR_INPUT_SIGNAL_PATTERN_LOW_ENERGY_PHY, patternLEPHY)
        .set(6, "Payload Length LE 1M PHY",
             ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_1M_PHY, payloadLengthLE1MPHY)
        .set(7, "Payload Length LE 2M PHY",
             ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_2M_PHY, payloadLengthLE2MPHY)
        .set(8, "Payload Length LE PHY", ONDRIM_ATTR_INPUT_SIGNAL_PAYLOAD_LENGTH_LOW_ENERGY_PHY,
             payloadLengthLEPHY)
        .result();
}

// Sets the input signal's own attenuation attribute, distinct from the one used by
// ondrim_ConfigureAnalyzerExternalAttenuation.
ViStatus ondrim_ConfigureInputSignalExternalAttenuation(ViSession instrumentHandle,
                                                        ViInt32 instance,
                                                        ViReal64 externalAttenuation) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "External Attenuation", ONDRIM_ATTR_INPUT_SIGNAL_EXTERNAL_ATTENUATION,
             externalAttenuation)
        .result();
}

// Both arrays must hold at least kBasicSlots (3) elements, since that many are read whatever the
// packet type. Lengths are checked against 0 to 339 and off-slot counts against 1 to 9.
ViStatus ondrim_ConfigureInputSignalBasicBurstSettings(ViSession instrumentHandle, ViInt32 instance,
                                                       ViInt32 basicPacketType,
                                                       ViInt32 basicRatePattern,
                                                       const ViInt32 lengths[],
                                                       const ViInt32 offSlotsCount[]) {
    static constexpr BurstRows rows{"CONF:BLU:MEAS{instance}:ISIG:PLEN:BRAT ",
                                    "CONF:BLU:MEAS{instance}:ISIG:OSL:BRAT ", kBasicSlots,
                                    kBasicLengthMax};
    // The frame is a named variable because writeBurstLists takes it by non-const reference, which
    // a temporary could not bind to.
    ExportFrame frame(instrumentHandle);
    // The pointer checks at positions 5 and 6 precede the setters at 3 and 4, so null arrays are
    // examined before any setting is passed on.
    frame.instance(instance)
        .notNull(5, "Lengths", lengths)
        .notNull(6, "Off Slots Count", offSlotsCount)
        .set(3, "Basic Packet Type", ONDRIM_ATTR_INPUT_SIGNAL_BASIC_PACKET_TYPE, basicPacketType)
        .set(4, "Basic Rate Pattern", ONDRIM_ATTR_INPUT_SIGNAL_BASIC_RATE_PATTERN,
             basicRatePattern);
    return writeBurstLists(frame, instance, rows, lengths, offSlotsCount);
}

// Follows the basic-rate setter with one scalar fewer, which moves the arrays to positions 4 and
// 5. Both arrays must hold at least kEdrSlots (6) elements, and a length of 1000, too large for
// basic rate, is within the 1021 limit here.
ViStatus ondrim_ConfigureInputSignalEDRBurstSettings(ViSession instrumentHandle, ViInt32 instance,
                                                     ViInt32 edrPacketType, const ViInt32 lengths[],
                                                     const ViInt32 offSlotsCount[]) {
    static constexpr BurstRows rows{"CONF:BLU:MEAS{instance}:ISIG:PLEN:EDR ",
                                    "CONF:BLU:MEAS{instance}:ISIG:OSL:EDR ", kEdrSlots,
                                    kEdrLengthMax};
    ExportFrame frame(instrumentHandle);
    frame.instance(instance)
        .notNull(4, "Lengths", lengths)
        .notNull(5, "Off Slots Count", offSlotsCount)
        .set(3, "EDR Packet Type", ONDRIM_ATTR_INPUT_SIGNAL_EDR_PACKET_TYPE, edrPacketType);
    return writeBurstLists(frame, instance, rows, lengths, offSlotsCount);
}

// The three offsets are checked and sent whatever numberofAntennas says, so callers must pass
// valid values even for antennas they do not use.
ViStatus ondrim_ConfigureInputSignalLowEnergyCTEAntennaSettings(
    ViSession instrumentHandle, ViInt32 instance, ViInt32 numberofAntennas,
    ViReal64 referenceAntenna1, ViReal64 referenceAntenna2, ViReal64 referenceAntenna3) {
    const ViSession io = instrumentHandle;
    // Builds a check to be run later by param, which accepts a callable. The inner lambda copies
    // value because that parameter is gone once the outer lambda returns; a reference would
    // dangle.
    auto offset = [io](ViReal64 value) {
        return [io, value] {
            return InvalidViReal64Range(io, value, -kAntennaOffsetLimit, kAntennaOffsetLimit);
        };
    };
    const ViReal64 offsets[] = {referenceAntenna1, referenceAntenna2, referenceAntenna3};
    ExportFrame frame(io);
    // The offset checks come before the step that builds the command, so an offset such as 3.5 is
    // tested against the limit before any text is written.
    frame.instance(instance)
        .set(3, "Number Of Antennas", ONDRIM_ATTR_INPUT_SIGNAL_LOW_ENERGY_CTE_NUMBER_OF_ANTENNAS,
             numberofAntennas)
        .param(4, "Reference Antenna 1", offset(referenceAntenna1))
        .param(5, "Reference Antenna 2", offset(referenceAntenna2))
        .param(6, "Reference Antenna 3", offset(referenceAntenna3));
    return frame
        .run([&] {
            std::string command = compose("CONF:BLU:MEAS{instance}:RFS:CTE:LEN:AOFF ", {instance});
            // The bound must match the size of offsets, and the array order decides which antenna
            // each number belongs to.
            for (size_t i = 0; i < 3; ++i) {
                char number[KV_NUMBER_TEXT_SIZE];
                KvCoreInt_FormatViReal64(offsets[i], number);
                // The comma goes before every number but the first, giving two commas for three
                // offsets and none at the end.
                if (i > 0) command += ',';
                command += number;
            }
            // One write carries all three offsets, so the instrument receives them together in a
            // single command.
            return KvCore_Write(io, command.c_str());
        })
        .checkStatus()
        .result();
}
