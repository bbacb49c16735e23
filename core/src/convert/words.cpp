// Word lists of instrument responses.
#include "convert/chars.h"
#include "convert/words.h"

#include <array>

namespace kvconvert {
namespace {

struct NumberWordEntry {
    std::string_view text;
    NumberWord word;
};

// Each spelling needs its own row, since the lookup folds no case. No text occurs twice, so the
// order of the rows does not affect the result. The array size must grow with the rows: a 46th row
// does not compile.
constexpr std::array<NumberWordEntry, 45> numberWords{{
    {"Nan", NumberWord::NotANumber},
    {"NAN", NumberWord::NotANumber},
    {"nan", NumberWord::NotANumber},
    {"NaN", NumberWord::NotANumber},
    {"N/A", NumberWord::NotANumber},
    {"n/a", NumberWord::NotANumber},
    {"---", NumberWord::NotANumber},
    {"NAV", NumberWord::NotANumber},
    {"NaV", NumberWord::NotANumber},
    {"NCAP", NumberWord::NotANumber},
    {"DTX", NumberWord::NotANumber},
    {"INV", NumberWord::NotANumber},
    {"NONE", NumberWord::NotANumber},
    {"none", NumberWord::NotANumber},
    {"None", NumberWord::NotANumber},
    {"UND", NumberWord::NotANumber},
    {"Inf", NumberWord::PlusInfinity},
    {"INF", NumberWord::PlusInfinity},
    {"INFINITY", NumberWord::PlusInfinity},
    {"+inf", NumberWord::PlusInfinity},
    {"+Infinity", NumberWord::PlusInfinity},
    {"+infinity", NumberWord::PlusInfinity},
    {"+Inf", NumberWord::PlusInfinity},
    {"+INF", NumberWord::PlusInfinity},
    {"+INFINITY", NumberWord::PlusInfinity},
    {"-Inf", NumberWord::MinusInfinity},
    {"-INF", NumberWord::MinusInfinity},
    {"-INFINITY", NumberWord::MinusInfinity},
    {"-inf", NumberWord::MinusInfinity},
    {"-Infinity", NumberWord::MinusInfinity},
    {"-infinity", NumberWord::MinusInfinity},
    {"OFL", NumberWord::Overflow},
    {"ofl", NumberWord::Overflow},
    {"Ofl", NumberWord::Overflow},
    {"OK", NumberWord::Overflow},
    {"ULEU", NumberWord::Overflow},
    {"Uleu", NumberWord::Overflow},
    {"UFL", NumberWord::Underflow},
    {"ufl", NumberWord::Underflow},
    {"Ufl", NumberWord::Underflow},
    {"OFF", NumberWord::Underflow},
    {"Off", NumberWord::Underflow},
    {"DC", NumberWord::Underflow},
    {"ULEL", NumberWord::Underflow},
    {"Ulel", NumberWord::Underflow},
}};

struct BooleanWordEntry {
    std::string_view text;
    BooleanWord word;
};

// OFF, Off, NONE, None and none also stand in the number list with another meaning, so the
// function the caller picks decides how they are read: OFF is Underflow as a number word and False
// as a boolean word.
constexpr std::array<BooleanWordEntry, 22> booleanWords{{
    {"1", BooleanWord::True},         {"TRUE", BooleanWord::True},    {"True", BooleanWord::True},
    {"true", BooleanWord::True},      {"VI_TRUE", BooleanWord::True}, {"ON", BooleanWord::True},
    {"On", BooleanWord::True},        {"on", BooleanWord::True},      {"ALL", BooleanWord::True},
    {"All", BooleanWord::True},       {"all", BooleanWord::True},     {"0", BooleanWord::False},
    {"FALSE", BooleanWord::False},    {"False", BooleanWord::False},  {"false", BooleanWord::False},
    {"VI_FALSE", BooleanWord::False}, {"OFF", BooleanWord::False},    {"Off", BooleanWord::False},
    {"off", BooleanWord::False},      {"NONE", BooleanWord::False},   {"None", BooleanWord::False},
    {"none", BooleanWord::False},
}};

// No number word begins like a decimal number; this spares the list walk for the
// common numeric response.
bool looksNumeric(std::string_view text) {
    // Reads the first character without a test, so the text must not be empty; classifyNumberWord
    // rules that out before it calls.
    if (isDigitOrPoint(text[0])) return true;
    // A sign alone settles nothing: "-5" and "+.5" are taken as numbers, while "-inf" and "---" go
    // on to the list.
    return (text[0] == '+' || text[0] == '-') && text.size() > 1 && isDigitOrPoint(text[1]);
}

// Length of "+INFINITY" and "-Infinity", the longest rows. A longer word added to the list would
// never match until this is raised.
constexpr size_t longestNumberWord = 9;

} // namespace

NumberWord classifyNumberWord(std::string_view text) {
    // A text of ten characters or more cannot equal any row, so it skips the list as well.
    if (text.empty() || text.size() > longestNumberWord || looksNumeric(text))
        return NumberWord::None;
    for (const NumberWordEntry &entry : numberWords)
        if (entry.text == text) return entry.word;
    return NumberWord::None;
}

// Takes no numeric shortcut, because "1" and "0" are words here; an empty text simply matches no
// row.
BooleanWord classifyBooleanWord(std::string_view text) {
    for (const BooleanWordEntry &entry : booleanWords)
        if (entry.text == text) return entry.word;
    return BooleanWord::None;
}

} // namespace kvconvert
