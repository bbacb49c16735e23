/*
 * Turns the parsed parameter tokens of a command into typed values, guided by one rule per
 * parameter. The small factory functions build the rules, and convertParameters pairs tokens with
 * rules by position and stops at the first error. Each conversion returns 0 or a SCPI error
 * number, so a wrong kind of token, a bad suffix and an out-of-range number are reported
 * differently.
 */
#include "params.h"
#include "text_util.h"

#include <cmath>

#include "error_codes.h"
#include "numeric_data.h"

namespace zarnemu {

namespace {
bool isLowerAlpha(char c) { return c >= 'a' && c <= 'z'; }

// The error for a token of the wrong kind.
int notAllowed(Token::Kind kind) {
    switch (kind) {
    case Token::Kind::Decimal:
    case Token::Kind::NonDecimal:
        return err::kNumericDataNotAllowed;
    case Token::Kind::Character:
        return err::kCharacterDataNotAllowed;
    case Token::Kind::String:
        return err::kStringDataNotAllowed;
    case Token::Kind::Block:
        return err::kBlockDataNotAllowed;
    case Token::Kind::Expression:
        return err::kExpressionDataNotAllowed;
    }
    return err::kDataTypeError;
}

// SCPI's representation of the infinities; not-a-number is kept as a NaN, which the
// response formatter answers as 9.91E+37.
constexpr double kScpiInf = 9.9e37;

bool specialNumber(const Token &token, const ParamRule &rule, Value &value) {
    const std::string &word = token.text;
    if (matchesMnemonic(word, "MINimum"))
        value.number = rule.min;
    else if (matchesMnemonic(word, "MAXimum"))
        value.number = rule.max;
    else if (matchesMnemonic(word, "DEFault"))
        value.number = rule.def;
    else if (rule.allowNan && equalsIgnoringCase(word, "NAN"))
        value.number = std::nan("");
    else if (rule.allowNan && equalsIgnoringCase(word, "INF"))
        value.number = kScpiInf;
    else if (rule.allowNan && equalsIgnoringCase(word, "NINF"))
        value.number = -kScpiInf;
    else
        return false;
    // Marks numbers that came from MINimum, MAXimum or DEFault, and leaves NaN and the infinities
    // unmarked.
    value.special = !std::isnan(value.number) && std::abs(value.number) != kScpiInf;
    return true;
}

int numberWithSuffix(const Token &token, const ParamRule &rule, double &number) {
    number = token.number;
    if (token.suffix.empty()) return 0;
    // A number without a suffix is taken to be in the rule's unit already. With unit "HZ",
    // "2.4GHZ" becomes 2.4e9.
    if (rule.unit.empty()) return err::kSuffixNotAllowed;
    double factor = 1;
    if (!suffixMultiplier(token.suffix, rule.unit, factor)) return err::kInvalidSuffix;
    number *= factor;
    return 0;
}

int convertNumber(const Token &token, const ParamRule &rule, Value &value) {
    if (token.kind == Token::Kind::Character) {
        if (rule.allowOnOff &&
            (equalsIgnoringCase(token.text, "ON") || equalsIgnoringCase(token.text, "OFF"))) {
            // ON and OFF are handed back as text only and skip the range check, so a user of such
            // a rule has to look at the text before the number.
            value.text = upperCase(token.text);
            return 0;
        }
        if (!specialNumber(token, rule, value)) return err::kIllegalParameterValue;
    } else if (token.kind == Token::Kind::Decimal || token.kind == Token::Kind::NonDecimal) {
        if (int code = numberWithSuffix(token, rule, value.number); code != 0) return code;
    } else {
        return notAllowed(token.kind);
    }
    // Has to come before the range check and rounding: comparisons with NaN are false, so it would
    // pass as in range, and converting it to an integer is undefined.
    if (std::isnan(value.number)) return 0;
    // Applies to a number sent as 9.9E37 just as to the word INF.
    if (rule.allowNan && std::abs(value.number) == kScpiInf) return 0;
    // The range is checked before rounding. For an integer rule of 1 to 5, 4.6 becomes 5 but 5.4
    // is refused.
    if (value.number < rule.min || value.number > rule.max) return err::kDataOutOfRange;
    if (rule.type == ParamRule::Type::Integer) {
        value.number = std::round(value.number);
        value.integer = static_cast<int64_t>(value.number);
    }
    return 0;
}

int convertBoolean(const Token &token, Value &value) {
    if (token.kind == Token::Kind::Character) {
        if (equalsIgnoringCase(token.text, "ON"))
            value.integer = 1;
        else if (equalsIgnoringCase(token.text, "OFF"))
            value.integer = 0;
        else
            return err::kIllegalParameterValue;
        return 0;
    }
    if (token.kind == Token::Kind::Decimal || token.kind == Token::Kind::NonDecimal) {
        if (!token.suffix.empty()) return err::kSuffixNotAllowed;
        // Rounding comes first, so 0.4 is OFF, while 0.5 and -1 are ON.
        value.integer = std::round(token.number) != 0 ? 1 : 0; // any non-zero integer is ON
        return 0;
    }
    return notAllowed(token.kind);
}

int convertChoice(const Token &token, const ParamRule &rule, Value &value) {
    if (token.kind != Token::Kind::Character) return notAllowed(token.kind);
    for (std::size_t i = 0; i < rule.choices.size(); ++i) {
        // The first matching choice wins, so the order of the choices matters twice: for ambiguous
        // words and for the index stored as the integer. The text becomes the upper-case long form
        // whatever was sent, so "len" for "LENergy" gives "LENERGY".
        if (matchesMnemonic(token.text, rule.choices[i])) {
            value.integer = static_cast<int64_t>(i);
            value.text = upperCase(rule.choices[i]);
            return 0;
        }
    }
    return err::kIllegalParameterValue;
}

int convertOne(const Token &token, const ParamRule &rule, Value &value) {
    // Set before conversion, so it tells that a parameter was sent, not that it was valid.
    value.present = true;
    switch (rule.type) {
    case ParamRule::Type::Number:
    case ParamRule::Type::Integer:
        return convertNumber(token, rule, value);
    case ParamRule::Type::Boolean:
        return convertBoolean(token, value);
    case ParamRule::Type::Choice:
        return convertChoice(token, rule, value);
    case ParamRule::Type::String:
        if (token.kind != Token::Kind::String) return notAllowed(token.kind);
        value.text = token.text;
        return 0;
    case ParamRule::Type::Block:
        if (token.kind != Token::Kind::Block) return notAllowed(token.kind);
        value.bytes = token.bytes;
        return 0;
    }
    return err::kDataTypeError;
}

ParamRule ruleOfType(ParamRule::Type type) {
    ParamRule rule;
    rule.type = type;
    return rule;
}
} // namespace

ParamRule number(double min, double max, double def) {
    ParamRule rule = ruleOfType(ParamRule::Type::Number);
    rule.min = min;
    rule.max = max;
    rule.def = def;
    return rule;
}

ParamRule integer(int64_t min, int64_t max, int64_t def) {
    // The bounds pass through double, which is exact for integers only up to 2 to the power 53.
    ParamRule rule =
        number(static_cast<double>(min), static_cast<double>(max), static_cast<double>(def));
    rule.type = ParamRule::Type::Integer;
    return rule;
}

ParamRule boolean() { return ruleOfType(ParamRule::Type::Boolean); }

ParamRule choice(std::vector<std::string> mnemonics) {
    ParamRule rule = ruleOfType(ParamRule::Type::Choice);
    rule.choices = std::move(mnemonics);
    return rule;
}

ParamRule text() { return ruleOfType(ParamRule::Type::String); }
ParamRule block() { return ruleOfType(ParamRule::Type::Block); }

bool matchesMnemonic(std::string_view word, std::string_view notation) {
    if (equalsIgnoringCase(word, notation)) return true;
    // The short form is the notation without its lower-case letters; digits stay in it. "PATTern"
    // accepts "patt" and "pattern" in any case, but nothing in between such as "patte".
    std::string shortForm;
    for (char c : notation)
        if (!isLowerAlpha(c)) shortForm.push_back(c);
    return equalsIgnoringCase(word, shortForm);
}

int convertParameters(const std::vector<Token> &tokens, const std::vector<ParamRule> &rules,
                      std::vector<Value> &out) {
    // Sized to the rules before any check, so each rule has an entry even when its token is
    // omitted. After an error the entries may be partly filled, and only the return code tells.
    out.assign(rules.size(), Value{});
    if (tokens.size() > rules.size()) return err::kParameterNotAllowed;
    for (std::size_t i = 0; i < rules.size(); ++i) {
        if (i >= tokens.size()) {
            // Tokens are matched by position, so only parameters at the end can be left out. The
            // loop goes on after an omitted optional one, because a required one behind it must
            // still be reported.
            if (!rules[i].optional) return err::kMissingParameter;
            continue;
        }
        if (int code = convertOne(tokens[i], rules[i], out[i]); code != 0) return code;
    }
    return 0;
}

} // namespace zarnemu
