// Attribute reads: the query of the expanded command template and the parsing of its
// response into the record's value buffer.
#include <cstdio>
#include <cstring>

#include "format/internal.h"
#include "kvcore/kvcore.h"

namespace {

// A known-length query into a fixed response buffer.
struct FixedResponse {
    // Reads an attribute from the instrument and stores the converted value in its record. Both
    // entry points expand the command template, stop early when it is empty, query, parse and
    // finish in KvCore_SetAttributeP2Value. KvCore_ReadCallback chooses the parser by data type,
    // while the pattern read accepts text types and cuts the value out of a "#H..." style
    // response. Numbers, booleans and patterns use this fixed buffer; plain text of any length
    // goes to the heap.
    ViChar text[KV_ATTR_RESPONSE_SIZE] = {};
    ViInt32 length = 0;
};

ViStatus queryFixed(ViSession io, const KvAttrProperties *attr, ViConstString command,
                    ViBoolean trim, FixedResponse &response) {
    ViChar *buffer = response.text;
    // The known-length query takes a pointer to the buffer pointer, so the local only carries the
    // address and the characters land in the caller's struct.
    return KvCoreInt_QueryAttribute(io, attr, command, VI_FALSE, trim, &buffer, &response.length);
}

ViStatus readDiscrete(ViSession io, KvAttrProperties *attr, ViConstString command, ViInt32 *value) {
    FixedResponse response;
    ViStatus status = queryFixed(io, attr, command, VI_TRUE, response);
    if (status < 0) return status;
    // The conversion takes a terminated text and no length, so the response is queried with
    // trimming on and passed as a string.
    return KvCoreInt_DiscreteCmdToValue(io, attr->discreteRangeTable, response.text, value);
}

// A number attribute: its mnemonic when it has a discrete table, else the raw response
// bytes through the text-or-binary scalar conversion.
template <typename Number, typename Convert>
ViStatus readNumber(ViSession io, KvAttrProperties *attr, ViConstString command, Convert convert) {
    Number value = 0;
    ViStatus status;
    // The table takes precedence: with one present, the response must be a listed mnemonic, and
    // its integer is cast to the attribute's type, so an entry of 2 gives 2.0 for a real
    // attribute.
    if (attr->discreteRangeTable) {
        ViInt32 discrete = 0;
        status = readDiscrete(io, attr, command, &discrete);
        value = static_cast<Number>(discrete);
    } else {
        FixedResponse response;
        // Trimming is off because the response may be binary, where a data byte such as 0x0A or
        // 0x20 would look like white space.
        status = queryFixed(io, attr, command, VI_FALSE, response);
        if (status >= 0)
            status =
                convert(io, reinterpret_cast<ViByte *>(response.text), response.length, &value);
    }
    if (status < 0) return status;
    return KvCore_SetAttributeP2Value(io, attr, &value);
}

// A value parsed from the trimmed response.
template <typename Parse>
ViStatus readParsed(ViSession io, KvAttrProperties *attr, ViConstString command, Parse parse) {
    FixedResponse response;
    ViStatus status = queryFixed(io, attr, command, VI_TRUE, response);
    if (status < 0) return status;
    // The variable takes the parser's own result type, so the address passed on points to a value
    // of that type.
    auto value = parse(response.text);
    return KvCore_SetAttributeP2Value(io, attr, &value);
}

ViStatus readText(ViSession io, KvAttrProperties *attr, ViConstString command) {
    KvMallocText response;
    ViInt32 length = 0;
    ViStatus status =
        KvCoreInt_QueryAttribute(io, attr, command, VI_TRUE, VI_TRUE, response.out(), &length);
    if (status < 0) return status;
    // A read can succeed and still leave no buffer; this check keeps the null pointer from being
    // stored as the value.
    if (response.get() == nullptr) return KV_ERROR_UNEXPECTED_RESPONSE;
    // Mode 0 removes enclosing quotes of both kinds, layer by layer, so "'A B'" inside double
    // quotes becomes A B.
    KvCore_TrimAndUnquote(response.get(), 0);
    return KvCore_SetAttributeP2Value(io, attr, response.get());
}

ViStatus readByType(ViSession io, KvAttrProperties *attr, ViConstString command) {
    switch (attr->dataType) {
    case KV_VAL_INT32:
        return readNumber<ViInt32>(io, attr, command, Convert_BinOrAsciiData_To_ScalarInteger);
    case KV_VAL_INT64:
        return readParsed(io, attr, command, KvCore_ParseViInt64);
    case KV_VAL_REAL64:
        return readNumber<ViReal64>(io, attr, command, Convert_BinOrAsciiData_To_ScalarFloat);
    case KV_VAL_STRING:
    case KV_VAL_RAWSTRING:
        return readText(io, attr, command);
    case KV_VAL_BOOLEAN:
        return readParsed(io, attr, command, KvCore_ParseViBoolean);
    default:
        return kvformat::typeMismatch(io, attr->dataType,
                                      "KvCore_ReadCallback: Allowed data types: KV_VAL_INT32, "
                                      "KV_VAL_INT64, KV_VAL_REAL64, KV_VAL_STRING, KV_VAL_BOOLEAN, "
                                      "KV_VAL_RAWSTRING");
    }
}

bool isTextType(ViInt32 dataType) {
    return dataType == KV_VAL_STRING || dataType == KV_VAL_RAWSTRING;
}

// "#H0123,..." gives "0123": the radix mark (B, H, O or Q) is dropped and the text ends
// at the first comma. Null for a response that is not of this form.
ViChar *patternValue(ViChar *response, ViInt32 length) {
    if (length <= 0 || response[0] == '\0') return nullptr;
    ViChar *value = response;
    // The prefix is optional: "255,0" has none and gives "255".
    if (response[0] == '#') {
        // At least one character must follow the radix mark, so "#H" is refused. Searching exactly
        // 4 bytes keeps the terminator of the list from matching, and lower-case marks are refused
        // as well.
        if (length < 3 || std::memchr("BHOQ", response[1], 4) == nullptr) return nullptr;
        value += 2;
    }
    // Cuts the response in place; the returned pointer refers to the caller's buffer, not to a
    // copy.
    if (ViChar *comma = std::strchr(value, ',')) *comma = '\0';
    return value;
}

} // namespace

