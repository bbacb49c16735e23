// Invariants that every record of a driver's attribute table must keep. Each check walks the
// whole table and lists every record that breaks it. The public header's attribute ids must
// be the table's ids and its status codes those of driver_status.def; the header's defines
// are listed at build time (scan_header_defines.cmake). A driver joins with one entry in
// kTables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "ondri_common/records.h"
#include "ondrim.h"
#include "ondrim_driver.h"
#include "ondrim_header_defines.h"
#include "ondris.h"
#include "ondris_callbacks.h"
#include "ondris_driver.h"
#include "ondris_header_defines.h"

namespace {

// Name and value of each define, keyed by name.
using Defines = std::map<std::string, ViInt64>;

// The # operator takes the argument before macro expansion, so the key is the define's name while
// the second use becomes its value.
#define ONDRI_LINT_ID(name) {#name, name},
// Status codes are keyed by suffix, without the driver's prefix, so that both headers can be
// compared with the one shared list.
#define ONDRI_LINT_CODE(suffix, name) {#suffix, name},
const Defines kOndrimIds = {ONDRIM_HEADER_ATTRIBUTE_IDS(ONDRI_LINT_ID)};
const Defines kOndrisIds = {ONDRIS_HEADER_ATTRIBUTE_IDS(ONDRI_LINT_ID)};
const Defines kOndrimCodes = {ONDRIM_HEADER_STATUS_CODES(ONDRI_LINT_CODE)};
const Defines kOndrisCodes = {ONDRIS_HEADER_STATUS_CODES(ONDRI_LINT_CODE)};
#undef ONDRI_LINT_CODE
#undef ONDRI_LINT_ID

// The status codes both drivers share, by name suffix.
const Defines kDriverStatusCodes = {
#define ONDRI_STATUS(suffix, code, text) {#suffix, KV_STATUS(code)},
#include "ondri_common/driver_status.def"
#undef ONDRI_STATUS
};

// One test parameter: a driver's table, its header's defines and the exceptions its records may
// have. The id sets work in both directions: a listed record must have the property, and an
// unlisted one must not.
struct DriverTable {
    const char *driver;
    const KvDriverDescriptor *descriptor;
    const Defines *headerIds;   // the public header's <PREFIX>_ATTR_* defines
    const Defines *headerCodes; // its <PREFIX>_WARN_* and _ERROR_* defines, by suffix
    // Compared by address with a record's write callback to tell whether the record is written as
    // hexadecimal.
    KvWriteCallbackPtr hexCallback;
    std::set<ViAttr> waitForOpc; // records whose writes wait for operation complete
    std::set<ViAttr> hex;        // records written as "#H" hexadecimal numbers
    // Records with callbacks of their own besides the hexadecimal write (the signaling
    // driver's BD-address records write text as hexadecimal and read a hexadecimal pattern).
    std::set<ViAttr> ownCallbacks = {};
};

// The first entry leaves out the last member and so gets the empty default: no record of that
// driver may have callbacks of its own. A record that gains or loses a flag or a callback needs
// its id added or removed here.
const DriverTable kTables[] = {
    {"ondrim",
     &ondrim::kDescriptor,
     &kOndrimIds,
     &kOndrimCodes,
     ondrim_hex_WriteCallback,
     {ONDRIM_ATTR_INPUT_EXTERNAL_ATTENUTATION},
     {ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_BD_ADDRESS,
      ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_LOWER_PART,
      ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_UPPER_PART,
      ONDRIM_ATTR_INPUT_SIGNAL_DEVICE_ADDRESS_NONSPECIFIC_PART,
      ONDRIM_ATTR_INPUT_SIGNAL_TEST_PACKET_SYNCH_WORD, ONDRIM_ATTR_INPUT_SIGNAL_ACCESS_ADDRESS_LE,
      ONDRIM_ATTR_RXQ_SCANNER_ADDRESS}},
    {"ondris",
     &ondris::kDescriptor,
     &kOndrisIds,
     &kOndrisCodes,
     ondris_hex_WriteCallback,
     {},
     {ONDRIS_ATTR_CONNECTION_TEST_PACKET_SYNCH_WORD, ONDRIS_ATTR_CONNECTION_ADDRESS_LE,
      ONDRIS_ATTR_CONNECTION_EUT_DEFAULT_ADDRESS_LE},
     {ONDRIS_ATTR_CONNECTION_ZARN_ADDRESS, ONDRIS_ATTR_CONNECTION_EUT_DEFAULT_ADDRESS,
      ONDRIS_ATTR_QUERY_EUT_CAPABILITY_BD_ADDRESS}},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the driver's name for the
// parameter instead of the raw bytes of the struct.
void PrintTo(const DriverTable &table, std::ostream *os) { *os << table.driver; }

// A null name gives empty quotes, because the check for missing names reports its records through
// this function too.
std::string describe(const KvAttrProperties &r) {
    return std::to_string(r.attributeId) + " '" + (r.attributeName ? r.attributeName : "") + "'";
}

// Collects the text between each '{' and the next '}': "A{x}:B{y}" gives "x" and "y". A null
// command gives an empty list. An unclosed brace ends the scan with a marker, which the caller
// then looks up like any other name.
std::vector<std::string> placeholders(const char *command) {
    std::vector<std::string> names;
    for (const char *p = command ? std::strchr(command, '{') : nullptr; p;
         p = std::strchr(p + 1, '{')) {
        const char *end = std::strchr(p, '}');
        if (!end) {
            names.push_back("<unclosed>");
            break;
        }
        names.emplace_back(p + 1, end);
    }
    return names;
}

bool isNumeric(ViInt32 type) {
    return type == KV_VAL_INT32 || type == KV_VAL_INT64 || type == KV_VAL_REAL64;
}

// Meant for numeric records: the limits check calls isNumeric first, since the default branch
// reads the real default for every type that is not an integer.
double defaultAsNumber(const KvAttrProperties &r) {
    switch (r.dataType) {
    case KV_VAL_INT32:
        return r.defaultInt32;
    case KV_VAL_INT64:
        return static_cast<double>(r.defaultInt64);
    default:
        return r.defaultReal64;
    }
}

// Each TEST_P below runs once for each entry of kTables and reaches that entry through GetParam().
class AttributeTableLint : public testing::TestWithParam<DriverTable> {
protected:
    // Runs `check` on every record; it returns an empty text or what is wrong.
    template <typename Check> std::vector<std::string> violations(Check check) const {
        // Problems are gathered rather than asserted one at a time, so a failing IsEmpty() prints
        // all offending records of the table in one run.
        std::vector<std::string> found;
        const KvDriverDescriptor &d = *GetParam().descriptor;
        for (ViInt32 k = 0; k < d.attributeCount; ++k) {
            const std::string problem = check(*d.attributes[k]);
            if (!problem.empty()) found.push_back(describe(*d.attributes[k]) + ": " + problem);
        }
        return found;
    }
    // Tells the two kinds of record apart by id alone. The first test ties this to the position in
    // the table by requiring ids from KV_ATTR_DRIVER_BASE upwards after the inherent entries.
    static bool inherent(const KvAttrProperties &r) { return r.attributeId < KV_ATTR_DRIVER_BASE; }
};

TEST_P(AttributeTableLint, BeginsWithTheInherentRecordsAndHasUniqueIds) {
    const KvDriverDescriptor &d = *GetParam().descriptor;
    // Fatal on purpose: with a shorter table the loop below would read past its end.
    ASSERT_GE(d.attributeCount, KV_INHERENT_ATTRIBUTE_COUNT);
    // Compares addresses, not contents: the table has to point at the shared inherent records, and
    // an equal copy fails.
    for (ViInt32 k = 0; k < KV_INHERENT_ATTRIBUTE_COUNT; ++k)
        EXPECT_EQ(d.attributes[k], &kvInherentAttributes[k]) << "entry " << k;
    // Lives outside the lambda and is captured by reference, so it remembers ids from one record
    // to the next; the second record with an id is the one reported.
    std::set<ViAttr> seen;
    EXPECT_THAT(violations([&](const KvAttrProperties &r) -> std::string {
                    if (!seen.insert(r.attributeId).second) return "duplicate id";
                    if (!r.attributeName || !*r.attributeName) return "no name";
                    return "";
                }),
                testing::IsEmpty());
    for (ViInt32 k = KV_INHERENT_ATTRIBUTE_COUNT; k < d.attributeCount; ++k)
        EXPECT_GE(d.attributes[k]->attributeId, static_cast<ViAttr>(KV_ATTR_DRIVER_BASE))
            << describe(*d.attributes[k]);
}

// Placeholders name the driver's repeated capabilities; a record that names none is sent
// verbatim, and one that names some expands them.
TEST_P(AttributeTableLint, PlaceholdersNameRepeatedCapabilitiesOfTheDriver) {
    const KvDriverDescriptor &d = *GetParam().descriptor;
    std::set<std::string> repCaps;
    for (ViInt32 k = 0; k < d.repCapCount; ++k) repCaps.insert(d.repCaps[k].name);
    // The result type is spelled out because the returns mix string literals with built strings,
    // which could not be deduced as one type.
    EXPECT_THAT(violations([&](const KvAttrProperties &r) -> std::string {
                    const auto names = placeholders(r.command);
                    for (const std::string &n : names)
                        if (!repCaps.count(n))
                            return "placeholder {" + n + "} is no repeated capability";
                    // Inherent records must have a null command, so even an empty string is
                    // reported. They leave here and skip the rules for driver records below.
                    if (inherent(r)) return r.command ? "inherent record with a command" : "";
                    if (!r.command || !*r.command) return "no command";
                    // The flag must agree both ways: VI_TRUE with at least one placeholder,
                    // VI_FALSE with none.
                    if (r.usercaps != (names.empty() ? VI_FALSE : VI_TRUE))
                        return "usercaps does not match the placeholders";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, OnlyReadOnlyRecordsHaveQueryTemplates) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    const size_t n = r.command ? std::strlen(r.command) : 0;
                    // Testing n first keeps a null or empty command from being indexed at n - 1.
                    if (n && r.command[n - 1] == '?' && r.access != KV_VAL_READ_ONLY)
                        return "query template on a writable record";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, DiscreteTablesAreIntegerAndUnambiguous) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    const KvDiscreteRangeTable *t = r.discreteRangeTable;
                    if (!t) return "";
                    // The default is looked up through defaultInt32 below, so the table makes
                    // sense only on a 32-bit integer record.
                    if (r.dataType != KV_VAL_INT32) return "discrete table on a non-integer type";
                    if (t->count <= 0) return "empty discrete table";
                    // Both directions must be unique: a repeated value would leave two mnemonics
                    // for one number, and a repeated mnemonic two numbers for one text.
                    std::set<ViInt32> values;
                    std::set<std::string> mnemonics;
                    for (ViInt32 k = 0; k < t->count; ++k) {
                        const KvDiscreteEntry &e = t->entries[k];
                        if (!e.cmdString || !*e.cmdString) return "entry without mnemonic";
                        if (!values.insert(e.value).second) return "duplicate value";
                        if (!mnemonics.insert(e.cmdString).second) return "duplicate mnemonic";
                    }
                    // Has to follow the loop, which fills the set of values.
                    if (!values.count(r.defaultInt32)) return "default not in the discrete table";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, LimitsAreNumericOrderedAndHoldTheDefault) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    const KvRangeLimits *l = r.rangeLimits;
                    if (!l) return "";
                    // Comes before the default is read, as defaultAsNumber does not reject other
                    // types itself.
                    if (!isNumeric(r.dataType)) return "limits on a non-numeric type";
                    if (r.discreteRangeTable) return "limits and a discrete table";
                    // With floating-point limits the negated form also catches a NaN, for which a
                    // plain "minimum > maximum" would be false. Equal limits pass.
                    if (!(l->minValue <= l->maxValue)) return "minimum above maximum";
                    const double v = defaultAsNumber(r);
                    // Both ends are inclusive: with limits 0 to 10, a default of 10 passes and 11
                    // is reported.
                    if (v < l->minValue || v > l->maxValue) return "default outside the limits";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, EventsAreWriteOnlyAndCarryNoValue) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    if (r.dataType != KV_VAL_EVENT) return "";
                    if (r.access != KV_VAL_WRITE_ONLY) return "event not write-only";
                    // An event carries no value that a table or limits could check, so all three
                    // kinds of range must be null.
                    if (r.discreteRangeTable || r.rangeLimits || r.coercedRangeTable)
                        return "event with a range table";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, TextRecordsHaveNoRangeTables) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    // Both text types count; records of other types pass here whatever tables they
                    // have.
                    const bool text = r.dataType == KV_VAL_STRING || r.dataType == KV_VAL_RAWSTRING;
                    if (text && (r.discreteRangeTable || r.rangeLimits || r.coercedRangeTable))
                        return "text record with a range table";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, OpcAndHexNotesAreExactlyWhereListed) {
    const DriverTable &table = GetParam();
    EXPECT_THAT(violations([&](const KvAttrProperties &r) -> std::string {
                    const bool opc = (r.flags & KV_VAL_WAIT_FOR_OPC) != 0;
                    // Comparing two booleans reports a flag without a listing as well as a listing
                    // without the flag.
                    if (opc != (table.waitForOpc.count(r.attributeId) > 0)) return "OPC flag";
                    const bool hex = r.writeCallback == table.hexCallback;
                    if (hex != (table.hex.count(r.attributeId) > 0)) return "hex callback";
                    const bool own = table.ownCallbacks.count(r.attributeId) > 0;
                    // A read callback counts as the record's own even beside the hexadecimal
                    // write, so such a record must be in both sets. A record with only the
                    // hexadecimal write belongs in hex alone.
                    if (own != (r.readCallback || (r.writeCallback && !hex)))
                        return "own callbacks";
                    if (hex && r.dataType != KV_VAL_INT32 && r.dataType != KV_VAL_INT64)
                        return "hex callback on a non-integer type";

                    // Inherent records must carry exactly this one flag. For driver records the
                    // OPC bit, already matched against the list above, is masked out and any other
                    // bit is reported.
                    if (inherent(r)) {
                        if (r.flags != KV_VAL_SKIP_STATUS_CHECK) return "inherent flags";
                    } else if (r.flags & ~KV_VAL_WAIT_FOR_OPC) {
                        return "unexpected flags";
                    }
                    return "";
                }),
                testing::IsEmpty());
}

