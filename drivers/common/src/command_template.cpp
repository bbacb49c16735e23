// Filling composed commands whose templates were checked when they were compiled.
#include "ondri_common/command_template.h"

namespace ondri {

// Replaces each closed brace group while copying the other characters: a number placeholder takes
// the entry of `numbers` at its own index, a word placeholder the next unused word.
std::string fillTemplate(std::string_view command, std::span<const long> numbers,
                         std::span<const char *const> words) {
    std::string text;
    text.reserve(command.size() + 16);
    auto word = words.begin();
    for (std::size_t at = 0; at < command.size(); ++at) {
        // A '{' with no '}' after it is copied as an ordinary character.
        const std::size_t end = command[at] == '{' ? command.find('}', at) : std::string_view::npos;
        if (end == std::string_view::npos) {
            text += command[at];
            continue;
        }
        const std::size_t number = numberOfPlaceholder(command.substr(at + 1, end - at - 1));
        // A placeholder without a matching argument adds nothing, yet its braces are still
        // skipped.
        if (number < std::size(kNumberPlaceholders) && number < numbers.size())
            text += std::to_string(numbers[number]);
        else if (number == std::size(kNumberPlaceholders) && word != words.end())
            text += *word++;
        at = end;
    }
    return text;
}

} // namespace ondri
