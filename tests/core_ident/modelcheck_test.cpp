// Model and option expressions against the connected instrument.
#include <gtest/gtest.h>

#include <string>

#include "attrstore/internal.h"
#include "testsupport/test_driver.h"

using testsupport::Session;

namespace {

class Instrument {
public:
    // Writes the flags and the quoted description straight into the session record, then sets the
    // model and the option list through the attribute calls. The quotes belong to
    // modelDescription, and the messages compared below show the model with them. A failed set is
    // reported by EXPECT, as ASSERT cannot return from a constructor.
    Instrument(const char *model, bool fullName, const char *options, bool k0 = false,
               bool allowOverride = true) {
        KvSession *s = session_.record();
        s->useFullModelName = fullName;
        s->k0Installed = k0;
        s->allowK0Override = allowOverride;
        std::snprintf(s->modelDescription, sizeof s->modelDescription, "'%s'", model);
        EXPECT_EQ(KvCore_SetAttributeViString(io(), nullptr, KV_ATTR_INSTRUMENT_MODEL, 0, model),
                  VI_SUCCESS);
        EXPECT_EQ(KvCore_SetAttributeViString(io(), nullptr, KV_ATTR_OPTIONS_LIST, 0, options),
                  VI_SUCCESS);
    }
    ViSession io() const { return session_.handle(); }
    std::string error() const {
        ViChar text[KV_ELABORATION_SIZE];
        KvCore_GetErrorInfo(io(), nullptr, nullptr, text);
        return text;
    }

private:
    Session session_;
};

// supported is the flag expected for a well-formed expression; for a malformed one the test works
// out the flag from the first character.
struct ModelCase {
    const char *model;
    bool fullName;
    const char *expression;
    ViStatus status;
    ViBoolean supported;
};

// With fullName the token must equal the whole model, so 'ZARN' does not fit 'ZARN42'. Without it
// a part is enough: ' ZA ' loses its blanks and fits 'ZARN', while 'ZARN42' is longer than the
// model and does not. A leading '!' makes the expression a list of models that are not supported,
// and an empty expression accepts the model.
TEST(ModelCheck, ExpressionsByMatchMode) {
    const ModelCase cases[] = {
        {"ZARN42", true, "ZARN42|ZARN77", VI_SUCCESS, VI_TRUE},
        {"ZARN42", true, "ZARN", KV_ERROR_MODEL_NOT_PRESENT, VI_FALSE},
        {"ZARN", false, "ZARN", VI_SUCCESS, VI_TRUE},
        {"ZARN", false, " ZA ", VI_SUCCESS, VI_TRUE},
        {"ZARN", false, "ZARN42", KV_ERROR_MODEL_NOT_PRESENT, VI_FALSE},
        {"ZARN", false, "!ZARN", KV_ERROR_MODEL_NOT_PRESENT, VI_FALSE},
        {"ZARN", false, "!XY|QQ", VI_SUCCESS, VI_TRUE},
        {"ZARN42", true, "ZARN42||ZARN77", KV_ERROR_INVALID_VALUE, VI_FALSE},
        {"ZARN42", true, "!ZARN42||ZARN77", KV_ERROR_INVALID_VALUE, VI_FALSE},
        {"ZARN42", true, "", VI_SUCCESS, VI_TRUE},
    };
    for (const ModelCase &c : cases) {
        SCOPED_TRACE(c.expression);
        Instrument instrument(c.model, c.fullName, "");
        // 7 is neither VI_TRUE nor VI_FALSE, so a flag that is left unwritten fails the
        // comparison.
        ViBoolean supported = 7;
        EXPECT_EQ(
            KvCoreInt_CheckInstrumentModel(instrument.io(), c.expression, VI_TRUE, &supported),
            c.status);
        // An empty token is an error even when an earlier token fits, as in 'ZARN42||ZARN77'. The
        // flag then holds the answer for no match at all: VI_TRUE for a '!' list, VI_FALSE for a
        // plain one.
        if (c.status == KV_ERROR_INVALID_VALUE) {
            EXPECT_EQ(supported, c.expression[0] == '!' ? VI_TRUE : VI_FALSE);
        } else {
            EXPECT_EQ(supported, c.supported);
        }
        // With VI_FALSE as third argument a model that does not fit is no error; the call succeeds
        // and the flag alone carries the answer.
        ViBoolean quiet = 7;
        if (c.status == KV_ERROR_MODEL_NOT_PRESENT) {
            EXPECT_EQ(
                KvCoreInt_CheckInstrumentModel(instrument.io(), c.expression, VI_FALSE, &quiet),
                VI_SUCCESS);
            EXPECT_EQ(quiet, VI_FALSE);
        }
    }
}

// The three checks share one instrument, so each failure must also replace the text of the one
// before. They pass no output flag, which the check accepts.
TEST(ModelCheck, Messages) {
    Instrument instrument("ZARN", false, "");
    (void)KvCoreInt_CheckInstrumentModel(instrument.io(), "!ZARN", VI_TRUE, nullptr);
    EXPECT_EQ(instrument.error(),
              "Current instrument model 'ZARN' is in the list of not-supported models: '!ZARN'");
    (void)KvCoreInt_CheckInstrumentModel(instrument.io(), "XY|QQ", VI_TRUE, nullptr);
    EXPECT_EQ(instrument.error(),
              "Current instrument model 'ZARN' is not in the list of supported models: 'XY|QQ'");
    (void)KvCoreInt_CheckInstrumentModel(instrument.io(), "ZARN||Q", VI_TRUE, nullptr);
    EXPECT_EQ(instrument.error(), "KvCoreInt_CheckInstrumentModel: Empty token in the modelsList "
                                  "expression: 'ZARN||Q'");
}

struct OptionCase {
    const char *expression;
    ViStatus status;
    ViBoolean installed;
    const char *message; // nullptr: nothing to compare
};

// The model is 'ZARN42', matched by its full name, with K0, K21 and KB12 installed. Operators are
// taken from left to right without precedence: 'KB12|KB13&K99' is (KB12 or KB13) and K99, which
// fails on K99, while 'KB13&K21|KB12' is rescued by its last term. Blanks around an operator are
// not dropped, so 'KB12 & K21' fails although both are installed.
TEST(OptionCheck, FormulasAndModelSections) {
    // A section such as 'ZARN77(K21)' binds just the model before the bracket; for ZARN42 it asks
    // for nothing and the check passes. With 'ZARN77(K99)|ZARN42(K21)' the second section decides.
    // An expression of blanks succeeds but reports VI_FALSE, unlike the empty one, which reports
    // VI_TRUE.
    const OptionCase cases[] = {
        {"KB12&K21", VI_SUCCESS, VI_TRUE, nullptr},
        {"KB13|KB12", VI_SUCCESS, VI_TRUE, nullptr},
        {"KB13&K21|KB12", VI_SUCCESS, VI_TRUE, nullptr},
        {"KB12|KB13&K99", KV_ERROR_OPTION_NOT_PRESENT, VI_FALSE, nullptr},
        {"KB12 & K21", KV_ERROR_OPTION_NOT_PRESENT, VI_FALSE, nullptr},
        {"ZARN77(K21)", VI_SUCCESS, VI_TRUE, nullptr},
        {"ZARN77(K99)|ZARN42(K21)", VI_SUCCESS, VI_TRUE, nullptr},
        {"ZARN42(KB19)", KV_ERROR_OPTION_NOT_PRESENT, VI_FALSE,
         "Kv_CheckInstrumentOptions: Instrument option not installed. Required option: "
         "'ZARN42(KB19)', current instrument model 'ZARN42', installed options 'K0,K21,KB12'"},
        {"(K21)", KV_ERROR_INVALID_VALUE, VI_FALSE,
         "KvCoreInt_CheckInstrumentOptions: Found left bracket without preceding instrument "
         "model string: '(K21)'"},
        {"ZARN42(K21", KV_ERROR_INVALID_VALUE, VI_FALSE,
         "KvCoreInt_CheckInstrumentOptions: Unpaired brackets in the optionsExpression - found "
         "left bracket, missing right bracket: 'ZARN42(K21'"},
        {"ZARN77(K21)|", KV_ERROR_INVALID_VALUE, VI_FALSE,
         "KvCoreInt_CheckInstrumentOptions: Semicolon at the end of the optionsExpression: "
         "'ZARN77(K21)|'"},
        {"   ", VI_SUCCESS, VI_FALSE, nullptr},
        {"", VI_SUCCESS, VI_TRUE, nullptr},
    };
    for (const OptionCase &c : cases) {
        SCOPED_TRACE(c.expression);
        // A fresh instrument for each case keeps an error text of an earlier case out of the
        // message comparison.
        Instrument instrument("ZARN42", true, "K0,K21,KB12");
        ViBoolean installed = 7;
        EXPECT_EQ(
            KvCoreInt_CheckInstrumentOptions(instrument.io(), c.expression, VI_TRUE, &installed),
            c.status);
        EXPECT_EQ(installed, c.installed);
        if (c.message) {
            EXPECT_EQ(instrument.error(), c.message);
        }
    }
}

// The override needs both the k0Installed field and the permission. 'K0' in the option list is not
// enough, as the last case shows: the list holds it, the field is false, and K99 counts as
// missing. B99 does not begin with K, so the override leaves it missing.
TEST(OptionCheck, K0OverrideCountsEveryKOption) {
    const struct {
        bool k0, allow;
        const char *option;
        ViBoolean installed;
    } cases[] = {{true, true, "K99", VI_TRUE},
                 {true, true, "B99", VI_FALSE},
                 {true, false, "K99", VI_FALSE},
                 {false, true, "K99", VI_FALSE}};
    for (const auto &c : cases) {
        Instrument instrument("ZARN", false, "K0,K21", c.k0, c.allow);
        ViBoolean installed = 7;
        (void)KvCoreInt_CheckInstrumentOptions(instrument.io(), c.option, VI_FALSE, &installed);
        EXPECT_EQ(installed, c.installed) << c.option << " k0=" << c.k0 << " allow=" << c.allow;
    }
}

TEST(ModelAndOptionChecks, AttributeWithRequirementsIsRefusedBeforeAnyTraffic) {
    KvAttrProperties guarded =
        *KvCoreInt_LookupAttribute(Session().record(), testsupport::kExpectedPower);
    (void)guarded;
    Instrument instrument("ZARN", false, "K21");
    KvAttrProperties *attr = KvCoreInt_LookupAttribute(
        [&] {
            KvSession *s = nullptr;
            EXPECT_EQ(KvCore_GetSession(instrument.io(), &s), VI_SUCCESS);
            return s;
        }(),
        testsupport::kExpectedPower);
    attr->requiredOptions = "KB12";
    // KV_VAL_DIRECT_USER_CALL is what brings the requirement into play: K21 is installed and KB12
    // is not, so this set is refused, while the same set with flags 0 passes.
    EXPECT_EQ(KvCore_SetAttributeViReal64(instrument.io(), "i1", testsupport::kExpectedPower,
                                          KV_VAL_DIRECT_USER_CALL, 1.0),
              KV_ERROR_OPTION_NOT_PRESENT);
    EXPECT_EQ(
        KvCore_SetAttributeViReal64(instrument.io(), "i1", testsupport::kExpectedPower, 0, 1.0),
        VI_SUCCESS)
        << "internal accesses are not checked";
    // The option requirement is removed first, so that the refusal below can come from the model
    // alone.
    attr->requiredOptions = nullptr;
    attr->supportedModels = "XY";
    EXPECT_EQ(KvCore_SetAttributeViReal64(instrument.io(), "i1", testsupport::kExpectedPower,
                                          KV_VAL_DIRECT_USER_CALL, 1.0),
              KV_ERROR_MODEL_NOT_PRESENT);
    KvSession *s = nullptr;
    EXPECT_EQ(KvCore_GetSession(instrument.io(), &s), VI_SUCCESS);
    // The attribute still demands model 'XY' here. That the set now succeeds shows that
    // optionChecking switches off the model check as well as the option check.
    s->optionChecking = VI_FALSE;
    EXPECT_EQ(KvCore_SetAttributeViReal64(instrument.io(), "i1", testsupport::kExpectedPower,
                                          KV_VAL_DIRECT_USER_CALL, 1.0),
              VI_SUCCESS);
}

} // namespace
