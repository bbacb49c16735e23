// Composed commands: SCPI text with named placeholders in the braces the core's attribute
// templates use. "{instance}" and "{Segment}" take the numbers (the first and second number
// given), every other "{name}" takes the next word, in order of appearance:
//
//   compose("ROUT:BLU:MEAS{instance}:SCEN:SAL {connector},{converter}", {instance},
//           {kRxConnectors[rxConnector], kRxConverters[rfConverter]})
//
// Templates are the driver's own literals and are checked when they are compiled: a template
// whose placeholders do not fit the numbers and words it is filled with does not compile, so
// no command leaves half-filled.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ondri {

// The names of the numbered placeholders, in the order of the numbers.
inline constexpr std::string_view kNumberPlaceholders[] = {"instance", "Segment"};

// The number a placeholder name takes (its index in kNumberPlaceholders), or the size of
// that list for a word placeholder.
constexpr std::size_t numberOfPlaceholder(std::string_view name) {
    std::size_t number = 0;
    while (number < std::size(kNumberPlaceholders) && kNumberPlaceholders[number] != name) ++number;
    return number;
}

// Why `command` cannot be filled with `numbers` numbers and `words` words, or null when it
// can: every placeholder well formed, every numbered one given its number, every number and
// every word a placeholder, and no printf-style conversion left.
constexpr const char *templateFault(std::string_view command, std::size_t numbers,
                                    std::size_t words) {
    bool numberUsed[std::size(kNumberPlaceholders)] = {};
    std::size_t wordPlaceholders = 0;
    for (std::size_t at = 0; at < command.size(); ++at) {
        if (command[at] == '%') return "holds a printf-style conversion";
        if (command[at] != '{') continue;
        const std::size_t end = command.find('}', at);
        if (end == std::string_view::npos || end == at + 1)
            return "has an unclosed or empty placeholder";
        const std::size_t number = numberOfPlaceholder(command.substr(at + 1, end - at - 1));
        if (number == std::size(kNumberPlaceholders)) {
            ++wordPlaceholders;
        } else {
            if (number >= numbers) return "names a number it is not given";
            numberUsed[number] = true;
        }
        at = end;
    }
    for (std::size_t number = 0; number < numbers; ++number)
        if (number >= std::size(kNumberPlaceholders) || !numberUsed[number])
            return "has no placeholder for a number";
    if (wordPlaceholders > words) return "has more word placeholders than words";
    if (wordPlaceholders < words) return "has fewer word placeholders than words";
    return nullptr;
}

// A template checked at compile time against the `Numbers` numbers and `Words` words it is
// filled with. A template that does not fit stops the compilation in this constructor.
template <std::size_t Numbers, std::size_t Words> class CheckedTemplate {
public:
    consteval CheckedTemplate(const char *text) : text_(text) {
        if (templateFault(text, Numbers, Words) != nullptr)
            throw "the command template does not fit the numbers and words it is filled with";
    }
    constexpr const char *text() const { return text_; }

private:
    const char *text_;
};

// A checked template that keeps what it was checked against, for code that fills templates
// of several shapes (the result readers).
class CommandTemplate {
public:
    template <std::size_t Numbers, std::size_t Words>
    constexpr CommandTemplate(CheckedTemplate<Numbers, Words> checked)
        : text_(checked.text()), numbers_(Numbers), words_(Words) {}
    constexpr const char *text() const { return text_; }
    constexpr bool fits(std::size_t numbers, std::size_t words) const {
        return numbers == numbers_ && words == words_;
    }

private:
    const char *text_;
    std::size_t numbers_;
    std::size_t words_;
};

// Fills a template that fits the numbers and words (templateFault is null for them).
std::string fillTemplate(std::string_view command, std::span<const long> numbers,
                         std::span<const char *const> words);

template <std::size_t Numbers>
std::string compose(std::type_identity_t<CheckedTemplate<Numbers, 0>> command,
                    const long (&numbers)[Numbers]) {
    return fillTemplate(command.text(), numbers, {});
}
template <std::size_t Numbers, std::size_t Words>
std::string compose(std::type_identity_t<CheckedTemplate<Numbers, Words>> command,
                    const long (&numbers)[Numbers], const char *const (&words)[Words]) {
    return fillTemplate(command.text(), numbers, words);
}
// A template without placeholders.
inline std::string compose(CheckedTemplate<0, 0> command) { return command.text(); }

} // namespace ondri
