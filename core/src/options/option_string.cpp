// The option string: comma-separated key=value tokens. The pre-parse reads the keys that
// decide how a session is opened; the main pass applies everything else, collects what it
// does not know into "Driver Setup" and warns of names and values it took without
// understanding them (option_report.h).
#include <cstring>
#include <optional>
#include <string>

#include "format/internal.h"
#include "kvcore/kvcore.h"
#include "options/option_report.h"
#include "options/token.h"
#include "options/visa_trace.h"

namespace {

using kvoptions::OptionReport;
using kvoptions::Token;
using kvoptions::ValueGrammar;

// Replaces a segment size of zero or less; a positive size is stored as given, even a smaller one.
constexpr ViInt32 kMinimumSegmentSize = 1024;

// The main pass treats these keys as known but does nothing with them, so they neither change the
// open session nor end up in Driver Setup. openingTokensReport uses the same test to pick its
// tokens.
bool isPreParseKey(const std::string &key) {
    return key == "simulate" || key == "reusesession" || key == "useexternalsession" ||
           key == "additionalflags";
}

// Selects how storeSessionSetting corrects a number before storing it. For the value check only
// Boolean stands apart; grammarOf treats the other kinds as Integer.
enum class Kind { Boolean, Integer, Delay, SegmentSize, Bound };

// One row ties a key to the session member it sets. Boolean rows must fill flag and the others
// number, because storeSessionSetting picks the pointer by kind and does not test it for null.
struct SessionSetting {
    const char *key;
    Kind kind;
    ViBoolean KvSession::*flag;
    ViInt32 KvSession::*number;
};

// Keys are written in lower case, since parseToken lowers the token's key and the comparison is
// exact. A new row is enough for a setting to be both applied and checked, as applyKnownKey and
// grammarOf both search this table.
const SessionSetting kSessionSettings[] = {
    {"multithreadlocking", Kind::Boolean, &KvSession::multiThreadLocking, nullptr},
    {"fastsweep", Kind::Integer, nullptr, &KvSession::fastSweep},
    {"readdelay", Kind::Delay, nullptr, &KvSession::readDelay},
    {"writedelay", Kind::Delay, nullptr, &KvSession::writeDelay},
    {"sendopcqueryincheckstatus", Kind::Boolean, &KvSession::sendOpcQueryInCheckStatus, nullptr},
    {"smartenummatching", Kind::Boolean, &KvSession::smartEnumMatching, nullptr},
    {"reportattrdatatypemismatch", Kind::Boolean, &KvSession::reportAttrDataTypeMismatch, nullptr},
    {"vireadstbvisatimeout", Kind::Integer, nullptr, &KvSession::viReadStbVisaTimeout},
    {"iosegmentsize", Kind::SegmentSize, nullptr, &KvSession::ioSegmentSize},
    {"assurewritewithlf", Kind::Boolean, &KvSession::assureWriteWithLf, nullptr},
    {"addtermchartowritebinblock", Kind::Boolean, &KvSession::addTermCharToWriteBinBlock, nullptr},
    {"autosystemerrorquery", Kind::Boolean, &KvSession::autoSystemErrorQuery, nullptr},
    {"recognisescalarnumberbinformat", Kind::Boolean, &KvSession::recogniseScalarNumberBinFormat,
     nullptr},
    {"instrstatusstbqueryfirst", Kind::Boolean, &KvSession::instrStatusStbQueryFirst, nullptr},
    {"assureresponseendwithlf", Kind::Boolean, &KvSession::assureResponseEndWithLf, nullptr},
    {"selftesttimeout", Kind::Integer, nullptr, &KvSession::selfTestTimeout},
    {"allowk0override", Kind::Boolean, &KvSession::allowK0Override, nullptr},
    {"maxreplysize", Kind::Bound, nullptr, &KvSession::maxReplySize},
    {"replydeadline", Kind::Bound, nullptr, &KvSession::replyDeadline},
};

const SessionSetting *findSessionSetting(const std::string &key) {
    for (const SessionSetting &setting : kSessionSettings)
        if (key == setting.key) return &setting;
    return nullptr;
}

// The keys applied outside the session settings table, with what their values must be;
// "visatrace" and "driversetup" are Driver Setup entries read as they stand.
const struct {
    // Lower case, like the keys of the session settings.
    const char *key;
    ValueGrammar grammar;
} kOtherKeys[] = {
    {"simulate", ValueGrammar::Boolean},
    {"reusesession", ValueGrammar::Boolean},
    {"useexternalsession", ValueGrammar::Boolean},
    {"additionalflags", ValueGrammar::Integer},
    {"rangecheck", ValueGrammar::Boolean},
    {"queryinstrstatus", ValueGrammar::Boolean},
    {"visatimeout", ValueGrammar::Integer},
    {"opctimeout", ValueGrammar::Integer},
    {"opcwaitmode", ValueGrammar::Word},
    {kvoptions::kVisaTraceKey, ValueGrammar::DriverSetup},
    {"driversetup", ValueGrammar::DriverSetup},
};

// A key with a branch of its own in applyKnownKey also needs a row in kOtherKeys; without one it
// would be applied and still be reported as an unknown name.
std::optional<ValueGrammar> grammarOf(const std::string &key) {
    for (const auto &entry : kOtherKeys)
        if (key == entry.key) return entry.grammar;
    if (const SessionSetting *setting = findSessionSetting(key))
        return setting->kind == Kind::Boolean ? ValueGrammar::Boolean : ValueGrammar::Integer;
    return std::nullopt;
}

// Notes a token the pass takes without understanding it. A token without "=" is a Driver
// Setup entry of its own ("Model:ABC"), and an empty one (",,") says nothing.
void noteToken(OptionReport &report, const Token &token) {
    if (!token.hasEquals) return;
    // A token such as "=5" has an equals sign but no name; it gets no grammar and so is reported
    // as an unknown name.
    const std::optional<ValueGrammar> grammar = token.hasKey ? grammarOf(token.key) : std::nullopt;
    if (!grammar)
        report.unknownName(token);
    else
        report.checkValue(token, *grammar);
}

// Delays wait as given but never a negative time; a segment size must move data; a reply
// bound of 0 or less keeps the bound in force.
void storeSessionSetting(KvSession &session, const SessionSetting &setting,
                         const std::string &value) {
    if (setting.kind == Kind::Boolean) {
        session.*setting.flag = KvCore_ParseViBoolean(value.c_str());
        return;
    }
    // The number is corrected by kind: a delay of "-5" is stored as 0, a segment size of "0" as
    // 1024, and a bound of "0" leaves the member as it was.
    ViInt32 number = KvCore_ParseViInt32(value.c_str());
    if (setting.kind == Kind::Delay && number < 0) number = 0;
    if (setting.kind == Kind::SegmentSize && number <= 0) number = kMinimumSegmentSize;
    if (setting.kind == Kind::Bound && number <= 0) return; // a reply stays bounded

    session.*setting.number = number;
}

const struct {
    // Lower case, because applyOpcWaitMode lowers the value before comparing.
    const char *word;
    ViInt32 mode;
} kOpcWaitModes[] = {
    {"stbpolling", KV_OPC_WAIT_STB_POLLING},
    {"stbpollingslow", KV_OPC_WAIT_STB_POLLING_SLOW},
    {"stbpollingsuperslow", KV_OPC_WAIT_STB_POLLING_SUPER_SLOW},
    {"servicerequest", KV_OPC_WAIT_SERVICE_REQUEST},
    {"opcquery", KV_OPC_WAIT_OPC_QUERY},
};

// Unlike a bad Boolean or number, which is only warned about, an unknown word here records an
// error and fails the whole pass. The value is taken by copy so that it can be lowered in place.
ViStatus applyOpcWaitMode(ViSession io, KvSession &session, std::string value) {
    value = KvCoreInt_LowerAscii(value);
    for (const auto &entry : kOpcWaitModes) {
        if (value == entry.word) {
            // Service requests need an interface that has them; a termination-character
            // interface polls the status byte instead, as the interface set-up decided.
            const bool noServiceRequests = !KvCore_Simulating(io) && !session.vxiCapable;
            // Only the service request mode is ever replaced, and only on a real session without
            // vxiCapable; a simulated session keeps the mode that was asked for.
            session.opcWaitMode = entry.mode == KV_OPC_WAIT_SERVICE_REQUEST && noServiceRequests
                                      ? KV_OPC_WAIT_STB_POLLING_SLOW
                                      : entry.mode;
            return VI_SUCCESS;
        }
    }
    KvCoreInt_RecordError(io, VI_TRUE, KV_ERROR_INVALID_VALUE, 0, KV_ELABORATION_SIZE,
                          "Option string token 'OpcWaitMode', value '%.254s' is "
                          "unrecognised.Defined values: 'StbPolling / StbPollingSlow / "
                          "StbPollingSuperSlow / ServiceRequest'",
                          value.c_str());
    return KV_ERROR_INVALID_VALUE;
}

// Applies one keyed token; false in `known` when the key is none of ours.
ViStatus applyKnownKey(ViSession io, KvSession &session, const Token &token, bool &known) {
    // Set first so that each branch can simply return its status; only a key that falls through
    // all of them turns it back to false.
    known = true;
    const std::string &key = token.key;
    const char *value = token.value.c_str();
    // These were consumed by the pre-parse before the session was opened.
    if (isPreParseKey(key)) return VI_SUCCESS;
    if (key == "rangecheck")
        return KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_RANGE_CHECK, 0,
                                            KvCore_ParseViBoolean(value));
    if (key == "queryinstrstatus")
        return KvCore_SetAttributeViBoolean(io, nullptr, KV_ATTR_QUERY_INSTRUMENT_STATUS, 0,
                                            KvCore_ParseViBoolean(value));
    if (key == "visatimeout")
        return KvCore_SetVisaTimeout(io, static_cast<ViUInt32>(KvCore_ParseViInt32(value)));
    if (key == "opctimeout")
        return KvCore_SetAttributeViInt32(io, nullptr, KV_ATTR_OPC_TIMEOUT, 0,
                                          KvCore_ParseViInt32(value));
    if (key == "opcwaitmode") return applyOpcWaitMode(io, session, token.value);
    // The table comes last, after the keys that go through attributes or functions of their own.
    if (const SessionSetting *setting = findSessionSetting(key)) {
        storeSessionSetting(session, *setting, token.value);
        return VI_SUCCESS;
    }
    known = false;
    return VI_SUCCESS;
}

} // namespace

