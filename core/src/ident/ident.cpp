// "*IDN?" and "*OPT?": the instrument's identity and options, the identification check,
// and the driver revision text.
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "format/internal.h"
#include "ident/scan.h"
#include "kvcore/kvcore.h"

namespace {

// Stores the first, second and fourth comma-separated fields and skips the third: "A,B,C,D" gives
// A, B and D. A bracket conversion needs at least one character, so an empty field stops the scan
// there: "A,,C,D" stores A alone.
constexpr const char *kDefaultIdnFormat = "%[^,],%[^,],%*[^,],%256[^\n]";

ViStatus readIdentification(ViSession io, ViConstString simulated, std::string &text) {
    if (KvCore_Simulating(io)) {
        // A null simulated text counts as empty. The cut at 254 characters matches what the
        // session's copy of the response keeps.
        text = std::string(simulated ? simulated : "").substr(0, 254);
        return VI_SUCCESS;
    }
    char response[4096] = {};
    // The buffer size is also the limit for a real response: KvCore_Query reports a longer one as
    // an error instead of handing over a cut text.
    ViStatus status = KvCore_Query(io, "*IDN?", VI_TRUE, sizeof response, response, nullptr);
    if (status < VI_SUCCESS) return status;
    text = response;
    return status;
}

// Keeps what stands before the first hyphen or digit: "ABC123-X" gives "ABC". A model that begins
// with such a character would leave nothing and is kept whole, as is one that contains none of
// them.
std::string familyOf(const std::string &model) {
    const size_t end = model.find_first_of("-0123456789");
    return end == 0 ? model : model.substr(0, end);
}

// The first model-map entry that matches the model: its replacement, or none.
bool mapModel(const std::string &model, const char *modelMap, std::string &replacement) {
    if (!modelMap || !*modelMap) return false;
    // Model and patterns are both lowered, which makes the match case insensitive. The replacement
    // keeps the case written in the map.
    const std::string lowModel = KvCoreInt_LowerAscii(model);
    std::string map(modelMap);
    size_t start = 0;
    // A start equal to the size is allowed: after a trailing comma it yields one empty entry,
    // which the empty-pattern test rejects.
    while (start <= map.size()) {
        const size_t comma = map.find(',', start);
        const std::string entry =
            map.substr(start, comma == std::string::npos ? comma : comma - start);
        // Without an arrow the whole entry is the pattern and the replacement is empty.
        const size_t arrow = entry.find("->");
        const std::string pattern =
            KvCoreInt_LowerAscii(KvCoreInt_TrimmedUnquoted(entry.substr(0, arrow)));
        const std::string target =
            arrow == std::string::npos ? "" : KvCoreInt_TrimmedUnquoted(entry.substr(arrow + 2));
        std::string field;
        // The pattern doubles as a scan format that may store one value. With a conversion, as in
        // "abc%s", storing that value is the match; the value itself is not used.
        const int stored = KvCoreInt_BoundedScan(lowModel, pattern.c_str(), 1, &field);
        // A pattern without a conversion stores nothing and is matched as a prefix: "abc" fits
        // "abc123". A pattern longer than the model compares unequal.
        const bool prefix = lowModel.compare(0, pattern.size(), pattern) == 0;
        // The empty pattern is excluded because it is a prefix of every model. The value -2 means
        // that the scan refused the format, and such an entry does not match even as a prefix.
        if (!pattern.empty() && (stored == 1 || (stored <= 0 && stored != -2 && prefix))) {
            replacement = target;
            return true;
        }
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return false;
}

} // namespace

// Reads the identification, splits it into manufacturer, model and firmware, and stores them as
// attributes. KvCore_CheckIdnPattern works on the idnResponse filled here, so this has to run
// first.
ViStatus KvCore_QueryIdentification(ViSession io, ViConstString simulatedIdn,
                                    ViConstString idnFormat, ViConstString modelMap) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    std::string text;
    status = readIdentification(io, simulatedIdn, text);
    if (status < VI_SUCCESS) return status;
    // The session keeps at most 254 characters, while the scan below works on the full text.
    std::snprintf(session->idnResponse, sizeof session->idnResponse, "%.254s", text.c_str());

