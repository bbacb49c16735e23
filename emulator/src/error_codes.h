// SCPI error numbers and their standard texts, and the exception a handler throws to
// abandon a command with one of them.
#pragma once

#include <string>

namespace zarnemu {

namespace err {
constexpr int kNone = 0;
constexpr int kCommandError = -100;
constexpr int kInvalidCharacter = -101;
constexpr int kSyntaxError = -102;
constexpr int kInvalidSeparator = -103;
constexpr int kDataTypeError = -104;
constexpr int kParameterNotAllowed = -108;
constexpr int kMissingParameter = -109;
constexpr int kHeaderSeparatorError = -111;
constexpr int kMnemonicTooLong = -112;
constexpr int kUndefinedHeader = -113;
constexpr int kHeaderSuffixOutOfRange = -114;
constexpr int kNumericDataError = -120;
constexpr int kInvalidCharacterInNumber = -121;
constexpr int kExponentTooLarge = -123;
constexpr int kTooManyDigits = -124;
constexpr int kNumericDataNotAllowed = -128;
constexpr int kInvalidSuffix = -131;
constexpr int kSuffixNotAllowed = -138;
constexpr int kInvalidCharacterData = -141;
constexpr int kCharacterDataTooLong = -144;
constexpr int kCharacterDataNotAllowed = -148;
constexpr int kInvalidStringData = -151;
constexpr int kStringDataNotAllowed = -158;
constexpr int kInvalidBlockData = -161;
constexpr int kBlockDataNotAllowed = -168;
constexpr int kExpressionDataNotAllowed = -178;
constexpr int kExecutionError = -200;
constexpr int kSettingsConflict = -221;
constexpr int kDataOutOfRange = -222;
constexpr int kTooMuchData = -223;
constexpr int kIllegalParameterValue = -224;
constexpr int kMassStorageError = -250;
constexpr int kFileNameNotFound = -256;
constexpr int kFileNameError = -257;
constexpr int kSystemError = -310;
constexpr int kSelfTestFailed = -330;
constexpr int kQueueOverflow = -350;
constexpr int kInputBufferOverrun = -363;
constexpr int kQueryInterrupted = -410;
constexpr int kQueryUnterminated = -420;
}  // namespace err

// The standard text of an error number; "Unknown error" for numbers we do not know, so
// that an error pushed by a test with an unlisted number still reads sensibly.
const char* errorText(int code);
bool hasStandardText(int code);

// Command errors (-100..-199) abandon the rest of the program message; the others only
// the command that raised them.
inline bool isCommandError(int code) { return code <= -100 && code > -200; }

struct ScpiError {
  int code;
  std::string info;  // device-dependent detail appended to the text after ";"
};

[[noreturn]] inline void fail(int code, std::string info = {}) { throw ScpiError{code, std::move(info)}; }

}  // namespace zarnemu
