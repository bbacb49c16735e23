// Splits one program message into program message units as IEEE 488.2 defines them:
// units separated by ";", each a header (common "*XXX" or compound "[:]A:B:C", with "?"
// for a query) followed by parameters separated by ",". Units are parsed one at a time so
// that the units before a syntax error are executed, as an instrument does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zarnemu {

struct Token {
    enum class Kind { Decimal, NonDecimal, Character, String, Block, Expression };
    Kind kind = Kind::Decimal;
    double number = 0;      // Decimal and NonDecimal
    std::string suffix;     // Decimal: unit suffix as sent, e.g. "MHz"
    std::string text;       // Character: the mnemonic; String: unquoted text
    std::string_view bytes; // Block: the data (a view into the message); Expression: "(...)"
};

struct ProgramUnit {
    bool common = false;   // "*IDN?"
    bool absolute = false; // compound header with a leading ":"
    bool query = false;
    std::vector<std::string> mnemonics; // as sent, e.g. {"SYST", "ERR"}
    std::vector<Token> params;
    std::string headerText; // the header as sent, for error details
};

class ProgramParser {
public:
    explicit ProgramParser(std::string_view message) : msg_(message) {}

    enum class Result { Unit, End, Error };
    // Parses the next unit. On Error, `errorCode()` tells the SCPI error and the rest of
    // the message is abandoned.
    Result next(ProgramUnit &unit);
    int errorCode() const { return error_; }

private:
    Result failWith(int code);
    bool atEnd() const { return pos_ >= msg_.size(); }
    char peek() const { return atEnd() ? '\0' : msg_[pos_]; }
    void skipWhitespace();
    bool parseHeader(ProgramUnit &unit);
    bool parseMnemonic(std::string &out);
    bool parseParameters(ProgramUnit &unit);
    bool parseToken(Token &token);
    bool parseString(Token &token);
    bool parseHashData(Token &token);
    bool parseDefiniteBlock(Token &token, std::size_t lengthDigits);
    bool parseParenBlock(Token &token);
    bool takeBlockData(Token &token, std::size_t length);
    bool parseExpression(Token &token);
    bool parseCharacterData(Token &token);
    bool parseDecimal(Token &token);

    std::string_view msg_;
    std::size_t pos_ = 0;
    int error_ = 0;
};

} // namespace zarnemu