    // These defaults stand for the fields the scan does not reach: with the default format, "A,B"
    // sets manufacturer and model and leaves the firmware at its default. A format refused by the
    // scan leaves all three, which is why its result is not checked.
    std::string fields[3] = {"Vexholm", "DummyModel-Full", "1.0.0"};
    KvCoreInt_BoundedScan(text, idnFormat && *idnFormat ? idnFormat : kDefaultIdnFormat, 3, fields);
    std::string &manufacturer = fields[0], &model = fields[1], &firmware = fields[2];
    if (manufacturer.size() > 511) manufacturer.resize(511);
    // The model is cut before it is used for the description, the map lookup and the stored
    // attribute, so they work from the same text.
    if (model.size() > 255) model.resize(255);

    status = KvCore_SetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_MANUFACTURER, 0,
                                         manufacturer.c_str());
    if (status >= VI_SUCCESS)
        status = KvCore_SetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_FIRMWARE_REVISION, 0,
                                             firmware.c_str());
    if (status < VI_SUCCESS) return status;

    // Without the full-name setting, a model "ABC123" is stored as "ABC". The description below
    // shows the full model in either case.
    std::string stored = session->useFullModelName ? model : familyOf(model);
    std::snprintf(session->modelDescription, sizeof session->modelDescription, "'%s'",
                  model.c_str());
    std::string replacement;
    // The map is tried against the full model, not the family, and a match overrides the name
    // chosen above. The description then shows both names.
    if (mapModel(model, modelMap, replacement)) {
        stored = replacement;
        std::snprintf(session->modelDescription, sizeof session->modelDescription,
                      "'%s' (treated as '%s')", model.c_str(), replacement.c_str());
    }
    return KvCore_SetAttributeViString(io, nullptr, KV_ATTR_INSTRUMENT_MODEL, 0, stored.c_str());
}

ViStatus KvCore_QueryOptions(ViSession io, ViConstString simulatedOptions, ViInt32 parseMode) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    std::string options;
    if (KvCore_Simulating(io)) {
        options = simulatedOptions ? simulatedOptions : "";
    } else {
        // Write and read are separate steps because the length of the reply is not known
        // beforehand. Only a failed read gets elaborated here; a failed write returns its status
        // as it is.
        status = KvCore_Write(io, "*OPT?");
        if (status < VI_SUCCESS) return status;
        KvMallocText response;
        ViInt32 length = 0;
        status = KvCore_ReadViStringUnknownLength(io, VI_TRUE, response.out(), &length);
        if (status < VI_SUCCESS)
            return KvCore_ElaborateIoError(io, status, "KvCore_QueryViStringUnknownLength",
                                           "*OPT?");
        options.assign(response.get(), static_cast<size_t>(length > 0 ? length : 0));
        // Drops one line feed at the end, so it does not become part of the last option.
        if (!options.empty() && options.back() == '\n') options.pop_back();
    }
    ViBoolean k0 = VI_FALSE;
    // The normaliser edits a C string in place, so the terminator is made part of the contents.
    // The string is not resized afterwards: its size no longer tells the length of the text, and
    // c_str() reads up to the first terminator.
    options.push_back('\0');
    status = KvCore_NormalizeOptionList(options.data(), parseMode, &k0);
    if (status < VI_SUCCESS) return status;
    // Set after the normaliser has succeeded, so a failed call leaves the session's earlier flag
    // alone.
    session->k0Installed = k0;
    return KvCore_SetAttributeViString(io, nullptr, KV_ATTR_OPTIONS_LIST, 0, options.c_str());
}

// Succeeds when either pattern occurs anywhere in the stored response. If both are null, the check
// fails.
ViStatus KvCore_CheckIdnPattern(ViSession io, ViConstString pattern, ViConstString pattern2) {
    KvSession *session = nullptr;
    ViStatus status = KvCore_GetSession(io, &session);
    if (status != VI_SUCCESS) return status;
    const std::string idn = KvCoreInt_LowerAscii(session->idnResponse);
    const auto contains = [&idn](const char *p) {
        // A null pattern never matches, while an empty one always does, because an empty text is
        // found at position 0.
        return p && idn.find(KvCoreInt_LowerAscii(p)) != std::string::npos;
    };
    if (contains(pattern) || contains(pattern2)) return VI_SUCCESS;
    if (pattern2)
        KvCoreInt_RecordError(io, VI_TRUE, VI_ERROR_FAIL_ID_QUERY, 0, KV_ELABORATION_SIZE,
                              "*IDN? string '%s' does not fit (case insensitive) either of the "
                              "required patterns '%s' or '%s'",
                              session->idnResponse, pattern ? pattern : "", pattern2);
    else
        KvCoreInt_RecordError(io, VI_TRUE, VI_ERROR_FAIL_ID_QUERY, 0, KV_ELABORATION_SIZE,
                              "*IDN? string '%s' does not fit (case insensitive) the required "
                              "pattern '%s'",
                              session->idnResponse, pattern ? pattern : "");
    return VI_ERROR_FAIL_ID_QUERY;
}

