/*
 * Registers commands under the names their headers can begin with and resolves a split header to
 * one of them. The name index only narrows the candidates, and the pattern of each candidate
 * decides whether the whole header fits. A successful lookup points into the command vector, so an
 * add that makes the vector grow leaves earlier lookups dangling.
 */
#include "command_tree.h"
#include "text_util.h"

#include "error_codes.h"

namespace zarnemu {

void CommandTree::add(std::string_view notation, std::vector<ParamRule> params, Handler handler) {
    std::size_t index = commands_.size();
    commands_.push_back(Command{HeaderPattern(notation), std::move(params), std::move(handler)});
    for (const HeaderNode &node : commands_.back().pattern.nodes()) {
        auto &shortList = byFirstName_[node.shortForm];
        // This command has the highest index so far, so checking the last element is enough to
        // avoid a duplicate when its short and long forms are equal.
        if (shortList.empty() || shortList.back() != index) shortList.push_back(index);
        auto &longList = byFirstName_[node.longForm];
        if (longList.empty() || longList.back() != index) longList.push_back(index);
        if (!node.optional) break; // a header can begin with the nodes up to the first required one
    }
}

Lookup CommandTree::find(const std::vector<std::string> &mnemonics, bool query) const {
    Lookup result;
    result.error = err::kUndefinedHeader;
    if (mnemonics.empty()) return result;
    std::string name;
    int suffix = 0;
    splitSuffix(mnemonics.front(), name, suffix);
    // A node whose own name ends in digits is found under its full name.
    std::string fullName = upperCase(mnemonics.front());
    for (const std::string *key : {&name, &fullName}) {
        auto candidates = byFirstName_.find(*key);
        if (candidates == byFirstName_.end()) continue;
        for (std::size_t index : candidates->second) {
            const Command &command = commands_[index];
            if (command.pattern.query() != query) continue;
            HeaderMatch match = command.pattern.match(mnemonics);
            if (!match.matched) continue;
            // Remembered, not returned, because a later candidate may still accept the suffix.
            if (match.suffixOutOfRange) {
                result.error = err::kHeaderSuffixOutOfRange;
                continue;
            }
            return Lookup{&command, std::move(match.suffixes), 0};
        }
        if (name == fullName) break;
    }
    return result;
}

} // namespace zarnemu
