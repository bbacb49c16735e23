// General set-up: the operating mode, the LE physical layer and coding, the audio-profile
// roles and stack delays; the EUT control interface (serial or USB, for the BR/EDR side
// "set2" and the LE side "set1"); LE EUT reset, the raw HCI byte and LE power control; and
// adaptive frequency hopping. Most exports are one attribute (general_setup.def).
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/result_readers.h"
#include "ondri_common/value_list.h"
#include "ondris.h"
#include "reply_arrays.h"
#include "sense_reply.h"
#include "settings.h"

using ondri::ExportFrame;

namespace {

// The set name selects which control interface configureInterface writes to; the two connection
// exports differ in nothing else. The numbers run against the parameter-free order one might
// expect, with LE on "set1", so swapping the strings would send one side's serial settings to the
// other.
constexpr char kBrEdrSet[] = "set2";
constexpr char kLeSet[] = "set1";
// Serves as the inclusive upper limit of the user channel list: 79 entries pass and 80 are
// refused.
constexpr ViInt32 kChannels = 79; // the BR/EDR channels 0..78 a hopping map can hold

// A mode number is the position of its word: 0 is EUT, 1 is NORM and 2 is USER. The limits 0..2 in
// ondris_ConfigureAFHMode keep the index off the closing nullptr, so a new word needs a new limit
// there too.
constexpr ViConstString kAfhModes[] = {"EUT", "NORM", "USER", nullptr};
// Reply words for the Flag output of the LE power control query. The caller gets a ViInt32 and not
// the text, so the order of the words matters to callers.
constexpr ViConstString kPowerFlags[] = {"NONE", "MIN", "MAX", nullptr};
constexpr ViConstString kEutStates[] = {"FAIL", "OK", nullptr};

// The serial settings of one EUT control interface, in parameter order.
ViStatus configureInterface(ViSession io, ViInt32 instance, const char *set, ViInt32 baudRate,
                            ViInt32 comPort, ViBoolean eutReset, ViInt32 parity, ViInt32 stopBits) {
    // Both callers take the same parameters after the instance, so positions 3..7 fit either
    // signature. The set name is chosen by the export and not by its caller, which is why it has
    // no position of its own.
    return ExportFrame(io)
        .instance(instance)
        .addRepCap(set)
        .set(3, "Baud Rate", ONDRIS_ATTR_CONNECTION_BAUD_RATE, baudRate)
        .set(4, "Com Port", ONDRIS_ATTR_CONNECTION_COM_PORT, comPort)
        .set(5, "EUT Reset", ONDRIS_ATTR_CONNECTION_EUT_RESET, eutReset)
        .set(6, "Parity", ONDRIS_ATTR_CONNECTION_PARITY, parity)
        .set(7, "Stop Bits", ONDRIS_ATTR_CONNECTION_STOP_BITS, stopBits)
        .result();
}

} // namespace

#include "setting_exports.inc"

#include "general_setup.def"

ViStatus ondris_ConfigureAudioProfileRoles(ViSession instrumentHandle, ViInt32 instance,
                                           ViInt32 profileRole, ViInt32 zarnRole) {
    // Parameter 2 is the instance, so the two values are numbered from 3. The profile role is set
    // before the ZARN role.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Profile Role", ONDRIS_ATTR_PROFILE_ROLE, profileRole)
        .set(4, "ZARN Role", ONDRIS_ATTR_ZARN_ROLE, zarnRole)
        .result();
}

ViStatus ondris_ConfigureStackDelay(ViSession instrumentHandle, ViInt32 instance,
                                    ViInt32 pollTimeout, ViInt32 testModeActivation) {
    // Two separate attributes set through one frame, so a single status covers both delays.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Poll Timeout", ONDRIS_ATTR_STACK_DELAY_POLL_TIMEOUT, pollTimeout)
        .set(4, "Test Mode Activation", ONDRIS_ATTR_STACK_DELAY_TEST_MODE_ACTIVATION,
             testModeActivation)
        .result();
}

ViStatus ondris_ConfigureConnectionBREDR(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 baudRate, ViInt32 comPort, ViBoolean eutReset,
                                         ViInt32 parity, ViInt32 stopBits) {
    return configureInterface(instrumentHandle, instance, kBrEdrSet, baudRate, comPort, eutReset,
                              parity, stopBits);
}

ViStatus ondris_ConfigureConnectionLE(ViSession instrumentHandle, ViInt32 instance,
                                      ViInt32 baudRate, ViInt32 comPort, ViBoolean eutReset,
                                      ViInt32 parity, ViInt32 stopBits) {
    return configureInterface(instrumentHandle, instance, kLeSet, baudRate, comPort, eutReset,
                              parity, stopBits);
}