// Needs no session. A missing key yields False or 0, a repeated key takes its last value, and a
// null output pointer is skipped.
ViStatus KvCoreInt_PreParseOptionString(ViConstString optionString, ViBoolean *simulate,
                                        ViBoolean *reuseSession, ViBoolean *useExternalSession,
                                        ViInt32 *additionalFlags) {
    ViBoolean sim = VI_FALSE, reuse = VI_FALSE, external = VI_FALSE;
    ViInt32 flags = 0;
    // The visitor returns VI_SUCCESS for each token, so the walk reaches the end of the string and
    // cannot fail.
    kvoptions::forEachToken(optionString, [&](const Token &token) -> ViStatus {
        if (!token.hasKey) return VI_SUCCESS;
        const char *value = token.value.c_str();
        if (token.key == "simulate")
            sim = KvCore_ParseViBoolean(value);
        else if (token.key == "reusesession")
            reuse = KvCore_ParseViBoolean(value);
        else if (token.key == "useexternalsession")
            external = KvCore_ParseViBoolean(value);
        else if (token.key == "additionalflags")
            flags = KvCore_ParseViInt32(value);
        return VI_SUCCESS;
    });
    // An external session is by nature a reused one, so "UseExternalSession=1" turns reuse on even
    // next to "ReuseSession=0".
    if (external) reuse = VI_TRUE;
    if (simulate) *simulate = sim;
    if (reuseSession) *reuseSession = reuse;
    if (useExternalSession) *useExternalSession = external;
    if (additionalFlags) *additionalFlags = flags;
    return VI_SUCCESS;
}