ViStatus KvCore_ReadCallback(ViSession io, ViConstString repCapName, KvAttrProperties *attr,
                             ViConstString commandOverride) {
    KvMallocText command;
    ViStatus status =
        KvCoreInt_ExpandAttributeCommand(io, attr, repCapName, commandOverride, command);
    // An empty template gives success with no command, and the record's value then stays as it
    // was. A null attr has already come back as an error, so it can be dereferenced below.
    if (status < 0 || command.get() == nullptr) return status;
    // Checked after the expansion, so errors in the template show up in simulation too, but
    // nothing is sent and no value is stored.
    if (KvCore_Simulating(io)) return VI_SUCCESS;
    // The readers for the other types never look at the table, so the combination is refused here
    // instead of the table being silently ignored.
    if (attr->discreteRangeTable && attr->dataType != KV_VAL_INT32 &&
        attr->dataType != KV_VAL_REAL64)
        return kvformat::typeMismatch(io, attr->dataType,
                                      "KvCore_ReadCallback: Discrete Range table data type must be "
                                      "either KV_VAL_INT32 or KV_VAL_REAL64");
    return readByType(io, attr, command.get());
}

ViStatus KvCore_SpecialCallback_BinOrHexPatternRead(ViSession io, ViConstString repCapName,
                                                    KvAttrProperties *attr) {
    KvMallocText command;
    ViStatus status = KvCoreInt_ExpandAttributeCommand(io, attr, repCapName, nullptr, command);
    if (status < 0 || command.get() == nullptr) return status;
    if (!isTextType(attr->dataType))
        return kvformat::typeMismatch(io, attr->dataType,
                                      "KvCore_SpecialCallback_BinOrHexPatternRead only accepts "
                                      "KV_VAL_STRING and KV_VAL_RAWSTRING data types");
    FixedResponse response;
    status = queryFixed(io, attr, command.get(), VI_TRUE, response);
    if (status < 0) return status;
    ViChar *value = patternValue(response.text, response.length);
    if (value == nullptr) return KV_ERROR_INVALID_VALUE;
    // The value points into the local response, which therefore has to live until this call is
    // done.
    return KvCore_SetAttributeP2Value(io, attr, value);
}
