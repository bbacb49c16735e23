// Analyzer, display and RF channel settings: attribute setters, one row each.
#include "ondri_common/frame.h"
#include "ondrim.h"

using ondri::ExportFrame;

ViStatus ondrim_ConfigureMeasurementDisplay(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 measurementDisplay) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Measurement Display", 1150048, measurementDisplay)
        .result();
}

ViStatus ondrim_ConfigureAnalyzerExternalAttenuation(ViSession instrumentHandle, ViInt32 instance,
                                                     ViReal64 externalAttenuation) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "External Attenutation", 1150002, externalAttenuation)
        .checkStatus()
        .result();
}

ViStatus ondrim_ConfigureAnalyzer(ViSession instrumentHandle, ViInt32 instance,
                                  ViReal64 expectedNominalPower, ViReal64 margin,
                                  ViReal64 centerFrequency) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Expected Nominal Power", 1150003, expectedNominalPower)
        .set(4, "Margin", 1150004, margin)
        .set(5, "Center Frequency", 1150005, centerFrequency)
        .checkStatus()
        .result();
}

ViStatus ondrim_ConfigureAnalyzerCombinedSignalPath(ViSession instrumentHandle, ViInt32 instance,
                                                    ViString master) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .notNull(3, "Master", master)
        .set(3, "Master", 1150049, static_cast<ViConstString>(master))
        .result();
}

ViStatus ondrim_ConfigureRF(ViSession instrumentHandle, ViInt32 instance, ViInt32 channelToMeasure,
                            ViInt32 measurementMode) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Channel To Measure", 1150050, channelToMeasure)
        .set(4, "Measurement Mode", 1150051, measurementMode)
        .result();
}

ViStatus ondrim_ConfigureRFLowEnergyMeasurementMode(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 measurementMode) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Measurement Mode", 1150114, measurementMode)
        .result();
}
