// Writes a driver's attribute table as JSON: one object per record with its id, name,
// access, data type, command template, discrete values, limits, coerced values and default.
// The manifest builder reads this instead of parsing C++ table rows.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "kvcore/types.h"
#include "ondri_common/result_readers.h"

namespace ondri::manifest {

inline std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            // The cast matters where char is signed: a byte from 0x80 up would be negative there
            // and be taken for a control character.
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            // An escape is six characters and the closing null, so 8 bytes are enough.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// A null pointer gives the bare JSON null, while an empty string gives a pair of quotes, so the
// reader can tell the two apart.
inline std::string jsonText(const char *text) {
    return text == nullptr ? "null" : jsonString(text);
}

inline std::string jsonNumber(double value) {
    char text[40];
    // 17 significant digits bring back the same double when read again, at the price of output
    // such as 0.10000000000000001 for 0.1.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

inline const char *dataTypeName(ViInt32 type) {
    switch (type) {
    case KV_VAL_INT32:
        return "ViInt32";
    case KV_VAL_INT64:
        return "ViInt64";
    case KV_VAL_REAL64:
        return "ViReal64";
    case KV_VAL_STRING:
        return "ViString";
    case KV_VAL_BOOLEAN:
        return "ViBoolean";
    case KV_VAL_EVENT:
        return "event";
    case KV_VAL_RAWSTRING:
        return "rawstring";
    default:
        return "unknown";
    }
}

inline const char *accessName(ViInt32 access) {
    switch (access) {
    case KV_VAL_READ_ONLY:
        return "RO";
    case KV_VAL_WRITE_ONLY:
        return "WO";
    // Whatever is neither read-only nor write-only counts as read and write.
    default:
        return "RW";
    }
}

// The data type selects which default field is read; the others are ignored. Events and unknown
// types have no default and give null.
inline std::string defaultValue(const KvAttrProperties &a) {
    switch (a.dataType) {
    case KV_VAL_INT32:
        return std::to_string(a.defaultInt32);
    case KV_VAL_INT64:
        return std::to_string(a.defaultInt64);
    case KV_VAL_REAL64:
        return jsonNumber(a.defaultReal64);
    case KV_VAL_BOOLEAN:
        return a.defaultBoolean ? "true" : "false";
    case KV_VAL_STRING:
    case KV_VAL_RAWSTRING:
        return jsonText(a.defaultString);
    default:
        return "null";
    }
}

inline std::string discreteValues(const KvDiscreteRangeTable *table) {
    // Null means that the attribute has no table; a table with a count of 0 gives [] instead.
    if (table == nullptr) return "null";
    std::string out = "[";
    for (ViInt32 i = 0; i < table->count; ++i) {
        if (i > 0) out += ", ";
        out += "{\"value\": " + std::to_string(table->entries[i].value) +
               ", \"mnemonic\": " + jsonText(table->entries[i].cmdString) + "}";
    }
    return out + "]";
}

// The limits stand or fall together: without a range the whole object is null, while missing units
// are null inside it.
inline std::string limits(const KvRangeLimits *range) {
    if (range == nullptr) return "null";
    return "{\"min\": " + jsonNumber(range->minValue) +
           ", \"max\": " + jsonNumber(range->maxValue) + ", \"units\": " + jsonText(range->units) +
           "}";
}

inline std::string coercedValues(const KvCoercedRangeTable *table) {
    if (table == nullptr) return "null";
    std::string out = "[";
    for (ViInt32 i = 0; i < table->count; ++i) {
        if (i > 0) out += ", ";
        out += jsonNumber(table->values[i]);
    }
    return out + "]";
}

// Builds one attribute's object on a single line. Access and type go in without escaping because
// they come from the fixed words above; texts from the table go through jsonText, which also
// handles null.
inline std::string record(const KvAttrProperties &a) {
    return "{\"id\": " + std::to_string(a.attributeId) +
           ", \"name\": " + jsonText(a.attributeName) + ", \"access\": \"" + accessName(a.access) +
           "\", \"type\": \"" + dataTypeName(a.dataType) +
           "\", \"command\": " + jsonText(a.command) +
           ", \"values\": " + discreteValues(a.discreteRangeTable) +
           ", \"limits\": " + limits(a.rangeLimits) +
           ", \"coerced\": " + coercedValues(a.coercedRangeTable) +
           ", \"default\": " + defaultValue(a) + ", \"models\": " + jsonText(a.supportedModels) +
           ", \"options\": " + jsonText(a.requiredOptions) + "}";
}

// A null-closed word table of the result readers: the index is the value a caller sees.
inline std::string words(const ViConstString *table) {
    std::string out = "[";
    // The loop has no count to go by and stops at the null pointer. A table of "A", "B" and null
    // gives the values 0 and 1.
    for (ViInt32 i = 0; table[i] != nullptr; ++i) {
        if (i > 0) out += ", ";
        out += "{\"value\": " + std::to_string(i) + ", \"mnemonic\": " + jsonText(table[i]) + "}";
    }
    return out + "]";
}

// A word table that function parameters of one kind take their values from.
struct ParameterWords {
    // Printed as a JSON key without escaping, so it must hold no quote, backslash or control
    // character.
    const char *kind;
    const ViConstString *words;
};

// The result readers' word tables, then the driver's own.
inline void printParameterWords(std::initializer_list<ParameterWords> own) {
    using namespace ondri::results;
    // These kinds are printed for every driver. A driver's own table needs a different kind, or
    // the same key would appear twice in the object.
    const ParameterWords shared[] = {
        {"RESULT_TYPE", kResultTypeWords}, {"IQ_CONSTELLATION", kIqWords},
        {"VERDICT", kVerdictWords},        {"MAIN_STATE", kMainStateWords},
        {"SYNC_STATE", kSyncStateWords},   {"RESOURCE_STATE", kResourceStateWords},
    };
    std::printf("\"words\": {");
    // Empty for the first table and a comma from then on, so no comma follows the last one; the
    // lambda changes it by reference across both loops.
    const char *separator = "";
    auto print = [&](const ParameterWords &table) {
        std::printf("%s\n  \"%s\": %s", separator, table.kind, words(table.words).c_str());
        separator = ",";
    };
    for (const ParameterWords &table : shared) print(table);
    for (const ParameterWords &table : own) print(table);
    std::printf("}");
}

// A table of pointers to records, as the drivers hand it to the core, and the word tables.
template <typename Table>
void printFacts(const Table &table, std::initializer_list<ParameterWords> ownWords = {}) {
    std::printf("{\"attributes\": [\n");
    // A flag and not the index decides on the comma, because null entries are skipped and the
    // first record printed need not be the first in the table.
    bool first = true;
    for (const KvAttrProperties *a : table) {
        if (a == nullptr) continue;
        std::printf("%s  %s", first ? "" : ",\n", record(*a).c_str());
        first = false;
    }
    // The comma leads on to the "words" member, which printParameterWords writes without one of
    // its own.
    std::printf("\n],\n");
    printParameterWords(ownWords);
    std::printf("}\n");
}

} // namespace ondri::manifest
