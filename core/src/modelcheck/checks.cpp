// Model and option expressions of attribute records, evaluated against the connected
// instrument's model and installed options.
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "errors/fail.h"
#include "kvcore/kvcore.h"

namespace {

// Text made up only of white space ends with begin equal to end and gives an empty string.
std::string trimmed(const std::string &text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// A missing attribute and one without a value both read as empty text, so the callers need no null
// checks.
std::string stringValue(const KvAttrProperties *attr) {
    return attr && attr->value ? static_cast<const char *>(attr->value) : "";
}

bool startsWith(const std::string &text, const std::string &prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Without full model names a token stands for a whole family: "AB" matches the model "AB12". With
// full names the two must be equal.
bool modelMatches(const KvSession &session, const std::string &model, const std::string &token) {
    return session.useFullModelName ? model == token : startsWith(model, token);
}

ViStatus reportOptionSyntax(ViSession io, const char *message, const char *expression) {
    return kverrors::fail(io, kverrors::Earlier::Replace, KV_ERROR_INVALID_VALUE, message,
                          expression);
}

// Left-to-right evaluation of names joined by "&" and "|", without precedence.
bool evaluateFormula(const std::string &formula, const std::string &options, bool k0Override) {
    // An empty formula asks for no option, so a section such as "AB()" is met by that model
    // whatever is installed.
    if (formula.empty()) return true;
    bool result = false;
    char pending = 0;
    size_t start = 0;
    while (true) {
        const size_t op = formula.find_first_of("&|", start);
        const std::string name = formula.substr(start, op == std::string::npos ? op : op - start);
        const bool has =
            KvCore_HasInstrumentOption(options.c_str(), name.c_str(), k0Override) == VI_TRUE;
        // A pending value of 0 marks the first name, which has nothing to be joined with. With
        // only A installed, "A|B&C" is false: A|B gives true, and joining C with "&" then turns it
        // false.
        result = pending == 0 ? has : pending == '&' ? (result && has) : (result || has);
        if (op == std::string::npos) return result;
        pending = formula[op];
        start = op + 1;
    }
}

// The trimmed tokens of a model list, each cut to 254 characters.
std::vector<std::string> modelTokens(const std::string &list) {
    std::vector<std::string> tokens;
    size_t start = 0;
    while (true) {
        const size_t bar = list.find('|', start);
        std::string token = list.substr(start, bar == std::string::npos ? bar : bar - start);
        // The cut comes before the trimming, so leading blanks count towards the 254 characters.
        if (token.size() > 254) token.resize(254);
        tokens.push_back(trimmed(token));
        // There is always at least one token, and a bar at the end adds an empty one, which the
        // caller rejects.
        if (bar == std::string::npos) return tokens;
        start = bar + 1;
    }
}

enum class FormulaChoice { Formula, NoSection, SyntaxError };

// Picks the formula that applies to the instrument model from an expression that may be
// made of model sections "MODEL(formula)|MODEL(formula)".
FormulaChoice chooseFormula(ViSession io, const std::string &expression, const char *given,
                            const std::string &model, std::string &formula) {
    size_t position = 0;
    while (true) {
        const size_t open = expression.find('(', position);
        // Catches a bracket at the very start as well as one right behind a separating bar, as in
        // "AB(K1)|(K2)".
        if (open == position) {
            reportOptionSyntax(io,
                               "KvCoreInt_CheckInstrumentOptions: Found left bracket without "
                               "preceding instrument model string: '%s'",
                               given);
            return FormulaChoice::SyntaxError;
        }
        // An expression without brackets is a plain formula that applies to every model.
        if (open == std::string::npos) {
            formula = given;
            return FormulaChoice::Formula;
        }
        const size_t close = expression.find(')', open);
        if (close == std::string::npos) {
            reportOptionSyntax(io,
                               "KvCoreInt_CheckInstrumentOptions: Unpaired brackets in the "
                               "optionsExpression - found left bracket, missing right bracket: "
                               "'%s'",
                               given);
            return FormulaChoice::SyntaxError;
        }
        // The section name is compared as a prefix even when the session uses full model names,
        // and the first match wins. For "AB(K1)|CD(K2)" and the model "CD20", the first section
        // fails, position moves to 7 and the formula becomes "K2".
        if (startsWith(model, expression.substr(position, open - position))) {
            formula = expression.substr(open + 1, close - open - 1);
            return FormulaChoice::Formula;
        }
        // The search starts at the closing bracket, so a bar inside the formula is not mistaken
        // for a section separator.
        const size_t bar = expression.find('|', close);
        if (bar == std::string::npos) return FormulaChoice::NoSection;
        // Without this test the next round would find no bracket behind the last bar and take the
        // whole expression as a plain formula.
        if (bar == expression.size() - 1) {
            reportOptionSyntax(io,
                               "KvCoreInt_CheckInstrumentOptions: Semicolon at the end of the "
                               "optionsExpression: '%s'",
                               given);
            return FormulaChoice::SyntaxError;
        }
        position = bar + 1;
    }
}

} // namespace

// A leading "!" negates the whole list, not just its first token: for "!AB|CD" the model "CD20" is
// unsupported when prefixes are compared. A mismatch is an error status only if report is set;
// otherwise it shows in the flag alone.
ViStatus KvCoreInt_CheckInstrumentModel(ViSession io, ViConstString modelsList, ViBoolean report,
                                        ViBoolean *supported) {
    auto answer = [supported](bool value, ViStatus status) {
        if (supported) *supported = value ? VI_TRUE : VI_FALSE;
        return status;
    };
    // No list means no restriction. This is answered before the handle is looked up, so the
    // session plays no part in it.
    if (!modelsList || !*modelsList) return answer(true, VI_SUCCESS);
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return answer(false, status);

    const std::string model = stringValue(session->instrumentModelAttr);
    const bool negated = modelsList[0] == '!';
    const std::vector<std::string> tokens = modelTokens(modelsList + (negated ? 1 : 0));
    // An empty token makes the whole expression invalid, wherever it stands.
    for (const std::string &token : tokens) {
        if (!token.empty()) continue;
        KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INVALID_VALUE, 0, KV_ELABORATION_SIZE,
                              "KvCoreInt_CheckInstrumentModel: Empty token in the modelsList "
                              "expression: '%s'",
                              modelsList);
        // The flag is VI_TRUE here for a negated list, so a caller has to look at the status
        // before using it.
        return answer(negated, KV_ERROR_INVALID_VALUE);
    }
    bool matched = false;
    for (const std::string &token : tokens)
        matched = matched || modelMatches(*session, model, token);
    // Supported means listed in a plain list or absent from a negated one, which is when the two
    // flags differ.
    if (matched != negated) return answer(true, VI_SUCCESS);
    if (!report) return answer(false, VI_SUCCESS);
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_MODEL_NOT_PRESENT, 0, KV_ELABORATION_SIZE,
                          negated ? "Current instrument model %s is in the list of not-supported "
                                    "models: '%s'"
                                  : "Current instrument model %s is not in the list of supported "
                                    "models: '%s'",
                          session->modelDescription, modelsList);
    return answer(false, KV_ERROR_MODEL_NOT_PRESENT);
}

