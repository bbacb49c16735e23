// The interface to the device under test: hardware interface, protocol, serial settings,
// the device refresh and reset events, the reset result and the COM port catalogue.
#include <string>

#include "ondri_common/frame.h"
#include "ondri_common/instance_event.h"
#include "ondri_common/result_readers.h"
#include "ondrim.h"

using ondri::ExportFrame;

ViStatus ondrim_ConfigureDUTHWInterface(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 hwInterface) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "HW Interface", 1150134, hwInterface)
        .result();
}

ViStatus ondrim_ConfigureEUTCommunicationProtocol(ViSession instrumentHandle, ViInt32 instance,
                                                  ViInt32 communicationProtocol) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Communication Protocol", 1150137, communicationProtocol)
        .result();
}

ViStatus ondrim_ConfigureDUTRS232(ViSession instrumentHandle, ViInt32 instance,
                                  ViInt32 virtualCOMPort, ViInt32 baudRate, ViInt32 stopBits,
                                  ViInt32 parity, ViInt32 protocol) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Virtual COM Port", 1150138, virtualCOMPort)
        .set(4, "Baud Rate", 1150139, baudRate)
        .set(5, "Stop Bits", 1150140, stopBits)
        .set(6, "Parity", 1150141, parity)
        .set(7, "Protocol", 1150142, protocol)
        .result();
}

ViStatus ondrim_RefreshDUTDevices(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150133);
}

ViStatus ondrim_ResetEUT(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150135);
}

ViStatus ondrim_CleanEventLog(ViSession instrumentHandle, ViInt32 instance) {
    return ondri::sendInstanceEvent(instrumentHandle, instance, 1150143);
}

ViStatus ondrim_QueryEUTResult(ViSession instrumentHandle, ViInt32 instance, ViInt32 *result) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .get(3, "Result", 1150136, result)
        .result();
}

ViStatus ondrim_QueryDUTCOMPortsCatalog(ViSession instrumentHandle, ViInt32 instance,
                                        ViInt32 arraySize, ViChar catalog[]) {
    ExportFrame frame(instrumentHandle);
    frame.instanceNumber(instance).notNull(4, "Catalog", catalog);
    const std::string command =
        ondri::results::compose("CONF:BLU:MEAS{instance}:COMS:PORT:CAT?", {instance});
    // A catalogue cut to the buffer is reported by its needed size, unless the status check
    // finds an instrument error.
    ViStatus cut = VI_SUCCESS;
    frame.run([&] {
        cut = KvCore_QueryViStringUnknownLength(instrumentHandle, command.c_str(), arraySize,
                                                catalog, nullptr);
        return cut;
    });
    frame.checkStatus();
    return frame.result() == VI_SUCCESS && cut > VI_SUCCESS ? cut : frame.result();
}
