#!/usr/bin/env python3
"""The header-comment generator on a small header: which comments it replaces, which it
keeps, that declarations stay byte-identical, that a rewrite is stable through the manifest's
reading of the summaries, and that the check names every export whose block is off.

  header_docs_test.py <tools/manifest dir>
"""

import re
import sys
import unittest

sys.path.insert(0, sys.argv.pop(1))
import header_docs  # noqa: E402
import ondri_manifest  # noqa: E402

HEADER = """/* xdrv: a test driver. */
/* ---- Settings ------------------------------------------------------------------------ */
/* Sets the burst type. */
XDRV_API ViStatus xdrv_SetBurst(ViSession instrumentHandle, ViInt32 instance,
                                ViInt32 burstType);

/* Applies to both reads below. */

XDRV_API ViStatus xdrv_ReadPower(ViSession instrumentHandle, ViInt32 instance, ViInt32 arraySize,
                                 ViReal64 results[]);
XDRV_API ViStatus xdrv_Reset(ViSession instrumentHandle);
"""

BURST_VALUES = [{"value": 0, "mnemonic": "BR", "constant": "XDRV_VAL_BURST_BR"},
                {"value": 2, "mnemonic": "LE", "constant": "XDRV_VAL_BURST_LE"}]


def manifest_for(text):
    """A manifest as the builder makes it: summaries and groups from the header, the facts
    fixed here."""
    declarations, _ = ondri_manifest.parse_declarations(text, "xdrv")
    summaries = {d["name"]: d["summary"] for d in declarations}
    handle = {"name": "instrumentHandle", "ctype": "ViSession", "position": 1, "kind": "handle",
              "direction": "in"}
    instance = {"name": "instance", "ctype": "ViInt32", "position": 2, "kind": "scalar",
                "direction": "in"}
    exports = [
        {"name": "xdrv_SetBurst", "group": "Settings", "commands": [],
         "attributes": ["XDRV_ATTR_BURST"],
         "checks": [{"position": 2, "step": "instance"}, {"position": 3, "step": "set"}],
         "params": [handle, instance,
                    {"name": "burstType", "ctype": "ViInt32", "position": 3, "kind": "scalar",
                     "direction": "in", "attribute": "XDRV_ATTR_BURST",
                     "values": BURST_VALUES}]},
        {"name": "xdrv_ReadPower", "group": "Settings", "attributes": [],
         "commands": ["READ:PWR{instance}?"], "row": {"shape": "X", "layout": "Numbers."},
         "params": [handle, instance,
                    {"name": "arraySize", "ctype": "ViInt32", "position": 3, "kind": "scalar",
                     "direction": "in"},
                    {"name": "results", "ctype": "ViReal64 []", "position": 4, "kind": "array",
                     "direction": "out", "size_param": "arraySize"}]},
        {"name": "xdrv_Reset", "group": "Settings", "attributes": [], "commands": ["*RST"],
         "params": [handle]},
    ]
    for e in exports:
        e["summary"] = summaries[e["name"]]
    return {"driver": "xdrv", "exports": exports,
            "attributes": [{"macro": "XDRV_ATTR_BURST", "name": "Burst Type", "type": "ViInt32",
                            "access": "RW", "command": "CONF:BURS{instance}"}]}


def regenerate(text):
    return header_docs.rewrite(text, "xdrv", header_docs.expected_blocks(manifest_for(text)))


def without_comments(text):
    return re.sub(r"/\*.*?\*/\n?", "", text, flags=re.S)


def block_of(text, name):
    return re.search(r"/\* ==== %s( \(derived summary\))?\n.*?\* ==== \*/" % name, text,
                     re.S).group(0)


