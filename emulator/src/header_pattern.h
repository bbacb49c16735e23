// A command header in SCPI notation, compiled for matching: nodes separated by ":",
// short form in capitals and long form in full ("SYSTem"), optional nodes in brackets
// ("[:NEXT]", "[SENSe:]"), numeric suffix placeholders ("MEASurement<i>" for 1 and up,
// "SLOT<1..4>" for a range), and a trailing "?" for a query. Common commands are written
// with their star ("*IDN?").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarnemu {

struct HeaderNode {
    std::string shortForm; // upper case
    std::string longForm;  // upper case
    bool optional = false;
    bool hasSuffix = false;
    int suffixMin = 1;
    int suffixMax = 1;
};

struct HeaderMatch {
    bool matched = false;
    bool suffixOutOfRange = false;
    std::vector<int> suffixes; // one per placeholder, in pattern order; 1 when omitted
};

class HeaderPattern {
public:
    // Throws std::invalid_argument for a malformed pattern (a programming error in a
    // subsystem's table, found when the tree is built).
    explicit HeaderPattern(std::string_view notation);

    HeaderMatch match(const std::vector<std::string> &mnemonics) const;
    bool query() const { return query_; }
    const std::vector<HeaderNode> &nodes() const { return nodes_; }
    const std::string &notation() const { return notation_; }

private:
    bool matchFrom(std::size_t node, std::size_t input, const std::vector<std::string> &mnemonics,
                   HeaderMatch &out) const;

    std::string notation_;
    std::vector<HeaderNode> nodes_;
    bool query_ = false;
};

// A mnemonic as sent split into its name and numeric suffix ("MEAS12" -> "MEAS", 12).
// `suffix` is -1 when there are no trailing digits, -2 when they do not fit an int.
void splitSuffix(std::string_view mnemonic, std::string &name, int &suffix);

} // namespace zarnemu
