// Composed commands that carry a list of values after their header: numbers, counts,
// mnemonics and switches, each checked in parameter order and then written in command
// order, joined by commas:
//
//   ondri::values::send(frame, "CONF:BLU:MEAS{instance}:MEV:LIM:BRAT:DELT", {instance},
//                       {fixed(limit, check(3, "Limit", 100000, 150000)), onOff(limitStatus)});
//
// sends CONF:BLU:MEAS1:MEV:LIM:BRAT:DELT 100000.000000,ON. A header word chosen by a
// parameter ("{type}") is a mnemonic value given before the list. Numbers are written
// independently of the process locale. Nothing is sent when a check fails.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "kvcore/kvcore.h"
#include "ondri_common/command_template.h"
#include "ondri_common/frame.h"

namespace ondri::values {

// The range check of a parameter: its position and display name, and the range that is
// checked while range checking is on. Position 0: the parameter is not checked.
struct Check {
    ViInt32 position = 0;
    const char *name = nullptr;
    ViReal64 minimum = 0;
    ViReal64 maximum = 0;
    bool ranged = false;
};
constexpr Check check(ViInt32 position, const char *name, ViReal64 minimum, ViReal64 maximum) {
    return Check{position, name, minimum, maximum, true};
}
// A parameter that is named (for its null check) but has no range.
constexpr Check named(ViInt32 position, const char *name) { return Check{position, name}; }

enum class Form {
    Fixed,       // a number with six decimals ("%f")
    General,     // a number with up to twelve significant digits ("%.12G")
    Integer,     // a signed whole number
    Count,       // an unsigned whole number, range-checked as unsigned
    SignedCount, // an unsigned whole number, range-checked as a signed 32-bit value
    Word,        // the mnemonic at an index of a null-closed table
    Switch,      // ON for any non-zero value, OFF for 0
    Switches,    // an array, each element ON for any non-zero value ("list")
    SwitchArray, // an array through the core's conversion: ON only for 1 ("array")
    FixedEach,   // an array of numbers with six decimals, each element range-checked
    IntegerEach, // an array of whole numbers, each element range-checked when ranged
};

struct Value {
    Form form;
    Check check = {};
    ViReal64 real = 0;
    long long whole = 0;
    const ViConstString *words = nullptr;
    const void *array = nullptr;
    ViInt32 count = 0;
    ViInt32 first = 0; // Word: the index of the table's first entry
};

constexpr Value fixed(ViReal64 v, Check c = {}) { return {Form::Fixed, c, v}; }
constexpr Value general(ViReal64 v, Check c = {}) { return {Form::General, c, v}; }
constexpr Value integer(ViInt32 v, Check c = {}) { return {Form::Integer, c, 0, v}; }
constexpr Value count(ViUInt32 v, Check c = {}) { return {Form::Count, c, 0, v}; }
constexpr Value signedCount(ViUInt32 v, Check c = {}) { return {Form::SignedCount, c, 0, v}; }
// The index is refused outside the table whatever the range checking; the table's entries
// stand for the indexes from `first` on.
constexpr Value word(ViInt32 index, const ViConstString *table, Check c, ViInt32 first = 0) {
    return {Form::Word, c, 0, index, table, nullptr, 0, first};
}
constexpr Value onOff(ViBoolean v) { return {Form::Switch, {}, 0, v}; }
constexpr Value switches(const ViBoolean *array, ViInt32 n, Check c) {
    return {Form::Switches, c, 0, 0, nullptr, array, n};
}
constexpr Value switchArray(const ViBoolean *array, ViInt32 n, Check c) {
    return {Form::SwitchArray, c, 0, 0, nullptr, array, n};
}
constexpr Value fixedEach(const ViReal64 *array, ViInt32 n, Check c) {
    return {Form::FixedEach, c, 0, 0, nullptr, array, n};
}
constexpr Value integers(const ViInt32 *array, ViInt32 n, Check c) {
    return {Form::IntegerEach, c, 0, 0, nullptr, array, n};
}

// Checks the header word (when given) and the values in parameter order, composes the
// header with the numbers and the word, appends a space and the values, and writes the
// command; the failure of a check is elaborated with the parameter's position and name.
ExportFrame &sendComposed(ExportFrame &frame, const char *header, std::span<const long> numbers,
                          const Value *headerWord, std::span<const Value> values);

template <std::size_t Numbers>
ExportFrame &send(ExportFrame &frame, std::type_identity_t<CheckedTemplate<Numbers, 0>> header,
                  const long (&numbers)[Numbers], std::initializer_list<Value> values) {
    return sendComposed(frame, header.text(), numbers, nullptr, values);
}
template <std::size_t Numbers>
ExportFrame &send(ExportFrame &frame, std::type_identity_t<CheckedTemplate<Numbers, 1>> header,
                  const long (&numbers)[Numbers], const Value &headerWord,
                  std::initializer_list<Value> values) {
    return sendComposed(frame, header.text(), numbers, &headerWord, values);
}

} // namespace ondri::values