ViStatus ondris_ResetLEEUTUSBDevice(ViSession instrumentHandle, ViInt32 instance) {
    // A reset carries no value: send() gets an empty parameter name, and position 3 lies past the
    // export's last parameter.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .send(3, "", ONDRIS_ATTR_CONNECTION_RESET_EUT)
        .result();
}

ViStatus ondris_SendCustomHCIByte(ViSession instrumentHandle, ViInt32 instance, ViUInt8 hciByte) {
    // The attribute is written as a ViInt32. Because hciByte is unsigned, the cast keeps it in
    // 0..255: 0xFF becomes 255 and not -1.
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Byte", ONDRIS_ATTR_SEND_CUSTOM_HCI_BYTE, static_cast<ViInt32>(hciByte))
        .result();
}

ViStatus ondris_ConfigureAFHMode(ViSession instrumentHandle, ViInt32 instance, ViBoolean state,
                                 ViInt32 mode) {
    using namespace ondri::values;
    // This export composes its own command, so it uses instanceNumber() and fills the number into
    // the header; the attribute exports above use instance() instead.
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance);
    // State and mode travel together in one command, state first. Mode 2 sends USER as the second
    // value, while 3 lies outside the limits 0..2.
    send(frame, "CONF:BLU:SIGN{instance}:RFS:AFH", {instance},
         {onOff(state), word(mode, kAfhModes, check(4, "Mode", 0, 2))});
    // The status check comes after the send, so that an error the instrument reports about this
    // command is returned by this call.
    return frame.checkStatus().result();
}

ViStatus ondris_ConfigureAFHUserChannels(ViSession instrumentHandle, ViInt32 instance,
                                         ViInt32 arraySize, const ViInt32 channels[]) {
    using namespace ondri::values;
    // The count is checked before the list is built, because integers() is given arraySize as the
    // length of the caller's array.
    ExportFrame frame(instrumentHandle);
    // The list holds at most one entry per channel; the channel numbers are the instrument's
    // to judge.
    frame.instanceNumber(instance).param(3, "Array Size", [&] {
        // An empty list is refused as well: 0 and 80 fail, 1 and 79 pass.
        return arraySize >= 1 && arraySize <= kChannels
                   ? VI_SUCCESS
                   : ondris::refuseCount(instrumentHandle, arraySize, 1, kChannels);
    });
    // named() gives the list a position and a name but no limits, unlike check() for the AFH mode.
    send(frame, "CONF:BLU:SIGN{instance}:RFS:AFH:UCH", {instance},
         {integers(channels, arraySize, named(4, "Channels"))});
    return frame.checkStatus().result();
}

ViStatus ondris_QueryAFHUserChannels(ViSession instrumentHandle, ViInt32 instance,
                                     ViInt32 arraySize, ViInt32 channels[]) {
    // Works in two stages: the parameters are checked, then the reply is read into the caller's
    // array. With room for 79 and a reply of 20 numbers, the first 20 elements are written and the
    // other 59 keep what they held.
    ExportFrame frame(instrumentHandle);
    // Position 3 is the array size; arrayOutput gives the array itself the next position, 4. A
    // size of 0 is accepted and stores nothing.
    ondris::arrayOutput(frame.instanceNumber(instance), 3, arraySize, channels, "Channels");
    // Leaves before the header is composed, so a refused instance number is not put into a
    // command.
    if (frame.failed()) return frame.result();
    return ondris::queryIntegers(frame, ondri::compose("SENS:BLU:SIGN{instance}:CMAP?", {instance}),
                                 arraySize, channels)
        .result();
}

ViStatus ondris_QueryEUTPowerControlLEState(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 *flag, ViReal64 *delta, ViReal64 *currentPower,
                                            ViInt32 *eutState) {
    using ondris::sense::Field;
    // Ties each output pointer to its parameter position and kind. The two word fields are matched
    // against the tables at the top, the other two are read as real numbers.
    const Field fields[] = {Field::word(3, "Flag", kPowerFlags, flag),
                            Field::real(4, "Delta", delta),
                            Field::real(5, "Current Power", currentPower),
                            Field::word(6, "EUT State", kEutStates, eutState)};
    ExportFrame frame(instrumentHandle);
    frame.range(2, "instance", instance, ondri::kInstanceMin, ondri::kInstanceMax);
    // The state is read, then checked once more: the instrument may report an error that
    // its reply produced.
    return ondris::sense::readInto(
               frame, ondri::compose("SENS:BLU:SIGN{instance}:EUT:PCON:STAT:LES?", {instance}),
               ondris::sense::kIncorrectResponse, fields)
        .checkStatus()
        .result();
}
