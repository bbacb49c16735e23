// Text forms of bytes, statuses and ids for call lines and failure messages.
#ifndef ONDRI_TESTS_SCRIPTED_TEXT_H
#define ONDRI_TESTS_SCRIPTED_TEXT_H

#include <visa/visa.h>

#include <string>
#include <string_view>

namespace scripted {

std::string hexId(ViUInt32 id);          // "0x3FFF001A"
std::string statusName(ViStatus status); // "VI_ERROR_TMO" or "0xBFFF1234"
// "\"*IDN?\\n\"" for up to kShownBytes bytes, "<N bytes>" beyond.
std::string shownBytes(std::string_view bytes);
std::string writeLine(const char *function, std::string_view bytes, bool end);

inline constexpr std::size_t kShownBytes = 256;

} // namespace scripted

#endif
