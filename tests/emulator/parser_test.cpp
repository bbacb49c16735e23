// The program-message layers in-process: framing of the byte stream, the unit parser and
// the conversion of parameters by their rules.
#include <gtest/gtest.h>

#include <cmath>
#include <list>

#include "error_codes.h"
#include "input_framer.h"
#include "numeric_data.h"
#include "params.h"
#include "program_parser.h"

namespace zarnemu {
namespace {

// Runs a whole stream through a fresh framer in one feed call. Only messages whose terminator
// arrived come out; an unfinished tail is lost with the framer. Both limits default to 1024 bytes,
// so short streams never touch them.
std::vector<ProgramMessage> frame(const std::string &bytes, std::size_t maxText = 1024,
                                  std::size_t maxBlock = 1024) {
    InputFramer framer(maxText, maxBlock);
    std::vector<ProgramMessage> out;
    framer.feed(bytes, out);
    return out;
}

TEST(InputFramer, LineFeedsInsideBlocksAndStringsDoNotEndTheMessage) {
    // In #15a\nb\nc the first digit says one length digit follows, and that digit says five bytes,
    // so both line feeds are data and the next one ends the message. In #(3) three line feeds are
    // data and the fourth is the terminator.
    auto messages = frame("A 'x\"y';B #15a\nb\nc\nC #(3)\n\n\n\nD\n");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, "A 'x\"y';B #15a\nb\nc");
    EXPECT_EQ(messages[1].text, "C #(3)\n\n\n");
    EXPECT_EQ(messages[2].text, "D");
}

TEST(InputFramer, ByteByByteGivesTheSameMessages) {
    // #210 announces two length digits and ten bytes, here ten line feeds. #H1F also starts with a
    // hash but is a hexadecimal number, so its line feed must end the message.
    const std::string stream = "MMEM:DATA 'f',#210\n\n\n\n\n\n\n\n\n\n;*OPC?\n#H1F\n";
    InputFramer framer(1024, 1024);
    std::vector<ProgramMessage> out;
    // Each view points at the loop variable and is good for one call only, so the framer has to
    // carry its own bytes and state from call to call, even in the middle of a block header.
    for (char c : stream) framer.feed(std::string_view(&c, 1), out);
    auto whole = frame(stream);
    ASSERT_EQ(out.size(), whole.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_EQ(out[i].text, whole[i].text);
    EXPECT_EQ(out.size(), 2u);
}

TEST(InputFramer, OversizedMessagesAreDiscardedUpToTheirTerminator) {
    std::string longLine(2000, 'A');
    // The 2000 letters pass the text limit of 1024. #42000 declares 2000 bytes, over the block
    // limit, with only 20 present; a framer that waited for the rest would swallow *OPC? as data.
    auto messages =
        frame(longLine + "\n*IDN?\nX #42000" + std::string(20, 'z') + "\n*OPC?\n", 1024, 1024);
    ASSERT_EQ(messages.size(), 4u);
    // A discarded message still takes its place in the output, with an error and no text, so
    // errors stay in order with the messages around them.
    EXPECT_EQ(messages[0].overflowError, err::kInputBufferOverrun);
    EXPECT_TRUE(messages[0].text.empty());
    EXPECT_EQ(messages[1].text, "*IDN?");
    EXPECT_EQ(messages[2].overflowError,
              err::kTooMuchData); // refused at its header: it ends at the next line feed
    EXPECT_EQ(messages[3].text, "*OPC?");
}

// Expected outcome of parsing one message. Each entry of headers also ends in a slash and the
// parameter count, as describe() writes it; error 0 means the message ended cleanly.
struct UnitCase {
    const char *message;
    std::vector<std::string>
        headers; // one per unit: "*" for common, ":" prefix for absolute, "?" suffix
    int error;   // after the units listed
};

// Flattens a unit into one comparable string: an absolute query with mnemonics syst and err and no
// parameters gives ":syst:err?/0". Letter case and numeric suffixes stay as received.
std::string describe(const ProgramUnit &unit) {
    std::string out = unit.common ? "*" : (unit.absolute ? ":" : "");
    for (std::size_t i = 0; i < unit.mnemonics.size(); ++i)
        out += (i ? ":" : "") + unit.mnemonics[i];
    if (unit.query) out += "?";
    out += "/" + std::to_string(unit.params.size());
    return out;
}

TEST(ProgramParser, SplitsUnitsAndStopsAtTheFirstSyntaxError) {
    // Empty units between semicolons are skipped, and a trailing carriage return counts as white
    // space. Units before a syntax error are still delivered, as with *ESE 1 ahead of SYST::ERR?.
    // ABCDEFGHIJKLM and MEASUREMENT16 both have 13 characters, yet only the first is too long: the
    // trailing digits are not counted. #15ab fails because two of five declared bytes are there,
    // #(5ab because its parenthesis never closes.
    const UnitCase cases[] = {
        {"*IDN?", {"*IDN?/0"}, 0},
        {"  :syst:err?  ;  ERR:NEXT? ", {":syst:err?/0", "ERR:NEXT?/0"}, 0},
        {"*RST;*CLS;;  ;", {"*RST/0", "*CLS/0"}, 0},
        {"CONF:MEAS3:FREQ 2.4e9 , 'a''b' ,#12xy,ON\r", {"CONF:MEAS3:FREQ/4"}, 0},
        {"*ESE 1;SYST::ERR?", {"*ESE/1"}, err::kSyntaxError},
        {"SYST:ERR?x", {}, err::kHeaderSeparatorError},
        {"FREQ 1 2", {}, err::kInvalidSeparator},
        {"FREQ 1,", {}, err::kSyntaxError},
        {"FREQ 1,,2", {}, err::kSyntaxError},
        {"MMEM:DATA 'abc", {}, err::kInvalidStringData},
        {"MMEM:DATA 'a',#15ab", {}, err::kInvalidBlockData},
        {"MMEM:DATA 'a',#(5ab", {}, err::kInvalidBlockData},
        {"MMEM:DATA 'a',#9999999999", {}, err::kInvalidBlockData},
        {"X 1e99999", {}, err::kExponentTooLarge},
        {"X 1.2.3", {}, err::kInvalidSeparator},
        {"X 12e", {}, err::kInvalidCharacterInNumber},
        {"X #HFG", {}, err::kInvalidCharacterInNumber},
        {"ABCDEFGHIJKLM", {}, err::kMnemonicTooLong},
        {"MEASUREMENT16?", {"MEASUREMENT16?/0"}, 0},
        {"X VERYLONGMNEMONIC", {}, err::kCharacterDataTooLong},
        {"X @", {}, err::kInvalidCharacter},
        {"\x01\x02*IDN?", {"*IDN?/0"}, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        ProgramParser parser(c.message);
        std::vector<std::string> seen;
        ProgramUnit unit;
        ProgramParser::Result result;
        // The loop ends on End as well as on Error, so the last result has to be kept to tell them
        // apart below.
        while ((result = parser.next(unit)) == ProgramParser::Result::Unit)
            seen.push_back(describe(unit));
        EXPECT_EQ(seen, c.headers);
        EXPECT_EQ(result == ProgramParser::Result::Error ? parser.errorCode() : 0, c.error);
    }
}

TEST(ProgramParser, TokensCarryTheirValues) {
    // The message is a named string that outlives the checks, since tokens may view into it.
    std::string message = std::string(
        "X -1.5E+3 MHz,#HFF,#B101,#Q17,'it''s',\"say \"\"hi\"\"\",#(3)a\nb,(@1,2),max,#0raw;tail");
    ProgramParser parser(message);
    ProgramUnit unit;
    ASSERT_EQ(parser.next(unit), ProgramParser::Result::Unit);
    ASSERT_EQ(unit.params.size(), 10u);
    // The number is stored without its suffix applied: -1.5E+3 MHz stays -1500, and the multiplier
    // comes in later, when a rule with a unit converts it.
    EXPECT_DOUBLE_EQ(unit.params[0].number, -1500);
    EXPECT_EQ(unit.params[0].suffix, "MHz");
    EXPECT_DOUBLE_EQ(unit.params[1].number, 255);
    EXPECT_DOUBLE_EQ(unit.params[2].number, 5);
    // Octal 17 is 1 * 8 + 7 = 15.
    EXPECT_DOUBLE_EQ(unit.params[3].number, 15);
    EXPECT_EQ(unit.params[4].text, "it's");
    EXPECT_EQ(unit.params[5].text, "say \"hi\"");
    EXPECT_EQ(unit.params[6].kind, Token::Kind::Block);
    EXPECT_EQ(unit.params[6].bytes, "a\nb");
    // An expression keeps its parentheses, whereas strings lose their quotes and have doubled
    // quotes reduced to one.
    EXPECT_EQ(unit.params[7].bytes, "(@1,2)");
    EXPECT_EQ(unit.params[8].text, "max");
    EXPECT_EQ(unit.params[9].bytes, "raw;tail"); // an indefinite block runs to the end
    EXPECT_EQ(parser.next(unit), ProgramParser::Result::End);
}

TEST(NumericData, SuffixMultipliers) {
    struct Case {
        const char *suffix;
        const char *unit;
        bool ok;
        double factor;
    };
    // M depends on the unit: MHz is mega, as is MAHZ, but ms is milli. DBM takes no prefix, so
    // MDBM is refused, and with no unit at all even HZ is refused.
    const Case cases[] = {
        {"HZ", "HZ", true, 1},     {"khz", "HZ", true, 1e3}, {"MHz", "HZ", true, 1e6},
        {"MAHZ", "HZ", true, 1e6}, {"GHZ", "HZ", true, 1e9}, {"ms", "S", true, 1e-3},
        {"US", "S", true, 1e-6},   {"DBM", "DBM", true, 1},  {"MDBM", "DBM", false, 0},
        {"V", "HZ", false, 0},     {"HZ", "", false, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.suffix);
        double factor = 0;
        EXPECT_EQ(suffixMultiplier(c.suffix, c.unit, factor), c.ok);
        // The factor is compared only for accepted suffixes; nothing is expected of it after a
        // refusal.
        if (c.ok) {
            EXPECT_DOUBLE_EQ(factor, c.factor);
        }
    }
}

// Parses text as the sole parameter of a dummy header X. The messages sit in a static list because
// a list never moves its elements as it grows, so views held by earlier tokens stay valid.
Token parseOne(const std::string &text) {
    static std::list<std::string> messages; // tokens may view into their message
    ProgramParser parser(messages.emplace_back("X " + text));
    ProgramUnit unit;
    EXPECT_EQ(parser.next(unit), ProgramParser::Result::Unit) << text;
    // EXPECT_EQ does not stop the test, so a failed parse can reach this line with no parameters;
    // the empty token avoids indexing past the end.
    return unit.params.empty() ? Token{} : unit.params[0];
}

TEST(Params, ConversionAndItsErrors) {
    struct Case {
        const char *text;
        ParamRule rule;
        int error;
        double number; // Number/Integer/Boolean/Choice index
    };
    // The arguments are minimum, maximum and default, as the MIN, maximum and DEF cases below
    // confirm.
    const ParamRule freq = number(100e6, 6e9, 1e9).withUnit("HZ");
    // Values are scaled before use, so 2.4GHz becomes 2.4 * 1e9. A choice matches its short form,
    // the capitals, or its full form, and nothing between: asc fits ASCii but ASCI does not. Any
    // nonzero number, such as 3, is a true boolean.
    const Case cases[] = {
        {"2.4GHz", freq, 0, 2.4e9},
        {"2400 MHZ", freq, 0, 2.4e9},
        {"MIN", freq, 0, 100e6},
        {"maximum", freq, 0, 6e9},
        {"DEF", freq, 0, 1e9},
        {"7e9", freq, err::kDataOutOfRange, 0},
        {"1 V", freq, err::kInvalidSuffix, 0},
        {"'1e9'", freq, err::kStringDataNotAllowed, 0},
        {"#13abc", freq, err::kBlockDataNotAllowed, 0},
        {"FAST", freq, err::kIllegalParameterValue, 0},
        {"NAN", freq, err::kIllegalParameterValue, 0},
        {"5 HZ", number(0, 10, 0), err::kSuffixNotAllowed, 0},
        {"2.5", integer(0, 10, 0), 0, 3}, // halves round away from zero
        {"-0.5", integer(-5, 5, 0), 0, -1},
        {"#HFF", integer(0, 255, 0), 0, 255},
        {"256", integer(0, 255, 0), err::kDataOutOfRange, 0},
        {"ON", boolean(), 0, 1},
        {"off", boolean(), 0, 0},
        {"3", boolean(), 0, 1},
        {"YES", boolean(), err::kIllegalParameterValue, 0},
        {"asc", choice({"ASCii", "REAL"}), 0, 0},
        {"REAL", choice({"ASCii", "REAL"}), 0, 1},
        {"ASCI", choice({"ASCii", "REAL"}), err::kIllegalParameterValue, 0},
        {"1", choice({"ASCii", "REAL"}), err::kNumericDataNotAllowed, 0},
        {"name", text(), err::kCharacterDataNotAllowed, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<Value> values;
        int code = convertParameters({parseOne(c.text)}, {c.rule}, values);
        EXPECT_EQ(code, c.error);
        // After an error no value is read, whether the error was expected or not; the check above
        // has already reported a mismatch.
        if (code != 0 || c.error != 0) continue;
        // Number rules fill the floating-point field, the other rules the integer one. For a
        // choice that is the position in its list, so REAL gives 1.
        double got = c.rule.type == ParamRule::Type::Number
                         ? values[0].number
                         : static_cast<double>(values[0].integer);
        EXPECT_DOUBLE_EQ(got, c.number);
    }
}

TEST(Params, CountAndNotANumber) {
    std::vector<Value> values;
    EXPECT_EQ(convertParameters({}, {integer(0, 1, 0)}, values), err::kMissingParameter);
    EXPECT_EQ(convertParameters({parseOne("1"), parseOne("2")}, {integer(0, 9, 0)}, values),
              err::kParameterNotAllowed);
    // An omitted optional parameter still gets its own entry, marked as not present, so the values
    // line up with the rules by position.
    EXPECT_EQ(convertParameters({parseOne("1")}, {integer(0, 9, 0), integer(0, 9, 5).orOmitted()},
                                values),
              0);
    EXPECT_TRUE(values[0].present);
    EXPECT_FALSE(values[1].present);
    // The same vector is passed again, so values[0] can only be NaN if the conversion replaces the
    // result of the previous call.
    EXPECT_EQ(convertParameters({parseOne("NAN")}, {number(0, 1, 0).withNan()}, values), 0);
    EXPECT_TRUE(std::isnan(values[0].number));
    EXPECT_EQ(convertParameters({parseOne("MAX")}, {number(0, 1, 0)}, values), 0);
    EXPECT_TRUE(values[0].special);
}

} // namespace
} // namespace zarnemu
