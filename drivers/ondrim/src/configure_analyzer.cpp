// Analyzer, display and RF channel settings: attribute setters, one row each.
#include "ondri_common/frame.h"
#include "ondrim.h"

using ondri::ExportFrame;

// Turns each exported call into one ExportFrame chain: the session opens the frame, the instance
// is added, the remaining arguments are set as attributes, and result() supplies the returned
// ViStatus. The number given to set is the argument's one-based position in the exported
// signature, so the first setting after session and instance is 3. Nothing is kept here between
// calls.
ViStatus ondrim_ConfigureMeasurementDisplay(ViSession instrumentHandle, ViInt32 instance,
                                            ViInt32 measurementDisplay) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Measurement Display", ONDRIM_ATTR_CONFIGURE_DISPLAY, measurementDisplay)
        .result();
}

ViStatus ondrim_ConfigureAnalyzerExternalAttenuation(ViSession instrumentHandle, ViInt32 instance,
                                                     ViReal64 externalAttenuation) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "External Attenutation", ONDRIM_ATTR_INPUT_EXTERNAL_ATTENUTATION,
             externalAttenuation)
        .checkStatus()
        .result();
}

// Three attributes are set in argument order, with one checkStatus after the last rather than one
// per attribute.
ViStatus ondrim_ConfigureAnalyzer(ViSession instrumentHandle, ViInt32 instance,
                                  ViReal64 expectedNominalPower, ViReal64 margin,
                                  ViReal64 centerFrequency) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Expected Nominal Power", ONDRIM_ATTR_ANALYZER_EXPECTED_NOMINAL_POWER,
             expectedNominalPower)
        .set(4, "Margin", ONDRIM_ATTR_ANALYZER_USER_MARGIN, margin)
        .set(5, "Center Frequency", ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY, centerFrequency)
        .checkStatus()
        .result();
}

// Position 3 appears twice because the null check and the setter concern the same argument. The
// check stands first so the pointer is examined before it is passed on as a string attribute.
ViStatus ondrim_ConfigureAnalyzerCombinedSignalPath(ViSession instrumentHandle, ViInt32 instance,
                                                    ViConstString master) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .notNull(3, "Master", master)
        .set(3, "Master", ONDRIM_ATTR_ANALYZER_COMBINED_SIGNAL_PATH,
             static_cast<ViConstString>(master))
        .result();
}

ViStatus ondrim_ConfigureRF(ViSession instrumentHandle, ViInt32 instance, ViInt32 channelToMeasure,
                            ViInt32 measurementMode) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Channel To Measure", ONDRIM_ATTR_CONFIGURE_RF_CHANNEL_TO_MEASURE, channelToMeasure)
        .set(4, "Measurement Mode", ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE, measurementMode)
        .result();
}

// Takes the same kind of argument as ondrim_ConfigureRF but targets a separate attribute, so
// neither call passes a value for the other's mode.
ViStatus ondrim_ConfigureRFLowEnergyMeasurementMode(ViSession instrumentHandle, ViInt32 instance,
                                                    ViInt32 measurementMode) {
    return ExportFrame(instrumentHandle)
        .instance(instance)
        .set(3, "Measurement Mode", ONDRIM_ATTR_CONFIGURE_RF_MEASUREMENT_MODE_LE, measurementMode)
        .result();
}
