// What the main pass of the option string took without understanding it: a token whose name
// is no option, or a value that is no word or number of its option. Nothing of it fails the
// pass (the token stays in Driver Setup, the value is read as the option's parser reads it);
// the pass returns a warning and the session's error record names each such token.
#pragma once

#include <string>

#include "options/token.h"

namespace kvoptions {

// What an option's value must be.
enum class ValueGrammar {
    Boolean,     // a Boolean word, or decimal digits (true when not 0)
    Integer,     // a decimal number (fraction dropped) or a #H, #Q, #O or #B form in ViInt32
    Word,        // a word of the option's own, checked where it is applied
    DriverSetup, // a Driver Setup entry that the core or a driver reads itself
};

class OptionReport {
public:
    // A token with "=" whose name is empty or none of the options.
    void unknownName(const Token &token);
    // A value that the option's grammar does not take.
    void checkValue(const Token &token, ValueGrammar grammar);

    // One line per token noted, empty when there is nothing to report.
    const std::string &text() const { return text_; }
    // VI_SUCCESS when there is nothing to report; else the warning of the first token noted.
    ViStatus status() const { return status_; }
    // Records the report as the session's warning unless it already holds an error, and
    // returns status().
    ViStatus record(ViSession io, const KvSession &session) const;

private:
    void add(ViStatus status, const Token &token, const std::string &why);

    ViStatus status_ = VI_SUCCESS;
    std::string text_;
};

// The report of the tokens that decide how a session is opened (simulate, reusesession,
// useexternalsession, additionalflags), one line per token; empty when all are well formed.
// An opening that fails names them, since the main pass that reports the rest never runs:
// "Simulate=yes" reads as False, and the failure to reach an instrument is its result.
std::string openingTokensReport(ViConstString optionString);

} // namespace kvoptions
