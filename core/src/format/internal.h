// Text helpers of the formatting concern, shared with the core's own parsers. Private to
// the core.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kvcore/format.h"

// A message built in a fixed buffer of KV_ELABORATION_SIZE bytes: appends are cut at its
// end, never overflowed, and the text is always terminated.
class KvElaborationText {
public:
    void add(std::string_view part);
    void addInt(long value);
    const char *text() const { return text_; }

private:
    char text_[KV_ELABORATION_SIZE] = {};
    size_t length_ = 0;
};

// Numbers in message texts, written with a decimal point whatever the host's locale: the
// general form of "%.12G" (with the words NAN, INF, -INF) and the fixed form of "%.<n>f".
struct KvNumberText {
    explicit KvNumberText(ViReal64 value);
    KvNumberText(ViReal64 value, int decimals);
    const char *text() const { return text_; }

private:
    char text_[KV_NUMBER_TEXT_SIZE] = {};
};

// KvCoreInt_SmartEnumMatch on a text that need not be terminated.
ViInt32 KvCoreInt_SmartEnumMatchText(std::string_view response, const KvDiscreteRangeTable &table);

// Appends the parts (null ones skipped) to a malloc'd text in one growth, with the
// allocation failures of KvCore_StrCatDynamicString.
KV_NODISCARD ViStatus KvCoreInt_StrCatParts(ViSession io, ViChar **text,
                                            std::initializer_list<ViConstString> parts);

// KvCore_TrimAndUnquote (mode 0) of a copy of `text`.
std::string KvCoreInt_TrimmedUnquoted(std::string_view text);
// `text` with the letters A to Z lowered.
std::string KvCoreInt_LowerAscii(std::string_view text);

namespace kvformat {

// Records KV_ERROR_TYPES_DO_NOT_MATCH for a value of `dataType` that the operation cannot
// handle, with the context text when there is one, and returns it.
KV_NODISCARD ViStatus typeMismatch(ViSession io, ViInt32 dataType, const char *context);

} // namespace kvformat
