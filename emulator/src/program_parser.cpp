/*
 * Cuts a message into units by moving one cursor, `pos_`, forward over it. `next` skips empty
 * units, then has the header parsed and after it the parameters, where the first character of a
 * token picks the helper that reads it. A helper that succeeds leaves the cursor just behind what
 * it took, so the next one carries on from there. A failure stores its code and moves the cursor
 * to the end, which makes the error final. Block and expression tokens are views, so the message
 * must outlive the units.
 */
#include "program_parser.h"
#include "text_util.h"

#include "error_codes.h"
#include "numeric_data.h"

namespace zarnemu {

namespace {
constexpr std::size_t kMaxMnemonicLength = 12; // without a numeric suffix

// IEEE 488.2 white space: every control character except line feed, and space.
bool isWhitespace(char c) {
    // Where `char` is signed, a byte above 0x7F would be negative and count as white space without
    // this cast.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 && u != '\n';
}
// '\0' is what `peek` gives at the end of the message. A real NUL byte counts as white space, and
// callers skip that first, so it does not end a unit.
bool endsUnit(char c) { return c == ';' || c == '\0'; }
bool isWordCharacter(char c) { return isAlpha(c) || isDigit(c) || c == '_'; }

// Character data that begins with a digit, as the instrument's packet-type mnemonics do
// ("2EV3", "3DH5"): a word of letters and digits that reads as no number and ends in a
// digit after a letter, so that a number cut short ("12e") stays a numeric error.
bool isDigitMnemonic(std::string_view msg, std::size_t pos) {
    // For "2EV3" the word has a letter and ends in a digit, so the number scan decides. `pos` is a
    // copy, so the trial scan leaves the parser's cursor alone.
    std::size_t end = pos;
    bool letter = false;
    for (; end < msg.size() && isWordCharacter(msg[end]); ++end)
        letter = letter || isAlpha(msg[end]);
    // A letter seen means the word is not empty, so `end - 1` is a valid index.
    if (!letter || !isDigit(msg[end - 1])) return false;
    double ignored = 0;
    return scanDecimal(msg.substr(0, end), pos, ignored) == err::kInvalidCharacterInNumber;
}
} // namespace

ProgramParser::Result ProgramParser::failWith(int code) {
    error_ = code;
    pos_ = msg_.size();
    return Result::Error;
}

void ProgramParser::skipWhitespace() {
    while (!atEnd() && isWhitespace(msg_[pos_])) ++pos_;
}

ProgramParser::Result ProgramParser::next(ProgramUnit &unit) {
    // An error is sticky: further calls report it again and parse nothing.
    if (error_ != 0) return Result::Error;
    while (true) {
        skipWhitespace();
        if (atEnd()) return Result::End;
        if (peek() != ';') break;
        ++pos_; // empty units (";;" or a trailing ";") are ignored
    }
    // Clears what an earlier call left, so a caller can reuse one object for all units.
    unit = ProgramUnit{};
    if (!parseHeader(unit) || !parseParameters(unit)) return Result::Error;
    if (!atEnd()) ++pos_; // the ";" that ended the unit
    return Result::Unit;
}

// For "SYST:ERR? 1" this collects SYST and ERR, sets `query`, keeps "SYST:ERR?" as header text and
// stops at the space.
bool ProgramParser::parseHeader(ProgramUnit &unit) {
    std::size_t start = pos_;
    if (peek() == '*') {
        ++pos_;
        unit.common = true;
        std::string name;
        if (!parseMnemonic(name)) return false;
        unit.mnemonics.push_back(std::move(name));
    } else {
        if (peek() == ':') {
            unit.absolute = true;
            ++pos_;
        }
        while (true) {
            std::string name;
            if (!parseMnemonic(name)) return false;
            unit.mnemonics.push_back(std::move(name));
            if (peek() != ':') break;
            ++pos_;
        }
    }
    if (peek() == '?') {
        unit.query = true;
        ++pos_;
    }
    // Set before the separator check, so a header rejected there still has its text for the error
    // details. The text includes a leading "*" or ":".
    unit.headerText.assign(msg_.substr(start, pos_ - start));
    char c = peek();
    // Something other than white space, ";" or the end directly after the header, as in "*IDN?X",
    // is an error.
    if (!atEnd() && !isWhitespace(c) && c != ';') {
        failWith(err::kHeaderSeparatorError);
        return false;
    }
    return true;
}

bool ProgramParser::parseMnemonic(std::string &out) {
    if (!isAlpha(peek())) {
        // A missing mnemonic, as in "A::B" or a lone ":", is a syntax error; a character that
        // cannot start one, as in "A:$", is an invalid character.
        failWith(isWhitespace(peek()) || atEnd() || peek() == ':' || peek() == ';'
                     ? err::kSyntaxError
                     : err::kInvalidCharacter);
        return false;
    }
    std::size_t start = pos_;
    while (!atEnd() && isWordCharacter(msg_[pos_])) ++pos_;
    out.assign(msg_.substr(start, pos_ - start));
    // Trailing digits stay in `out` but do not count towards the limit: "OUTPUT12" has length 6
    // here, while the inner digit of "AB1C2" counts, giving 4.
    std::size_t alphaLength = out.size();
    while (alphaLength > 0 && isDigit(out[alphaLength - 1])) --alphaLength;
    if (alphaLength > kMaxMnemonicLength) {
        failWith(err::kMnemonicTooLong);
        return false;
    }
    return true;
}

bool ProgramParser::parseParameters(ProgramUnit &unit) {
    skipWhitespace();
    if (endsUnit(peek())) return true;
    while (true) {
        Token token;
        if (!parseToken(token)) return false;
        unit.params.push_back(std::move(token));
        skipWhitespace();
        if (endsUnit(peek())) return true;
        if (peek() != ',') {
            failWith(err::kInvalidSeparator);
            return false;
        }
        ++pos_;
        skipWhitespace();
        if (endsUnit(peek())) { // "1," or "1,,2"
            failWith(err::kSyntaxError);
            return false;
        }
    }
}

// The order of the tests matters: a digit is tried as a mnemonic first, since otherwise "2EV3"
// would go to the number parser.
bool ProgramParser::parseToken(Token &token) {
    char c = peek();
    if (c == '\'' || c == '"') return parseString(token);
    if (c == '#') return parseHashData(token);
    if (c == '(') return parseExpression(token);
    if (isAlpha(c) || (isDigit(c) && isDigitMnemonic(msg_, pos_))) return parseCharacterData(token);
    if (isDigit(c) || c == '+' || c == '-' || c == '.') return parseDecimal(token);
    // A comma where a token should start, as in ",1" or at the second comma of "1,,2", means that
    // a parameter is missing.
    failWith(c == ',' ? err::kSyntaxError : err::kInvalidCharacter);
    return false;
}

// Separators and the other kind of quote are plain text inside a string, so 'a;"b' is one token.
// At the end of the message `peek` gives '\0', which is no quote, so a closing quote in last place
// ends the string.
bool ProgramParser::parseString(Token &token) {
    char quote = msg_[pos_++];
    token.kind = Token::Kind::String;
    while (!atEnd()) {
        char c = msg_[pos_++];
        if (c != quote) {
            token.text.push_back(c);
            continue;
        }
        if (peek() == quote) { // a doubled quote stands for one
            token.text.push_back(quote);
            ++pos_;
            continue;
        }
        return true;
    }
    failWith(err::kInvalidStringData);
    return false;
}

bool ProgramParser::parseHashData(Token &token) {
    ++pos_;
    char c = peek();
    if (c >= '1' && c <= '9') {
        ++pos_;
        return parseDefiniteBlock(token, static_cast<std::size_t>(c - '0'));
    }
    if (c == '(') {
        ++pos_;
        return parseParenBlock(token);
    }
    if (c == '0') { // indefinite block: everything up to the terminator
        ++pos_;
        token.kind = Token::Kind::Block;
        // Any ";" or "," from here on is data, so an indefinite block is the last parameter of the
        // last unit.
        token.bytes = msg_.substr(pos_);
        pos_ = msg_.size();
        return true;
    }
    if (c == 'H' || c == 'h' || c == 'Q' || c == 'q' || c == 'B' || c == 'b') {
        ++pos_;
        token.kind = Token::Kind::NonDecimal;
        if (int code = scanNonDecimal(c, msg_, pos_, token.number); code != 0) {
            failWith(code);
            return false;
        }
        return true;
    }
    failWith(err::kInvalidBlockData);
    return false;
}

// For "#15hello" `lengthDigits` is 1, the length reads as 5 and the data is "hello".
bool ProgramParser::parseDefiniteBlock(Token &token, std::size_t lengthDigits) {
    if (msg_.size() - pos_ < lengthDigits) {
        failWith(err::kInvalidBlockData);
        return false;
    }
    std::size_t length = 0;
    for (std::size_t i = 0; i < lengthDigits; ++i) {
        char c = msg_[pos_++];
        if (!isDigit(c)) {
            failWith(err::kInvalidBlockData);
            return false;
        }
        length = length * 10 + static_cast<std::size_t>(c - '0');
        // Checked after each digit, which also keeps `length` small enough that the next
        // multiplication by ten does not overflow.
        if (length > msg_.size()) { // longer than anything that can follow
            failWith(err::kInvalidBlockData);
            return false;
        }
    }
    return takeBlockData(token, length);
}

bool ProgramParser::takeBlockData(Token &token, std::size_t length) {
    // Compares with what is left instead of adding to `pos_`, so that a large length cannot wrap
    // around. The data is taken by count alone, whatever bytes it holds.
    if (msg_.size() - pos_ < length) {
        failWith(err::kInvalidBlockData);
        return false;
    }
    token.kind = Token::Kind::Block;
    token.bytes = msg_.substr(pos_, length);
    pos_ += length;
    return true;
}

// Reads the form "#(5)hello". The digit count tells "#()", which is an error, from "#(0)", which
// is an empty block.
bool ProgramParser::parseParenBlock(Token &token) {
    std::size_t length = 0;
    std::size_t digits = 0;
    while (!atEnd() && isDigit(peek())) {
        length = length * 10 + static_cast<std::size_t>(msg_[pos_++] - '0');
        if (length > msg_.size()) {
            failWith(err::kInvalidBlockData);
            return false;
        }
        ++digits;
    }
    if (digits == 0 || peek() != ')') {
        failWith(err::kInvalidBlockData);
        return false;
    }
    ++pos_;
    return takeBlockData(token, length);
}

// The cursor is still on the opening parenthesis, so the loop counts it and `depth` returns to 0
// at its partner. "(1,(2:3))" is thus one token, outer parentheses included.
bool ProgramParser::parseExpression(Token &token) {
    std::size_t start = pos_;
    int depth = 0;
    while (!atEnd()) {
        char c = msg_[pos_++];
        if (c == '(')
            ++depth;
        else if (c == ')' && --depth == 0) {
            token.kind = Token::Kind::Expression;
            token.bytes = msg_.substr(start, pos_ - start);
            return true;
        }
    }
    failWith(err::kSyntaxError);
    return false;
}

bool ProgramParser::parseCharacterData(Token &token) {
    std::size_t start = pos_;
    while (!atEnd() && isWordCharacter(msg_[pos_])) ++pos_;
    // Unlike in a header mnemonic, trailing digits count towards the limit here.
    if (pos_ - start > kMaxMnemonicLength) {
        failWith(err::kCharacterDataTooLong);
        return false;
    }
    token.kind = Token::Kind::Character;
    token.text.assign(msg_.substr(start, pos_ - start));
    return true;
}

bool ProgramParser::parseDecimal(Token &token) {
    token.kind = Token::Kind::Decimal;
    if (int code = scanDecimal(msg_, pos_, token.number); code != 0) {
        failWith(code);
        return false;
    }
    // An optional unit suffix, possibly after white space: letters, "/" and digits.
    std::size_t save = pos_;
    // White space is skipped only to look for a suffix: "10 MHz" gives 10 and "MHz", kept apart
    // and unscaled, while for "10 ,2" the cursor goes back to just behind the number.
    skipWhitespace();
    if (!isAlpha(peek()) && peek() != '/') {
        pos_ = save;
        return true;
    }
    std::size_t start = pos_;
    while (!atEnd() &&
           (isAlpha(msg_[pos_]) || isDigit(msg_[pos_]) || msg_[pos_] == '/' || msg_[pos_] == '.'))
        ++pos_;
    token.suffix.assign(msg_.substr(start, pos_ - start));
    if (token.suffix.size() > kMaxMnemonicLength) {
        failWith(err::kInvalidSuffix);
        return false;
    }
    return true;
}

} // namespace zarnemu
