// Scanning instrument text with a scan format of the driver's, bounded (internal).
#pragma once

#include <string>

// Number of conversions of a scan format that store a value ("%%" and "%*..." store none).
int KvCoreInt_StoredConversions(const char *format);

// Scans `text` with a format that stores at most `fields` values, each a text or a number;
// every stored value lands in its own buffer that is larger than the text, so no
// conversion can overrun it. Returns the number of values stored (sscanf's count), or -2
// when the format stores more values than allowed.
int KvCoreInt_BoundedScan(const std::string &text, const char *format, int fields,
                          std::string out[]);
