// The interface to the device under test: hardware interface, protocol, serial settings,
// the device refresh and reset events, the reset result and the COM port catalogue.
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/instance_event.h"
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using ondri::ExportFrame;

// The interface is passed as the plain integer of the caller. This function does no mapping of its
// own; the attribute named in the row decides how the value is used.
ViStatus ondrim_ConfigureDUTHWInterface(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 hwInterface) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "HW Interface", ONDRIM_ATTR_DUT_HW_INTERFACE, hwInterface)
        .result();
}

// Sets a separate attribute from the hardware interface, so neither call changes the argument or
// the attribute of the other.
ViStatus ondrim_ConfigureEUTCommunicationProtocol(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 communicationProtocol) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Communication Protocol", ONDRIM_ATTR_EUT_COMMUNICATION_PROTOCOL,
             communicationProtocol)
        .result();
}

// Writes five attributes in parameter order, numbers 3 to 7. All five arguments are ViInt32, so
// swapped arguments compile without a message.
ViStatus ondrim_ConfigureDUTRS232(ViSession instrumentHandle, ViInt32 instance,
                                  ViInt32 virtualCOMPort, ViInt32 baudRate, ViInt32 stopBits,
                                  ViInt32 parity, ViInt32 protocol) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Virtual COM Port", ONDRIM_ATTR_DUT_VIRTUAL_COM_PORT, virtualCOMPort)
        .set(4, "Baud Rate", ONDRIM_ATTR_DUT_BAUD_RATE, baudRate)
        .set(5, "Stop Bits", ONDRIM_ATTR_DUT_STOP_BITS, stopBits)
        .set(6, "Parity", ONDRIM_ATTR_DUT_PARITY, parity)
        .set(7, "Protocol", ONDRIM_ATTR_DUT_PROTOCOL, protocol)
        .result();
}

// An event has no value, so only the session, the instance and the attribute are passed on.
ViStatus ondrim_RefreshDUTDevices(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIM_ATTR_DUT_REFRESH_DEVICES);
}

// Only triggers the reset. The outcome is read separately with ondrim_QueryEUTResult.
ViStatus ondrim_ResetEUT(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIM_ATTR_EUT_RESET);
}

ViStatus ondrim_CleanEventLog(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, ONDRIM_ATTR_EVENT_LOG_CLEAN);
}

// Reads through the frame's get, which takes the caller's pointer as parameter 3, where the
// setters take a value.
ViStatus ondrim_QueryEUTResult(ViSession instrumentHandle, ViInt32 instance, ViInt32 *result) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(3, "Result", ONDRIM_ATTR_QUERY_RESET_EUT_RESULT, result)
        .result();
}

ViStatus ondrim_QueryDUTCOMPortsCatalog(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 arraySize, ViChar catalog[]) {
    ExportFrame frame(instrumentHandle);
    // The pointer is checked as parameter 4, because the array size before it is number 3.
    frame.instanceNumber(instance).notNull(4, "Catalog", catalog);
    const std::string command =
        ondri::results::compose("CONF:BLU:MEAS{instance}:COMS:PORT:CAT?", {instance});
    // A catalogue cut to the buffer is reported by its needed size, unless the status check
    // finds an instrument error.
    ViStatus cut = VI_SUCCESS;
    // The lambda captures by reference, so the status of the query is still in cut after run has
    // returned. It is needed again once the instrument status has been checked.
    frame.run([&] {
        cut = KvCore_QueryViStringUnknownLength(instrumentHandle, command.c_str(), arraySize,
                                                catalog, nullptr);
        return cut;
    });
    // Must come before the return value is chosen, since an instrument error found here takes
    // precedence over the size in cut.
    frame.checkStatus();
    // A positive cut is returned only when the frame holds VI_SUCCESS. With cut at 120 and no
    // error the caller gets 120; with an error in the frame the caller gets that error. If cut is
    // zero or negative, the frame's own result is returned.
    return frame.result() == VI_SUCCESS && cut > VI_SUCCESS ? cut : frame.result();
}
