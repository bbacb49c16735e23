/*
 * Compiles command patterns into lists of nodes and matches a client's mnemonics against them. The
 * constructor cuts the notation into pieces, and parseNode turns each piece into a HeaderNode with
 * its short form, long form and suffix range. matchFrom then walks nodes and mnemonics side by
 * side, backtracking where an optional node can be taken or skipped. Both sides are upper-cased
 * first, so case does not matter in a match.
 */
#include "header_pattern.h"
#include "text_util.h"

#include <charconv>
#include <stdexcept>

namespace zarnemu {

namespace {
[[noreturn]] void malformed(std::string_view notation) {
    throw std::invalid_argument("malformed command pattern: " + std::string(notation));
}

void parseSuffixRange(std::string_view range, HeaderNode &node, std::string_view notation) {
    node.hasSuffix = true;
    auto dots = range.find("..");
    if (dots == std::string_view::npos) { // "<n>": any positive suffix
        node.suffixMin = 1;
        node.suffixMax = 1 << 30;
        return;
    }
    auto parse = [&](std::string_view digits, int &out) {
        // from_chars stops at the first character that is not a digit without reporting an error,
        // so the end is checked too: "4x" would otherwise pass as 4.
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        if (ec != std::errc() || end != digits.data() + digits.size()) malformed(notation);
    };
    parse(range.substr(0, dots), node.suffixMin);
    parse(range.substr(dots + 2), node.suffixMax);
}

HeaderNode parseNode(std::string_view text, bool optional, std::string_view notation) {
    HeaderNode node;
    node.optional = optional;
    auto open = text.find('<');
    std::string_view name = text.substr(0, open);
    if (open != std::string_view::npos) {
        if (text.back() != '>') malformed(notation);
        parseSuffixRange(text.substr(open + 1, text.size() - open - 2), node, notation);
    }
    if (name.empty()) malformed(notation);
    // Dropping only lower-case letters keeps capitals, digits and the star: "SYSTem" gives SYST
    // and SYSTEM, "*IDN" gives *IDN for both forms.
    for (char c : name)
        if (!(c >= 'a' && c <= 'z')) node.shortForm.push_back(c);
    node.longForm = upperCase(name);
    return node;
}
} // namespace

void splitSuffix(std::string_view mnemonic, std::string &name, int &suffix) {
    std::size_t end = mnemonic.size();
    while (end > 0 && isDigit(mnemonic[end - 1])) --end;
    name = upperCase(mnemonic.substr(0, end));
    suffix = -1;
    if (end == mnemonic.size()) return;
    int value = 0;
    auto [ptr, ec] =
        std::from_chars(mnemonic.data() + end, mnemonic.data() + mnemonic.size(), value);
    suffix = (ec == std::errc()) ? value : -2;
}

// "SYSTem:ERRor[:NEXT]?" sets query_ and gives three nodes: SYSTem, ERRor and an optional NEXT.
HeaderPattern::HeaderPattern(std::string_view notation) : notation_(notation) {
    std::string_view rest = notation;
    if (!rest.empty() && rest.back() == '?') {
        query_ = true;
        rest.remove_suffix(1);
    }
    if (!rest.empty() && rest.front() == ':') rest.remove_prefix(1);
    while (!rest.empty()) {
        bool optional = rest.front() == '[';
        std::string_view nodeText;
        if (optional) {
            auto close = rest.find(']');
            if (close == std::string_view::npos) malformed(notation);
            nodeText = rest.substr(1, close - 1);
            rest.remove_prefix(close + 1);
            if (!nodeText.empty() && nodeText.front() == ':') nodeText.remove_prefix(1);
            if (!nodeText.empty() && nodeText.back() == ':') nodeText.remove_suffix(1);
        } else {
            auto colon = rest.find_first_of(":[");
            nodeText = rest.substr(0, colon);
            rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon);
        }
        if (!rest.empty() && rest.front() == ':') rest.remove_prefix(1);
        nodes_.push_back(parseNode(nodeText, optional, notation));
    }
    if (nodes_.empty()) malformed(notation);
}

HeaderMatch HeaderPattern::match(const std::vector<std::string> &mnemonics) const {
    HeaderMatch result;
    result.matched = matchFrom(0, 0, mnemonics, result);
    return result;
}

// Tries to match the nodes from `node` on with the mnemonics from `input` on. When it returns
// false, `out` is as it was on entry, which lets the caller try another way.
bool HeaderPattern::matchFrom(std::size_t node, std::size_t input,
                              const std::vector<std::string> &mnemonics, HeaderMatch &out) const {
    if (node == nodes_.size()) return input == mnemonics.size();
    const HeaderNode &pattern = nodes_[node];
    std::size_t suffixCount = out.suffixes.size();
    bool outOfRange = out.suffixOutOfRange;
    if (input < mnemonics.size()) {
        std::string word = upperCase(mnemonics[input]);
        bool nameMatches = word == pattern.shortForm || word == pattern.longForm;
        int suffix = -1;
        // The whole word is compared first, so a name that itself ends in digits is not split.
        if (!nameMatches && pattern.hasSuffix) {
            std::string name;
            splitSuffix(word, name, suffix);
            nameMatches = suffix != -1 && (name == pattern.shortForm || name == pattern.longForm);
        }
        if (nameMatches) {
            if (pattern.hasSuffix) {
                int value = suffix == -1 ? 1 : suffix;
                // A suffix out of range still counts as a match and is only flagged, so the caller
                // can tell a bad suffix from an unknown header.
                if (suffix == -2 || value < pattern.suffixMin || value > pattern.suffixMax)
                    out.suffixOutOfRange = true;
                out.suffixes.push_back(value);
            }
            if (matchFrom(node + 1, input + 1, mnemonics, out)) return true;
            out.suffixes.resize(suffixCount);
            out.suffixOutOfRange = outOfRange;
        }
    }
    if (!pattern.optional) return false;
    // A skipped node still adds its default suffix, which keeps the list in step with the
    // placeholders.
    if (pattern.hasSuffix) out.suffixes.push_back(1);
    if (matchFrom(node + 1, input, mnemonics, out)) return true;
    out.suffixes.resize(suffixCount);
    return false;
}

} // namespace zarnemu
