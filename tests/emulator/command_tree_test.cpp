// Header patterns, the tree's lookup and the header-path rules, in-process.
#include <gtest/gtest.h>

#include <stdexcept>

#include "command_tree.h"
#include "error_codes.h"
#include "header_pattern.h"
#include "session.h"
#include "subsystems/registry.h"

namespace zarnemu {
namespace {

// Tests how a command header finds its command, from single patterns up to chained messages,
// without a server. The pattern test cuts each header at its colons with split and hands the parts
// to HeaderPattern's match. The tree tests go through resolveAll, which parses a message unit by
// unit and carries the header path from one unit to the next. It gives back one string for each
// unit, either the notation of the pattern found or the error number, so that a table row can
// state the whole outcome of a message.
std::vector<std::string> split(const std::string &header) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto colon = header.find(':', start);
        // For the last part colon is npos; the count is then far too large and substr cuts it at
        // the end of the string. An empty header gives one empty part.
        out.push_back(header.substr(start, colon - start));
        if (colon == std::string::npos) return out;
        start = colon + 1;
    }
}

TEST(HeaderPattern, ShortLongOptionalAndSuffixes) {
    struct Case {
        const char *pattern;
        const char *header;
        // A suffix outside its range still counts as a match, with outOfRange set besides. This
        // lets the lookup tell a wrong suffix (-114) from an unknown header (-113).
        bool matched;
        std::vector<int> suffixes;
        bool outOfRange;
    };
    // A suffix that is left out counts as 1, even where its whole optional node is missing:
    // "TRAC3" against "TRACe<n>[:DATA<i>]" gives {3, 1}.
    const Case cases[] = {
        {"SYSTem:ERRor[:NEXT]", "SYST:ERR", true, {}, false},
        {"SYSTem:ERRor[:NEXT]", "system:error:next", true, {}, false},
        {"SYSTem:ERRor[:NEXT]", "SyStEm:ErR:NeXt", true, {}, false},
        {"SYSTem:ERRor[:NEXT]", "SYSTE:ERR", false, {}, false}, // neither short nor long form
        {"SYSTem:ERRor[:NEXT]", "SYST:ERR:NEXT:NEXT", false, {}, false},
        {"[SENSe:]FREQuency", "FREQ", true, {}, false},
        {"[SENSe:]FREQuency", "SENS:FREQ", true, {}, false},
        {"CONFigure:MEASurement<1..16>:RFSettings:FREQuency",
         "CONF:MEAS:RFS:FREQ",
         true,
         {1},
         false},
        {"CONFigure:MEASurement<1..16>:RFSettings:FREQuency",
         "CONF:MEAS16:RFS:FREQ",
         true,
         {16},
         false},
        {"CONFigure:MEASurement<1..16>:RFSettings:FREQuency",
         "conf:measurement7:rfs:freq",
         true,
         {7},
         false},
        {"CONFigure:MEASurement<1..16>:RFSettings:FREQuency",
         "CONF:MEAS17:RFS:FREQ",
         true,
         {17},
         true},
        {"CONFigure:MEASurement<1..16>:RFSettings:FREQuency",
         "CONF:MEAS0:RFS:FREQ",
         true,
         {0},
         true},
        {"CONFigure:MEASurement<1..16>:RFSettings:FREQuency",
         "CONF:MEAS99999999999:RFS:FREQ",
         true,
         {},
         true},
        {"CONFigure1:X",
         "CONF2:X",
         false,
         {},
         false}, // no placeholder: the digits are part of the name
        {"TRACe<n>[:DATA<i>]", "TRAC3:DATA2", true, {3, 2}, false},
        {"TRACe<n>[:DATA<i>]", "TRAC3", true, {3, 1}, false},
        {"*IDN", "*IDN", true, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " <- " + c.header);
        HeaderMatch match = HeaderPattern(c.pattern).match(split(c.header));
        EXPECT_EQ(match.matched, c.matched);
        EXPECT_EQ(match.suffixOutOfRange, c.outOfRange);
        // The list is compared only where every suffix is in range; 99999999999, for one, does not
        // fit an int.
        if (c.matched && !c.outOfRange) {
            EXPECT_EQ(match.suffixes, c.suffixes);
        }
    }
}