class Rewrite(unittest.TestCase):
    def setUp(self):
        self.text = regenerate(HEADER)

    def test_declarations_and_titles_stay_and_each_export_gets_one_block(self):
        self.assertEqual(without_comments(self.text), without_comments(HEADER))
        self.assertIn("/* ---- Settings ----", self.text)
        for name in ("xdrv_SetBurst", "xdrv_ReadPower", "xdrv_Reset"):
            self.assertEqual(len(re.findall(r"/\* ==== %s\b" % name, self.text)), 1, name)
            self.assertRegex(self.text, r"\* ==== \*/\nXDRV_API ViStatus %s\(" % name)

    def test_hand_comment_right_above_becomes_the_summary_and_a_set_apart_one_stays(self):
        self.assertNotIn("/* Sets the burst type. */", self.text)
        self.assertTrue(block_of(self.text, "xdrv_SetBurst").startswith(
            "/* ==== xdrv_SetBurst\n * Sets the burst type.\n *\n"))
        self.assertIn("/* Applies to both reads below. */\n\n", self.text)
        self.assertNotIn("Applies", block_of(self.text, "xdrv_ReadPower"))

    def test_block_names_command_values_positions_and_statuses(self):
        burst = block_of(self.text, "xdrv_SetBurst")
        self.assertIn('XDRV_ATTR_BURST, "CONF:BURS{instance}"', burst)
        self.assertIn('XDRV_VAL_BURST_LE = 2 ("LE")', burst)
        self.assertIn("0xBFFC000F instance (2) outside 1..16", burst)
        self.assertIn("0xBFFC0010 burstType (3) not an allowed value", burst)
        self.assertNotIn("INCORRECT_RESPONSE", burst)
        read = block_of(self.text, "xdrv_ReadPower")
        self.assertIn('Sends "READ:PWR{instance}?"', read)
        self.assertIn("XDRV_ERROR_INCORRECT_RESPONSE", read)
        self.assertNotIn("instrumentHandle", read)
        self.assertTrue(all(len(line) <= header_docs.WIDTH for line in self.text.split("\n")))

    def test_rewrite_is_stable_and_keeps_a_summary_edited_in_the_block(self):
        self.assertEqual(regenerate(self.text), self.text)
        edited = self.text.replace(" * Sets the burst type.\n", " * Chooses the burst.\n")
        again = regenerate(edited)
        self.assertEqual(again, edited)
        self.assertIn("Chooses the burst.", block_of(again, "xdrv_SetBurst"))


    def test_derived_summary_is_marked_and_follows_the_tables(self):
        read = block_of(self.text, "xdrv_ReadPower")
        self.assertTrue(read.startswith("/* ==== xdrv_ReadPower (derived summary)\n"
                                        " * Starts a single measurement"), read)
        manifest = manifest_for(self.text)
        self.assertIsNone(manifest["exports"][1]["summary"])
        manifest["exports"][1]["commands"] = ["FETC:PWR{instance}?"]
        fetched = header_docs.rewrite(self.text, "xdrv", header_docs.expected_blocks(manifest))
        self.assertIn(" * Reads the results of the last measurement",
                      block_of(fetched, "xdrv_ReadPower"))


    def test_shared_export_without_a_summary_takes_the_other_drivers(self):
        manifest = manifest_for(self.text)
        manifest["exports"][2]["shared"] = True  # xdrv_Reset, derived so far
        other = {"driver": "ydrv", "exports": [
            {"name": "ydrv_Reset", "shared": True,
             "summary": "Resets; ydrv_GetError and YDRV_ERROR_X tell why it failed."}]}
        blocks = header_docs.expected_blocks(manifest, other)
        self.assertTrue(blocks["xdrv_Reset"].startswith(
            "/* ==== xdrv_Reset (derived summary)\n"
            " * Resets; xdrv_GetError and XDRV_ERROR_X tell why it failed.\n"), blocks)
        manifest["exports"][2]["summary"] = "Its own words."
        self.assertIn(" * Its own words.\n",
                      header_docs.expected_blocks(manifest, other)["xdrv_Reset"])


class Check(unittest.TestCase):
    def test_names_every_export_whose_block_is_missing_differs_or_is_stale(self):
        text = regenerate(HEADER)
        blocks = header_docs.expected_blocks(manifest_for(text))
        self.assertEqual(header_docs.differences(text, "xdrv", blocks), [])
        broken = text.replace("outside 1..16; 0xBFFC0010", "outside 1..8; 0xBFFC0010")
        broken = broken.replace(block_of(text, "xdrv_Reset") + "\n", "")
        broken += "/* ==== xdrv_Gone\n * Gone.\n * ==== */\n"
        problems = header_docs.differences(broken, "xdrv", blocks)
        self.assertEqual(len(problems), 3, problems)
        for name, what in (("xdrv_SetBurst", "differs"), ("xdrv_Reset", "no generated"),
                           ("xdrv_Gone", "above no")):
            self.assertTrue(any(p.startswith(name) and what in p for p in problems),
                            (name, problems))
        self.assertEqual(header_docs.rewrite(broken, "xdrv", blocks), text)


if __name__ == "__main__":
    unittest.main()