// Runs its own walk over the string and needs no session, so it can serve an opening that failed.
// The text is returned by value because the report ends with this function.
std::string kvoptions::openingTokensReport(ViConstString optionString) {
    OptionReport report;
    kvoptions::forEachToken(optionString, [&](const Token &token) -> ViStatus {
        if (token.hasKey && isPreParseKey(token.key)) noteToken(report, token);
        return VI_SUCCESS;
    });
    return report.text();
}

// Applies the tokens in order, then writes the leftovers to Driver Setup, and last records the
// report. "Simulate=1,Model:ABC,Foo=2" leaves "Model:ABC,Foo=2" in Driver Setup and warns only of
// Foo, as "Model:ABC" has no equals sign.
ViStatus KvCoreInt_ParseOptionString(ViSession io, ViConstString optionString) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    // Without an option string the Driver Setup attribute is not written and keeps its value.
    if (!optionString || !*optionString) return VI_SUCCESS;

    std::string driverSetup;
    ViStatus failure = VI_SUCCESS;
    try {
        // Reserving the full length up front lets a lack of memory for this string surface as a
        // recorded error before any token has been applied.
        driverSetup.reserve(std::strlen(optionString) + 1);
    } catch (const std::bad_alloc &) {
        KvCore_SetErrorInfo(io, VI_FALSE, KV_ERROR_ALLOC, 0,
                            "Driver setup string in parsing kvxxx_InitWithOptions option string");
        return KV_ERROR_ALLOC;
    }
    OptionReport report;
    kvoptions::forEachToken(optionString, [&](const Token &token) -> ViStatus {
        bool known = false;
        if (token.hasKey) {
            // forEachToken returns nothing, so failure carries the status out of the visitor. Only
            // negative values stop the walk; a positive warning is passed over. Settings applied
            // by earlier tokens stay in force after a stop.
            failure = applyKnownKey(io, *session, token, known);
            if (failure < VI_SUCCESS) return failure;
        }
        // Reached by unknown keys, by tokens without a key, and by "visatrace" and "driversetup",
        // which applyKnownKey does not claim. A trace token therefore takes effect here and is
        // also kept in Driver Setup.
        if (!known) {
            if (token.hasKey && token.key == kvoptions::kVisaTraceKey) {
                failure = kvoptions::applyVisaTrace(io, token.value);
                if (failure < VI_SUCCESS) return failure;
            }
            if (!driverSetup.empty()) driverSetup.push_back(',');
            // The token is kept whole, with its key in the original case, for whoever reads Driver
            // Setup.
            driverSetup += token.whole;
        }
        // Comes after applying, so a token that stops the walk is described by its own error and
        // not by the report.
        noteToken(report, token);
        return VI_SUCCESS;
    });
    // After a failed token Driver Setup is not written, and the report is dropped in favour of the
    // error.
    if (failure < VI_SUCCESS) return failure;
    const ViStatus written =
        KvCore_SetAttributeViString(io, nullptr, KV_ATTR_DRIVER_SETUP, 0, driverSetup.c_str());
    // A failure to write Driver Setup outranks the report; otherwise the report's warning becomes
    // the result of the pass.
    if (written < VI_SUCCESS || report.status() == VI_SUCCESS) return written;
    return report.record(io, *session);
}
