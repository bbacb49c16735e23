#!/usr/bin/env python3
"""The reading of parameter values from a driver's own tables, on a small driver source: each
form that chooses a parameter's values (word tables with their first value, checked indexes
with their largest value, selectors, choice helpers, type tables with a names table, rows that
name themselves, reply words of outputs, row shapes), and the value-constant groups and names
that come of them.

  parameter_values_test.py <tools/manifest dir>
"""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, sys.argv.pop(1))
import ondri_manifest  # noqa: E402

SOURCE = r"""
namespace {
constexpr ViConstString kDeviationTypes[] = {"DAV", "DMAX", "DMIN", nullptr};
constexpr ViConstString kConnectors[] = {"RF1C", "RF2C", "RF3C", "RF4C", nullptr};
constexpr ViInt32 kConnectorMax = 1;
inline constexpr ViConstString kAntennaWords[] = {"A1", "A1NR", "A2", nullptr};
inline constexpr ondri::results::Selector kAntenna{"Antenna", kAntennaWords, 1, allow(1, 2, 3)};
inline constexpr ViConstString kKindWords[] = {"BRAT", "EDR", "LEN", nullptr};
inline constexpr ViConstString kPacketWords[] = {"DH1", "DH3", nullptr};
inline constexpr Field kPacketType{"Packet Type", Kind::Word, kNoValue, kPacketWords};
inline constexpr ViConstString kModeNames[] = {"BR", "LE 1M", "BR search", "LE 2M", nullptr};
constexpr ViInt32 kLeModes[] = {1, 3};
constexpr TypeAttribute kCounts[] = {{0, XDRV_ATTR_A}, {2, XDRV_ATTR_B}};
constexpr Limit kLimitTypes[] = {{0, "BER BR", XDRV_ATTR_C}, {1, "PER LE 2M", XDRV_ATTR_D}};
constexpr Selected kStepTypes[] = {{0, "Fine", XDRV_ATTR_E}, {2, "Coarse", XDRV_ATTR_F}};
inline constexpr KvDiscreteEntry kGeneratorEntries[] = {{0, "OFF"}, {1, "ON"}};
inline constexpr KvDiscreteRangeTable kGenerator = discrete(kGeneratorEntries);

constexpr Value deviationType(ViInt32 limitType) {
    return word(limitType, kDeviationTypes, check(3, "Limit Type", 1, 3), 1);
}
constexpr Choice chooseKind(ViInt32 value, ViUInt32 allowed) {
    return {value, allowed, 3, "Packet Type", kKindWords, 0, Validator::Range, true};
}
ExportFrame &leMode(ExportFrame &frame, ViInt32 type) {
    if (std::ranges::find(kLeModes, type) == std::end(kLeModes)) frame.fail();
    return frame;
}
} // namespace

#define XDRV_BY_TYPE(name, table)                                                              \
    extern "C" ViStatus name(ViSession io, ViInt32 instance, ViInt32 type, ViInt32 value) {    \
        return setByType(io, instance, type, table, value);                                    \
    }
#define XDRV_SELECTED(name, selector)                                                          \
    extern "C" ViStatus name(ViSession io, ViInt32 instance, ViInt32 selected) {               \
        return read(io, choose(selected, selector));                                           \
    }
#define XDRV_BY_KIND(name, allowed)                                                            \
    extern "C" ViStatus name(ViSession io, ViInt32 instance, ViInt32 kind) {                   \
        return read(io, chooseKind(kind, allowed));                                            \
    }
#define XDRV_SINGLE(name, field)                                                               \
    extern "C" ViStatus name(ViSession io, ViInt32 instance, ViInt32 *reliability,             \
                             ViInt32 *value) {                                                 \
        return fields(io, std::span(&field, 1), reliability, {value});                         \
    }
#define XDRV_SETTING(name, id)                                                                 \
    extern "C" ViStatus name(ViSession io, ViInt32 instance, ViInt32 value) {                  \
        return ExportFrame(io).instance(instance).set(3, "Condition", id, value).result();    \
    }

ViStatus xdrv_SetDeviation(ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType) {
    return send(frame, {deviationType(limitType)});
}

ViStatus xdrv_SetRoute(ViSession instrumentHandle, ViInt32 instance, ViInt32 connector) {
    checkedIndex(frame, 3, "Connector", connector, kConnectorMax, kConnectors);
}

ViStatus xdrv_SetLeMode(ViSession instrumentHandle, ViInt32 instance, ViInt32 mode) {
    leMode(frame, mode);
}

ViStatus xdrv_SetLimit(ViSession instrumentHandle, ViInt32 instance, ViInt32 mode) {
    const ViAttr id = typeAttribute(frame, mode, kLimitTypes);
}

ViStatus parseRoute(ViSession io, std::string_view reply, ViInt32 *connector) {
    return routingWord(io, kConnectors, reply, connector);
}

ViStatus xdrv_QueryRoute(ViSession instrumentHandle, ViInt32 instance, ViInt32 *connector) {
    return parseRoute(instrumentHandle, reply, connector);
}

ViStatus xdrv_SetStep(ViSession instrumentHandle, ViInt32 instance, ViInt32 step) {
    const ViAttr id = selected(kStepTypes, step);
}

ViStatus xdrv_QueryGenerator(ViSession instrumentHandle, ViInt32 instance, ViInt32 *state) {
    *state = discreteValue(xdrv::attr::kGenerator, text);
}
"""

