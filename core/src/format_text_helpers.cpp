// Text helpers of the core's own parsers (option string, option list, model map).
#include <string>

#include "kvcore/kvcore.h"

std::string KvCoreInt_TrimmedUnquoted(std::string_view text) {
    std::string copy(text);
    copy.push_back('\0');
    const ViInt32 length = KvCore_TrimAndUnquote(copy.data(), 0);
    copy.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return copy;
}

std::string KvCoreInt_LowerAscii(std::string_view text) {
    std::string lowered(text);
    for (char &c : lowered)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lowered;
}
