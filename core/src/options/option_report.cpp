/*
 * Collects warnings about option tokens that were not understood, as one text with a line per
 * token. Tokens come in through unknownName or checkValue, and both append through add, which
 * keeps the first status for the whole report. checkValue judges a value by its grammar and, when
 * it fails, also states what the lenient parser made of it. Once the tokens are through, record
 * stores text and status in the session.
 */
#include "options/option_report.h"

#include <cmath>
#include <limits>

#include "convert/words.h"

namespace kvoptions {

namespace {

const char *endOf(const std::string &text) { return text.c_str() + text.size(); }

// An empty text or a signed one such as "-1" does not pass.
bool onlyDecimalDigits(const std::string &text) {
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

bool isBooleanValue(const std::string &value) {
    return kvconvert::classifyBooleanWord(value) != kvconvert::BooleanWord::None ||
           onlyDecimalDigits(value);
}

// A decimal number whose integer part ViInt32 cannot hold (the parser reads it as the
// smallest ViInt32); radix forms keep their low bits and are no such case.
bool isDecimalOutsideViInt32(const std::string &value) {
    ViReal64 real = 0;
    if (!KvCoreInt_ParseStrictViReal64(value.c_str(), endOf(value), &real)) return false;
    const double truncated = std::trunc(real);
    // Truncating first lets "2147483647.9" pass as 2147483647, while "2147483648" is outside. The
    // negated form also counts a NaN as outside, since its comparisons are false.
    return !(truncated >= std::numeric_limits<ViInt32>::min() &&
             truncated <= std::numeric_limits<ViInt32>::max());
}

std::string quoted(const std::string &text) { return "'" + text + "'"; }

} // namespace

void OptionReport::add(ViStatus status, const Token &token, const std::string &why) {
    if (status_ == VI_SUCCESS) status_ = status;
    if (!text_.empty()) text_ += '\n';
    text_ += "Option string token " + quoted(token.whole) + ": " + why;
}

void OptionReport::unknownName(const Token &token) {
    add(KV_WARN_OPTION_UNKNOWN_NAME, token,
        token.hasKey ? quoted(token.key) + " is not an option name; kept in Driver Setup."
                     : std::string("the token names no option; kept in Driver Setup."));
}

void OptionReport::checkValue(const Token &token, ValueGrammar grammar) {
    const std::string &value = token.value;
    if (grammar == ValueGrammar::Boolean && !isBooleanValue(value)) {
        add(KV_WARN_OPTION_UNKNOWN_VALUE, token,
            quoted(value) +
                " is no Boolean value (1/0, True/False, On/Off, VI_TRUE/VI_FALSE, All/None); "
                "read as " +
                (KvCore_ParseViBoolean(value.c_str()) ? "True." : "False."));
        return;
    }
    // Word and DriverSetup values leave here unjudged.
    if (grammar != ValueGrammar::Integer) return;
    const std::string readAs =
        "; read as " + std::to_string(KvCore_ParseViInt32(value.c_str())) + ".";
    ViInt32 number = 0;
    // The range is checked only for texts that parse as numbers, so a value gets at most one line.
    if (!KvCoreInt_ParseStrictViInt32(value.c_str(), endOf(value), &number)) {
        add(KV_WARN_OPTION_UNKNOWN_VALUE, token,
            quoted(value) +
                " is no integer (decimal digits with an optional fraction, or #H, #Q, #O or #B "
                "digits)" +
                readAs);
    } else if (isDecimalOutsideViInt32(value)) {
        add(KV_WARN_OPTION_UNKNOWN_VALUE, token,
            quoted(value) + " is outside the integer range -2147483648..2147483647" + readAs);
    }
}

ViStatus OptionReport::record(ViSession io, const KvSession &session) const {
    // A negative primaryError is an error already held, which a warning must not replace; the
    // status is returned either way.
    if (status_ != VI_SUCCESS && session.primaryError >= 0)
        (void)KvCore_SetErrorInfo(io, VI_TRUE, status_, 0, text_.c_str());
    return status_;
}

} // namespace kvoptions