namespace {

#if defined(__clang__)
// Clang is tested first because it defines __GNUC__ too and would otherwise be reported as GCC.
constexpr const char *kCompilerName = "Clang";
constexpr double kCompilerVersion = __clang_major__ + __clang_minor__ / 10.0;
#elif defined(__GNUC__)
constexpr const char *kCompilerName = "GCC";
constexpr double kCompilerVersion = __GNUC__ + __GNUC_MINOR__ / 10.0;
#else
constexpr const char *kCompilerName = "C++";
constexpr double kCompilerVersion = 0.0;
#endif

ViStatus visaText(ViSession io, char *text, size_t size) {
    // Simulation is answered before the first VISA call, so the simulated session handle is not
    // used with VISA.
    if (KvCore_Simulating(io)) {
        std::snprintf(text, size, "Vexholm Visa 5.8.5");
        return VI_SUCCESS;
    }
    char manufacturer[VI_FIND_BUFLEN] = {};
    ViVersion version = 0;
    ViStatus status = viGetAttribute(io, VI_ATTR_RSRC_MANF_NAME, manufacturer);
    if (status < VI_SUCCESS) return status;
    status = viGetAttribute(io, VI_ATTR_RSRC_IMPL_VERSION, &version);
    if (status < VI_SUCCESS) return status;
    manufacturer[sizeof manufacturer - 1] = '\0';
    const ViInt32 signedVersion = static_cast<ViInt32>(version);
    // The version packs the major number into the top 12 bits, the minor into the next 12 and the
    // sub-minor into the lowest 8. For example 0x00500800 gives 5, 8 and 0, which the formula
    // below combines to 500 + 80 + 0 = 580.
    const ViInt32 major = signedVersion >> 20;
    const ViInt32 minor = (signedVersion >> 8) & 0xFFF;
    const ViInt32 sub = signedVersion & 0xFF;
    std::snprintf(text, size, "%s VISA %s", manufacturer,
                  KvNumberText(major * 100 + minor * 10 + sub / 100.0, 2).text());
    return VI_SUCCESS;
}

} // namespace

// Collects the prefix and version attributes, which must already be set, and stores the composed
// text in the attribute the caller names. After the first failed read the remaining ones are
// skipped and nothing is stored.
ViStatus KvCore_BuildDriverRevision(ViSession io, ViAttr attributeId) {
    ViChar prefix[256] = {};
    ViInt32 major = 0, minor = 0, minorMinor = 0;
    ViStatus status =
        KvCore_GetAttributeViString(io, nullptr, KV_ATTR_DRIVER_PREFIX, 0, sizeof prefix, prefix);
    if (status >= VI_SUCCESS)
        status = KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_SPECIFIC_DRIVER_MAJOR_VERSION, 0,
                                            &major);
    if (status >= VI_SUCCESS)
        status = KvCore_GetAttributeViInt32(io, nullptr, KV_ATTR_SPECIFIC_DRIVER_MINOR_VERSION, 0,
                                            &minor);
    if (status >= VI_SUCCESS)
        status = KvCore_GetAttributeViInt32(
            io, nullptr, KV_ATTR_SPECIFIC_DRIVER_MINOR_MINOR_VERSION, 0, &minorMinor);
    if (status < VI_SUCCESS) return status;
    char visa[512];
    status = visaText(io, visa, sizeof visa);
    if (status < VI_SUCCESS) return status;
    char revision[1024];
    // The casts make the version numbers fit %ld whatever integer type ViInt32 is. The
    // KvNumberText temporaries live until the end of this statement, which is as long as their
    // texts are needed.
    std::snprintf(
        revision, sizeof revision,
        "Driver: %s %ld.%ld.%ld, Compiler: %s %s, Components: KvCore Component "
        "%s, VISA-Spec %s",
        prefix, static_cast<long>(major), static_cast<long>(minor), static_cast<long>(minorMinor),
        kCompilerName, KvNumberText(kCompilerVersion, 2).text(),
        KvNumberText(KV_CORE_MAJOR_VERSION + KV_CORE_MINOR_VERSION / 10.0, 2).text(), visa);
    return KvCore_SetAttributeViString(io, nullptr, attributeId, 0, revision);
}
