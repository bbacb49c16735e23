// Initialisation, close and reset: the shared bodies of the driver-common layer with the
// signaling driver's description.
#include "ondris.h"
#include "ondris_driver.h"

using ondris::kDriver;

// Supplies kDriver, which gives the shared body this driver's descriptor, identity and default
// set-up. The new session comes back through instrumentHandle.
ViStatus ondris_init(ViRsrc resourceName, ViBoolean idQuery, ViBoolean resetDevice,
                     ViSession *instrumentHandle) {
    return ondri::init(kDriver, resourceName, idQuery, resetDevice, instrumentHandle);
}

ViStatus ondris_InitWithOptions(ViRsrc resourceName, ViBoolean idQuery, ViBoolean resetDevice,
                                ViString optionString, ViSession *instrumentHandle) {
    return ondri::initWithOptions(kDriver, resourceName, idQuery, resetDevice, optionString,
                                  instrumentHandle);
}

// Needs only the session, where init and reset also take the driver description.
ViStatus ondris_close(ViSession instrumentHandle) { return ondri::close(instrumentHandle); }

ViStatus ondris_reset(ViSession instrumentHandle) {
    return ondri::reset(kDriver, instrumentHandle);
}