// Every id the header defines has a record, and every record has a define.
TEST_P(AttributeTableLint, HeaderDefinesExactlyTheTableIds) {
    // Starts with the ids of all records that recordsOf gives, and each header define strikes out
    // its own. With records 1, 2, 3 and defines 1, 2, 4, define 4 finds nothing to erase and is
    // listed, and 3 is left over as a record without a define. Two defines with the same id also
    // fail, since the second finds it already gone.
    std::set<ViAttr> undefined;
    for (const KvAttrProperties *r : ondri::records::recordsOf(*GetParam().descriptor))
        undefined.insert(r->attributeId);
    std::vector<std::string> withoutRecord;
    for (const auto &[name, id] : *GetParam().headerIds)
        if (!undefined.erase(static_cast<ViAttr>(id)))
            withoutRecord.push_back(name + " " + std::to_string(id));
    EXPECT_THAT(withoutRecord, testing::IsEmpty()) << "defined in the header, no table record";
    std::vector<std::string> withoutDefine;
    for (ViAttr id : undefined) withoutDefine.push_back(std::to_string(id));
    EXPECT_THAT(withoutDefine, testing::IsEmpty()) << "table records the header does not define";
}

// Compares suffixes and values together, so a missing code, an extra one and a changed number all
// fail; ContainerEq names the elements that differ.
TEST_P(AttributeTableLint, HeaderDefinesExactlyTheDriverStatusCodes) {
    EXPECT_THAT(*GetParam().headerCodes, testing::ContainerEq(kDriverStatusCodes));
}

INSTANTIATE_TEST_SUITE_P(Drivers, AttributeTableLint, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<DriverTable> &test) {
                             // Becomes part of the test's name, so a driver's name must be unique
                             // in kTables and made of letters, digits and underscores.
                             return std::string(test.param.driver);
                         });

} // namespace
