// Value formatting and response parsing.
#pragma once

#include "kvcore/types.h"

// Trims white space at both ends in place and removes one enclosing pair of quotes:
// mode 0 both kinds, 1 single quotes, 2 double quotes, 3 or more trimming only.
// Returns the resulting length.
ViInt32 KvCore_TrimAndUnquote(ViChar *text, ViInt32 mode);