// Unlike the model check, this looks up the handle first, so an unknown one fails even with an
// empty expression. With report off, a missing option is reported only through the flag.
ViStatus KvCoreInt_CheckInstrumentOptions(ViSession io, ViConstString optionsExpression,
                                          ViBoolean report, ViBoolean *installed) {
    auto answer = [installed](bool value, ViStatus status) {
        if (installed) *installed = value ? VI_TRUE : VI_FALSE;
        return status;
    };
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return answer(false, status);
    if (!optionsExpression || !*optionsExpression) return answer(true, VI_SUCCESS);

    // The override takes effect only when the session allows it and K0 is installed; it is then
    // passed on to each option lookup.
    const bool k0Override = session->allowK0Override == 1 && session->k0Installed;
    std::string given(optionsExpression);
    // The shortened text is what gets evaluated, not just what the error messages show.
    if (given.size() > KV_ELABORATION_SIZE - 1) given.resize(KV_ELABORATION_SIZE - 1);
    std::string expression = given;
    // Trimming is triggered by a leading blank and then removes blanks at both ends. An expression
    // of blanks only counts as not installed, without an error. Index 0 is valid because empty
    // input has already returned.
    if (std::isspace(static_cast<unsigned char>(expression[0]))) {
        expression = trimmed(expression);
        if (expression.empty()) return answer(false, VI_SUCCESS);
    }
    const std::string model = stringValue(session->instrumentModelAttr);
    const std::string options = stringValue(session->optionsListAttr);
    std::string formula;
    switch (chooseFormula(io, expression, given.c_str(), model, formula)) {
    case FormulaChoice::SyntaxError:
        return answer(false, KV_ERROR_INVALID_VALUE);
    // The expression restricts only the models it names, so this one passes without any option
    // being looked up.
    case FormulaChoice::NoSection:
        return answer(true, VI_SUCCESS);
    case FormulaChoice::Formula:
        break;
    }
    if (evaluateFormula(formula, options, k0Override)) return answer(true, VI_SUCCESS);
    if (!report) return answer(false, VI_SUCCESS);
    // The message quotes the whole expression as given, not just the section chosen for this
    // model.
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_OPTION_NOT_PRESENT, 0, KV_ELABORATION_SIZE,
                          "Kv_CheckInstrumentOptions: Instrument option not installed. Required "
                          "option: '%s', current instrument model %s, installed options '%s'",
                          given.c_str(), session->modelDescription, options.c_str());
    return answer(false, KV_ERROR_OPTION_NOT_PRESENT);
}
