// Instrument model and option checks of attribute records.
#pragma once

#include "kvcore/types.h"

// Declares checks of the instrument's model and options against text lists, with the list helpers
// beside them; the two session-based checks give their verdict through a pointer, separate from
// the returned status.
KV_NODISCARD ViStatus KvCoreInt_CheckInstrumentModel(ViSession io, ViConstString modelsList,
                                                     ViBoolean report, ViBoolean *supported);
KV_NODISCARD ViStatus KvCoreInt_CheckInstrumentOptions(ViSession io,
                                                       ViConstString optionsExpression,
                                                       ViBoolean report, ViBoolean *installed);
// Takes no session, so the caller must supply both the option list and the K0 override.
ViBoolean KvCore_HasInstrumentOption(ViConstString optionList, ViConstString optionName,
                                     ViBoolean k0Override);
KV_NODISCARD ViStatus KvCore_FindListElement(ViConstString list, ViChar delimiter,
                                             ViConstString text, ViInt32 *index,
                                             ViInt32 *startPosition);
// optionText is writable and comes without a capacity, so pass a modifiable buffer, never a string
// literal.
KV_NODISCARD ViStatus KvCore_NormalizeOptionList(ViChar optionText[], ViInt32 itemForm,
                                                 ViBoolean *k0Flag);
