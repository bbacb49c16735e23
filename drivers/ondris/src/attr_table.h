// The signaling attribute table handed to the core: the inherent records of the core first,
// then the driver's groups. Its size is the groups' sizes.
#pragma once

#include "attr_connection.h"
#include "attr_dtx.h"
#include "attr_rx_quality.h"
#include "attr_setup_audio.h"
#include "attr_state_eut.h"
#include "attr_system_rf.h"

namespace ondris::attr {

inline constexpr auto kAttributeTable = pointersTo(
    kvInherentAttributes, kSystemAndRfAttributes, kDirtyTransmitterAttributes,
    kSetupAndAudioAttributes, kConnectionAttributes, kStateAndEutAttributes, kRxQualityAttributes);

} // namespace ondris::attr
