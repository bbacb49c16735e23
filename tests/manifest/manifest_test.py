#!/usr/bin/env python3
"""The manifests against the shared libraries and the tables they are built from.

  manifest_test.py <share/ondri dir> <libondrim_64.so> <libondris_64.so>
"""

import json
import os
import subprocess
import sys
import unittest

SHARE, LIBRARIES = sys.argv[1], {"ondrim": sys.argv[2], "ondris": sys.argv[3]}


def manifest(driver):
    with open(os.path.join(SHARE, driver + ".json"), encoding="utf-8") as f:
        return json.load(f)


def exported_names(library, prefix):
    out = subprocess.run(["nm", "-D", "--defined-only", library], check=True,
                         capture_output=True, text=True).stdout
    return {line.split()[-1] for line in out.splitlines()
            if line.split() and line.split()[-1].startswith(prefix + "_")}


def export(driver, name):
    return next(e for e in manifest(driver)["exports"] if e["name"] == name)


def param(entry, name):
    return next(p for p in entry["params"] if p["name"] == name)


class ExportList(unittest.TestCase):
    def test_every_exported_name_is_in_the_manifest_and_no_other(self):
        for driver, library in LIBRARIES.items():
            with self.subTest(driver=driver):
                listed = [e["name"] for e in manifest(driver)["exports"]]
                self.assertEqual(len(listed), len(set(listed)), "an export listed twice")
                exported = exported_names(library, driver)
                self.assertEqual(sorted(exported - set(listed)), [], "exported, not in manifest")
                self.assertEqual(sorted(set(listed) - exported), [], "in manifest, not exported")

    def test_every_parameter_has_a_name_type_direction_and_position(self):
        for driver in LIBRARIES:
            for e in manifest(driver)["exports"]:
                for i, p in enumerate(e["params"]):
                    with self.subTest(export=e["name"], param=p.get("name")):
                        self.assertEqual(p["position"], i + 1)
                        self.assertIn(p["direction"], ("in", "out"))
                        self.assertTrue(p["ctype"] and p["name"])
                        if p["kind"] in ("text", "array") and p["direction"] == "out":
                            size = p.get("size_param")
                            if size:
                                self.assertIn(size, [q["name"] for q in e["params"]])


class Contents(unittest.TestCase):
    def test_attribute_setter_carries_the_attribute_values_and_constants(self):
        p = param(export("ondrim", "ondrim_ConfigureInputSignalBurstType"), "burstType")
        self.assertEqual(p["attribute"], "ONDRIM_ATTR_INPUT_SIGNAL_BURST_TYPE")
        self.assertIn({"value": 2, "mnemonic": "LE",
                       "constant": "ONDRIM_VAL_INPUT_SIGNAL_BURST_TYPE_LE"}, p["values"])

    def test_ranged_parameter_carries_its_limits_and_unit(self):
        p = param(export("ondrim", "ondrim_ConfigureAnalyzer"), "centerFrequency")
        self.assertEqual(p["limits"]["units"], "Hz")
        self.assertLess(p["limits"]["min"], p["limits"]["max"])

    def test_result_row_gives_command_allowed_types_and_layout(self):
        e = export("ondrim", "ondrim_ReadMEvalMeasPVTBasicRateResults")
        self.assertEqual(e["commands"], ["READ:BLU:MEAS{instance}:MEV:PVT:BRAT:{type}?"])
        self.assertEqual([v["mnemonic"] for v in param(e, "resultType")["values"]],
                         ["CURR", "AVER", "MAX", "MIN"])
        self.assertTrue(e["row"]["layout"])
        results = param(e, "results")
        self.assertEqual((results["direction"], results["size_param"], results["count_param"]),
                         ("out", "arraySize", "returnedValues"))

    def test_input_arrays_and_strings_are_inputs(self):
        e = export("ondrim", "ondrim_ConfigureInputSignalBasicBurstSettings")
        self.assertEqual(param(e, "lengths")["direction"], "in")
        w = export("ondrim", "ondrim_WriteInstrData")
        self.assertEqual((param(w, "writeBuffer")["kind"], param(w, "writeBuffer")["direction"]),
                         ("string", "in"))

    def test_text_buffer_takes_its_own_size_parameter(self):
        e = export("ondrim", "ondrim_QueryEventLogLastEntry")
        self.assertEqual(param(e, "timeStamp")["size_param"], "timestampBufferSize")
        self.assertEqual(param(e, "event")["size_param"], "eventBufferSize")

    def test_hand_written_export_names_the_attributes_it_sets(self):
        e = export("ondrim", "ondrim_ConfigureAnalyzer")
        self.assertEqual(e["attributes"], ["ONDRIM_ATTR_ANALYZER_EXPECTED_NOMINAL_POWER",
                                           "ONDRIM_ATTR_ANALYZER_USER_MARGIN",
                                           "ONDRIM_ATTR_ANALYZER_CENTER_FREQUENCY"])

    def test_shared_utility_export_names_its_command(self):
        for driver in LIBRARIES:
            self.assertEqual(export(driver, driver + "_QueryOPC")["commands"], ["*OPC?"])
            self.assertIn("DIAG:SERV:STES:RES?",
                          export(driver, driver + "_SelfTestResults")["commands"])

    def test_parameter_checks_carry_their_positions(self):
        cases = [("ondrim_ConfigureInputSignalBurstType", [(2, "instance"), (3, "set")]),
                 ("ondrim_GetError", [(2, "notNull"), (4, "notNull")]),
                 ("ondrim_error_message", [(3, "param")]),
                 ("ondrim_init", [(4, "param")])]
        for name, checks in cases:
            with self.subTest(export=name):
                self.assertEqual([(c["position"], c["step"])
                                  for c in export("ondrim", name).get("checks", [])], checks)

    def test_error_store_exports_need_no_session_and_others_do(self):
        for suffix, unchecked in (("GetError", True), ("ClearError", True),
                                  ("error_message", True), ("reset", False),
                                  ("ConfigureInputSignalBurstType", False)):
            with self.subTest(export=suffix):
                self.assertEqual(export("ondrim", "ondrim_" + suffix).get("session_unchecked",
                                                                           False), unchecked)

    def test_row_with_a_trailing_comment_gives_its_command(self):
        e = export("ondrim", "ondrim_ReadMEvalMeasLowEnergyCodedStandardDeviationResults")
        self.assertEqual(e["commands"], ["READ:BLU:MEAS{instance}:MEV:MOD:EDR:SDEV?"])

    def test_attribute_table_and_status_codes(self):
        for driver in LIBRARIES:
            m = manifest(driver)
            ids = [a["id"] for a in m["attributes"]]
            self.assertEqual(len(ids), len(set(ids)))
            self.assertEqual(m["status_codes"][driver.upper() + "_ERROR_INSTRUMENT_STATE"],
                             0xBFFC2003 - (1 << 32))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
