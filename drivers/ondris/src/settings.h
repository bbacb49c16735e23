// Pieces the configuration exports share: the checks of caller text that travels inside a
// command, the text reader, and the display name of the burst-type selector.
#pragma once

#include "ondri_common/frame.h"
#include "type_attributes.h"

namespace ondris {

inline constexpr char kBurstType[] = "Burst Type";
inline constexpr ViInt32 kAddressDigits = 12;

// Refuses (KV_ERROR_INVALID_PARAMETER, with the reason) a text that is not exactly twelve
// hexadecimal digits. Applied whatever the range checking: the text becomes part of a
// command.
ViStatus checkAddress(ViSession io, ViConstString text);
// Refuses a null text, or one holding a quote (double or single), a line feed or a carriage
// return, which would end the quoted string or split the command it is written into.
ViStatus checkPlainText(ViSession io, ViConstString text);

// Refuses a count of list entries outside minimum..maximum (the entries a command can hold),
// whatever the range checking.
ViStatus refuseCount(ViSession io, ViInt32 count, ViInt32 minimum, ViInt32 maximum);

// A Bluetooth device address written to `id` (parameter 3) after checkAddress.
ViStatus setAddress(ViSession io, ViInt32 instance, const char *name, ViAttr id,
                    ViConstString address);

// A text attribute read into `bufferSize` bytes at `position`, with the interface set `set`
// (or none) added to the instance's repeated-capability name.
ViStatus readText(ViSession io, ViInt32 instance, const char *set, ViInt32 position,
                  const char *name, ViAttr id, ViInt32 bufferSize, ViChar value[]);

} // namespace ondris