ROWS = r"""
XDRV_BY_TYPE(xdrv_SetCount, kCounts)
XDRV_SELECTED(xdrv_ReadAntenna, kAntenna)
XDRV_BY_KIND(xdrv_ReadKind, allow(0, 2))
XDRV_SINGLE(xdrv_FetchPacketType, kPacketType)
XDRV_SETTING(xdrv_SetCondition, XDRV_ATTR_CONDITION)
"""

HEADER = """
XDRV_API ViStatus xdrv_SetDeviation(ViSession instrumentHandle, ViInt32 instance, ViInt32 limitType);
XDRV_API ViStatus xdrv_SetRoute(ViSession instrumentHandle, ViInt32 instance, ViInt32 connector);
XDRV_API ViStatus xdrv_SetLeMode(ViSession instrumentHandle, ViInt32 instance, ViInt32 mode);
XDRV_API ViStatus xdrv_SetLimit(ViSession instrumentHandle, ViInt32 instance, ViInt32 mode);
XDRV_API ViStatus xdrv_QueryRoute(ViSession instrumentHandle, ViInt32 instance,
                                  ViInt32 *connector);
XDRV_API ViStatus xdrv_SetStep(ViSession instrumentHandle, ViInt32 instance, ViInt32 step);
XDRV_API ViStatus xdrv_QueryGenerator(ViSession instrumentHandle, ViInt32 instance, ViInt32 *state);
XDRV_API ViStatus xdrv_SetCount(ViSession instrumentHandle, ViInt32 instance, ViInt32 mode,
                                ViInt32 count);
XDRV_API ViStatus xdrv_ReadAntenna(ViSession instrumentHandle, ViInt32 instance, ViInt32 antenna);
XDRV_API ViStatus xdrv_ReadKind(ViSession instrumentHandle, ViInt32 instance, ViInt32 packetKind);
XDRV_API ViStatus xdrv_FetchPacketType(ViSession instrumentHandle, ViInt32 instance,
                                       ViInt32 *reliability, ViInt32 *packetType);
XDRV_API ViStatus xdrv_SetCondition(ViSession instrumentHandle, ViInt32 instance,
                                    ViInt32 condition);
"""


