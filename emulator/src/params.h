// Parameter rules of a command and the typed values they turn tokens into. A rule names
// what a parameter may be (number with range and unit, integer, boolean, one of a set of
// mnemonics, string, block) and whether it may be left out; `convertParameters` checks a
// unit's tokens against the rules and reports the SCPI error of the first mismatch.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "program_parser.h"

namespace zarnemu {

struct ParamRule {
    enum class Type { Number, Integer, Boolean, Choice, String, Block };
    Type type = Type::Number;
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    double def = 0;
    std::string unit;                 // upper case base unit, e.g. "HZ"; empty: no suffix
    std::vector<std::string> choices; // Choice: mnemonics in SCPI notation, e.g. "ASCii"
    bool optional = false;
    bool allowNan = false;   // NAN, INF and NINF accepted as numbers
    bool allowOnOff = false; // Number: ON and OFF accepted too (Value::text "ON"/"OFF")

    ParamRule &orOmitted() {
        optional = true;
        return *this;
    }
    ParamRule &withUnit(std::string baseUnit) {
        unit = std::move(baseUnit);
        return *this;
    }
    ParamRule &withNan() {
        allowNan = true;
        return *this;
    }
    ParamRule &withOnOff() {
        allowOnOff = true;
        return *this;
    }
};

ParamRule number(double min, double max, double def);
ParamRule integer(int64_t min, int64_t max, int64_t def);
ParamRule boolean();
ParamRule choice(std::vector<std::string> mnemonics);
ParamRule text();
ParamRule block();

struct Value {
    bool present = false;   // false for an optional parameter left out
    double number = 0;      // Number
    int64_t integer = 0;    // Integer, Boolean (0/1), Choice (index into the rule's choices)
    std::string text;       // String; Choice: the long form in upper case
    std::string_view bytes; // Block (a view into the program message)
    bool special = false;   // given as MIN, MAX or DEF

    bool flag() const { return integer != 0; }
};

// Converts `tokens` by `rules` into `out`. Returns 0 or the SCPI error number.
int convertParameters(const std::vector<Token> &tokens, const std::vector<ParamRule> &rules,
                      std::vector<Value> &out);

// True when `word` (any case) is the short or the long form of the SCPI-notation
// mnemonic `notation` ("MAXimum" matches "MAX" and "maximum").
bool matchesMnemonic(std::string_view word, std::string_view notation);

} // namespace zarnemu