TEST(HeaderPattern, MalformedPatternsAreRejectedWhenTheTreeIsBuilt) {
    // In turn: no name at all, an open bracket, a bound that is not a number, an empty node and an
    // open angle bracket.
    for (const char *bad : {"", "SYST:[ERR", "MEAS<1..x>", "A::B", "MEAS<3"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(HeaderPattern{bad}, std::invalid_argument);
    }
}

// Resolves every unit of `message` with the header-path rules and names what each found.
std::vector<std::string> resolveAll(const CommandTree &tree, const std::string &message) {
    ProgramParser parser(message);
    // Lives outside the loop because each unit is looked up relative to where the one before it
    // left the path; empty means the root.
    std::vector<std::string> path;
    std::vector<std::string> found;
    ProgramUnit unit;
    while (parser.next(unit) == ProgramParser::Result::Unit) {
        Lookup lookup;
        std::vector<Value> values;
        int code = resolveUnit(tree, path, unit, lookup, values);
        // The command is read only when the code is 0, that is, when the lookup succeeded.
        found.push_back(code != 0 ? std::to_string(code) : lookup.command->pattern.notation());
    }
    return found;
}

TEST(CommandTree, HeaderPathRulesOfChainedCommands) {
    CommandTree tree = buildCommandTree();
    struct Case {
        const char *message;
        std::vector<std::string> found;
    };
    // The path is the header without its last written node: after SYST:ERR? it is SYST, after
    // SYST:ERR:NEXT? it is SYST:ERR, which is why ALL? is found only in the second case. A common
    // command such as *ESE leaves the path alone, and a leading colon goes back to the root.
    const Case cases[] = {
        {"SYST:ERR?;ERR?", {"SYSTem:ERRor[:NEXT]?", "SYSTem:ERRor[:NEXT]?"}},
        {"SYST:ERR:NEXT?;ALL?", {"SYSTem:ERRor[:NEXT]?", "SYSTem:ERRor:ALL?"}},
        {"SYST:ERR?;VERS?", {"SYSTem:ERRor[:NEXT]?", "SYSTem:VERSion?"}},
        {"SYST:ERR?;ALL?", {"SYSTem:ERRor[:NEXT]?", "-113"}}, // ALL is below ERRor, not SYSTem
        {"SYST:DISP:UPD OFF;*ESE 1;UPD?",
         {"SYSTem:DISPlay:UPDate", "*ESE", "SYSTem:DISPlay:UPDate?"}},
        {"SYST:VERS?;:FORM:BASE?", {"SYSTem:VERSion?", "FORMat:BASE?"}},
        {"SYST:VERS?;FORM:BASE?", {"SYSTem:VERSion?", "-113"}},
        {"FORM ASC;FORM?", {"FORMat[:DATA]", "FORMat[:DATA]?"}},
        {"*IDN", {"-113"}}, // the query form only
        {"*IDN? 1", {"-108"}},
        {"*ESE", {"-109"}},
        {"SYST:DISP:UPD MAYBE", {"-224"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(resolveAll(tree, c.message), c.found);
    }
}

TEST(CommandTree, AnotherSubsystemRegistersIntoTheSameTree) {
    CommandTree tree = buildCommandTree();
    std::size_t before = tree.size();
    // The handler may be empty, as resolving a unit does not run it.
    tree.add("CONFigure:BLUetooth:MEASurement<1..16>:RFSettings:ENPower", {number(-47, 34, 0)},
             [](CommandContext &) {});
    EXPECT_EQ(tree.size(), before + 1);
    // -50 lies below the limit of -47 and gives -222; MEAS17 exceeds 16 and gives -114.
    EXPECT_EQ(resolveAll(tree, "CONF:BLU:MEAS3:RFS:ENP 10;ENP -50;:CONF:BLU:MEAS17:RFS:ENP 1"),
              (std::vector<std::string>{"CONFigure:BLUetooth:MEASurement<1..16>:RFSettings:ENPower",
                                        "-222", "-114"}));
}

} // namespace
} // namespace zarnemu