class ParameterTables(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        with open(os.path.join(cls.folder.name, "settings.cpp"), "w", encoding="utf-8") as f:
            f.write(SOURCE)
        with open(os.path.join(cls.folder.name, "settings.def"), "w", encoding="utf-8") as f:
            f.write(ROWS)
        cls.bindings, cls.groups = ondri_manifest.parameter_tables(
            "xdrv", HEADER, [cls.folder.name], None)
        declarations, _ = ondri_manifest.parse_declarations(HEADER, "xdrv")
        rows, bodies, _ = ondri_manifest.export_sources("xdrv", [cls.folder.name], None)
        cls.attributes = ondri_manifest.table_bindings("xdrv", declarations, rows, bodies,
                                                       [cls.folder.name], None)[2]

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_each_form_gives_the_values_the_export_accepts(self):
        cases = [
            # export, parameter, group, the values with their mnemonics
            ("xdrv_SetDeviation", "limitType", "DEVIATION_TYPE",
             [(1, "DAV"), (2, "DMAX"), (3, "DMIN")]),
            ("xdrv_SetRoute", "connector", "CONNECTOR", [(0, "RF1C"), (1, "RF2C")]),
            ("xdrv_SetLeMode", "mode", "MODE", [(1, "LE 1M"), (3, "LE 2M")]),
            ("xdrv_SetLimit", "mode", "LIMIT_TYPE", [(0, "BER BR"), (1, "PER LE 2M")]),
            ("xdrv_QueryRoute", "connector", "CONNECTOR",
             [(0, "RF1C"), (1, "RF2C"), (2, "RF3C"), (3, "RF4C")]),
            ("xdrv_SetStep", "step", "STEP_TYPE", [(0, "Fine"), (2, "Coarse")]),
            ("xdrv_QueryGenerator", "state", "GENERATOR", [(0, "OFF"), (1, "ON")]),
            ("xdrv_SetCount", "mode", "MODE", [(0, "BR"), (2, "BR search")]),
            ("xdrv_ReadAntenna", "antenna", "ANTENNA", [(1, "A1"), (2, "A1NR"), (3, "A2")]),
            ("xdrv_ReadKind", "packetKind", "KIND", [(0, "BRAT"), (2, "LEN")]),
            ("xdrv_FetchPacketType", "packetType", "PACKET", [(0, "DH1"), (1, "DH3")]),
        ]
        for export, parameter, group, values in cases:
            with self.subTest(export=export):
                binding = self.bindings[export].get(parameter)
                self.assertIsNotNone(binding, "%s %s has no values" % (export, parameter))
                self.assertEqual(binding["group"], group)
                self.assertEqual(binding["values"], values)

    def test_parameters_without_a_table_get_none(self):
        self.assertNotIn("count", self.bindings["xdrv_SetCount"])
        self.assertNotIn("reliability", self.bindings["xdrv_FetchPacketType"])
        self.assertEqual(self.bindings["xdrv_SetCondition"], {})

    def test_a_row_shape_names_the_attribute_of_its_parameter(self):
        self.assertEqual(self.attributes["xdrv_SetCondition"],
                         {"condition": "XDRV_ATTR_CONDITION"})

    def test_groups_hold_the_whole_table_once(self):
        groups = {stem: values for stem, values, _ in self.groups}
        self.assertEqual([v["mnemonic"] for v in groups["MODE"]],
                         ["BR", "LE 1M", "BR search", "LE 2M"])
        self.assertEqual([v["value"] for v in groups["DEVIATION_TYPE"]], [1, 2, 3])
        constants = ondri_manifest.value_constants({"attributes": [], "words": {}}, {}, "xdrv",
                                                   self.groups)
        names = {c["name"]: c["value"] for g in constants for c in g["constants"]}
        self.assertEqual(names["XDRV_VAL_MODE_LE_1M"], 1)
        self.assertEqual(names["XDRV_VAL_LIMIT_TYPE_PER_LE_2M"], 1)
        self.assertEqual(names["XDRV_VAL_CONNECTOR_RF4C"], 3)


if __name__ == "__main__":
    unittest.main()
