/*
 * Caller text and list counts bound for an instrument command are tested here, and a refusal
 * records its reason in the session and returns KV_ERROR_INVALID_PARAMETER. The checks report
 * through a status, so setAddress can run one as a step of its export frame, ahead of the
 * attribute write.
 */
#include "settings.h"

#include <cctype>
#include <cstring>

namespace ondris {

namespace {

ViStatus refuseText(ViSession io, const char *reason) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_PARAMETER, 0, KV_ELABORATION_SIZE, "%s",
                          reason);
    return KV_ERROR_INVALID_PARAMETER;
}

} // namespace

ViStatus checkAddress(ViSession io, ViConstString text) {
    if (text == nullptr) return InvalidNullPointer(io, text);
    const size_t length = std::strlen(text);
    // A wrong length makes hex false at once, so the loop looks at the characters only when there
    // are exactly twelve; "12345" is refused without a digit test.
    bool hex = length == static_cast<size_t>(kAddressDigits);
    // isxdigit is undefined for a negative argument, which a plain char above 0x7F can give, hence
    // the cast.
    for (size_t i = 0; hex && i < length; ++i)
        hex = std::isxdigit(static_cast<unsigned char>(text[i])) != 0;
    return hex ? VI_SUCCESS : refuseText(io, "The address must be 12 hexadecimal digits");
}

ViStatus checkPlainText(ViSession io, ViConstString text) {
    if (text == nullptr) return InvalidNullPointer(io, text);
    // strpbrk gives null when none of the four characters occurs, so an empty text passes.
    return std::strpbrk(text, "\"'\n\r") == nullptr
               ? VI_SUCCESS
               : refuseText(io, "The text must not hold quotes or line breaks");
}

ViStatus refuseCount(ViSession io, ViInt32 count, ViInt32 minimum, ViInt32 maximum) {
    KvCoreInt_RecordError(io, VI_FALSE, KV_ERROR_INVALID_PARAMETER, 0, KV_ELABORATION_SIZE,
                          "The list holds %ld..%ld entries, not %ld", static_cast<long>(minimum),
                          static_cast<long>(maximum), static_cast<long>(count));
    return KV_ERROR_INVALID_PARAMETER;
}

ViStatus setAddress(ViSession io, ViInt32 instance, const char *name, ViAttr id,
                    ViConstString address) {
    return ondri::ExportFrame(io)
        .instance(instance)
        .param(3, name, [&] { return checkAddress(io, address); })
        .set(3, name, id, address)
        .result();
}

ViStatus readText(ViSession io, ViInt32 instance, const char *set, ViInt32 position,
                  const char *name, ViAttr id, ViInt32 bufferSize, ViChar value[]) {
    ondri::ExportFrame frame(io);
    frame.instance(instance);
    if (set != nullptr) frame.addRepCap(set);
    return frame.get(position, name, id, bufferSize, value).result();
}

} // namespace ondris
