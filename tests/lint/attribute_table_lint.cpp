// Invariants that every record of a driver's attribute table must keep. Each check walks the
// whole table and lists every record that breaks it. A driver joins with one line in
// kTables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "kvcore/kvcore.h"
#include "ondrim.h"
#include "ondrim_driver.h"
#include "ondris_callbacks.h"
#include "ondris_driver.h"

namespace {

struct DriverTable {
    const char *driver;
    const KvDriverDescriptor *descriptor;
    KvWriteCallbackPtr hexCallback;
    std::set<ViAttr> waitForOpc; // records whose writes wait for operation complete
    std::set<ViAttr> hex;        // records written as "#H" hexadecimal numbers
    // Records with callbacks of their own besides the hexadecimal write (the signaling
    // driver's BD-address records write text as hexadecimal and read a hexadecimal pattern).
    std::set<ViAttr> ownCallbacks = {};
};

const DriverTable kTables[] = {
    {"ondrim", &ondrim::kDescriptor, ondrim_hex_WriteCallback, {1150002},
     {1150007, 1150008, 1150009, 1150010, 1150081, 1150085, 1150104}},
    {"ondris", &ondris::kDescriptor, ondris_hex_WriteCallback, {}, {1150142, 1150237, 1150238},
     {1150047, 1150048, 1150054}},
};

void PrintTo(const DriverTable &table, std::ostream *os) { *os << table.driver; }

std::string describe(const KvAttrProperties &r) {
    return std::to_string(r.attributeId) + " '" + (r.attributeName ? r.attributeName : "") + "'";
}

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

double defaultAsNumber(const KvAttrProperties &r) {
    switch (r.dataType) {
    case KV_VAL_INT32: return r.defaultInt32;
    case KV_VAL_INT64: return static_cast<double>(r.defaultInt64);
    default: return r.defaultReal64;
    }
}

class AttributeTableLint : public testing::TestWithParam<DriverTable> {
protected:
    // Runs `check` on every record; it returns an empty text or what is wrong.
    template <typename Check> std::vector<std::string> violations(Check check) const {
        std::vector<std::string> found;
        const KvDriverDescriptor &d = *GetParam().descriptor;
        for (ViInt32 k = 0; k < d.attributeCount; ++k) {
            const std::string problem = check(*d.attributes[k]);
            if (!problem.empty()) found.push_back(describe(*d.attributes[k]) + ": " + problem);
        }
        return found;
    }
    static bool inherent(const KvAttrProperties &r) {
        return r.attributeId < KV_ATTR_DRIVER_BASE;
    }
};

TEST_P(AttributeTableLint, BeginsWithTheInherentRecordsAndHasUniqueIds) {
    const KvDriverDescriptor &d = *GetParam().descriptor;
    ASSERT_GE(d.attributeCount, KV_INHERENT_ATTRIBUTE_COUNT);
    for (ViInt32 k = 0; k < KV_INHERENT_ATTRIBUTE_COUNT; ++k)
        EXPECT_EQ(d.attributes[k], &kvInherentAttributes[k]) << "entry " << k;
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
    EXPECT_THAT(violations([&](const KvAttrProperties &r) -> std::string {
                    const auto names = placeholders(r.command);
                    for (const std::string &n : names)
                        if (!repCaps.count(n)) return "placeholder {" + n + "} is no repeated capability";
                    if (inherent(r)) return r.command ? "inherent record with a command" : "";
                    if (!r.command || !*r.command) return "no command";
                    if (r.usercaps != (names.empty() ? VI_FALSE : VI_TRUE))
                        return "usercaps does not match the placeholders";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, OnlyReadOnlyRecordsHaveQueryTemplates) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    const size_t n = r.command ? std::strlen(r.command) : 0;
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
                    if (r.dataType != KV_VAL_INT32) return "discrete table on a non-integer type";
                    if (t->count <= 0) return "empty discrete table";
                    std::set<ViInt32> values;
                    std::set<std::string> mnemonics;
                    for (ViInt32 k = 0; k < t->count; ++k) {
                        const KvDiscreteEntry &e = t->entries[k];
                        if (!e.cmdString || !*e.cmdString) return "entry without mnemonic";
                        if (!values.insert(e.value).second) return "duplicate value";
                        if (!mnemonics.insert(e.cmdString).second) return "duplicate mnemonic";
                    }
                    if (!values.count(r.defaultInt32)) return "default not in the discrete table";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, LimitsAreNumericOrderedAndHoldTheDefault) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    const KvRangeLimits *l = r.rangeLimits;
                    if (!l) return "";
                    if (!isNumeric(r.dataType)) return "limits on a non-numeric type";
                    if (r.discreteRangeTable) return "limits and a discrete table";
                    if (!(l->minValue <= l->maxValue)) return "minimum above maximum";
                    const double v = defaultAsNumber(r);
                    if (v < l->minValue || v > l->maxValue) return "default outside the limits";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, EventsAreWriteOnlyAndCarryNoValue) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
                    if (r.dataType != KV_VAL_EVENT) return "";
                    if (r.access != KV_VAL_WRITE_ONLY) return "event not write-only";
                    if (r.discreteRangeTable || r.rangeLimits || r.coercedRangeTable)
                        return "event with a range table";
                    return "";
                }),
                testing::IsEmpty());
}

TEST_P(AttributeTableLint, TextRecordsHaveNoRangeTables) {
    EXPECT_THAT(violations([](const KvAttrProperties &r) -> std::string {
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
                    if (opc != (table.waitForOpc.count(r.attributeId) > 0)) return "OPC flag";
                    const bool hex = r.writeCallback == table.hexCallback;
                    if (hex != (table.hex.count(r.attributeId) > 0)) return "hex callback";
                    const bool own = table.ownCallbacks.count(r.attributeId) > 0;
                    if (own != (r.readCallback || (r.writeCallback && !hex)))
                        return "own callbacks";
                    if (hex && r.dataType != KV_VAL_INT32 && r.dataType != KV_VAL_INT64)
                        return "hex callback on a non-integer type";

                    if (inherent(r)) {
                        if (r.flags != KV_VAL_SKIP_STATUS_CHECK) return "inherent flags";
                    } else if (r.flags & ~KV_VAL_WAIT_FOR_OPC) {
                        return "unexpected flags";
                    }
                    return "";
                }),
                testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Drivers, AttributeTableLint, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<DriverTable> &info) {
                             return std::string(info.param.driver);
                         });

} // namespace
