#!/usr/bin/env python3
"""Writes a driver's reference for Doxygen from its manifest: one group per function group
of the header, and per export what it does, the SCPI it sends, each parameter's direction,
range, unit and value constants, the result layout and the errors to expect; the attribute
ids, value constants and status codes as documented defines.

  ondri_reference.py <manifest.json> <output.dox> [<other driver's manifest.json>]
"""

import json
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "manifest"))
from export_text import (command_lines, errors_text, layout_text, limits_text, number,  # noqa: E402
                         parameter_text, shared_summaries, summary, values_text)


def esc(text):
    """Text of the tables and headers as Doxygen shows it literally: its markup characters
    (which a command template such as "<instance>" or a format such as "%f" contains) are
    escaped; the backslash commands this writer adds itself stay."""
    return re.sub(r"([<>&%@#$])", r"\\\1", text)


def slug(prefix, title):
    return "%s_%s" % (prefix, re.sub(r"[^a-z0-9]+", "_", title.lower()).strip("_") or "misc")


def declaration(export):
    params = []
    for p in export["params"]:
        ctype = p["ctype"]
        if ctype.endswith(" []"):
            params.append("%s %s[]" % (ctype[:-3], p["name"]))
        elif ctype.endswith(" *"):
            params.append("%s *%s" % (ctype[:-2], p["name"]))
        else:
            params.append("%s %s" % (ctype, p["name"]))
    return "ViStatus %s(%s)" % (export["name"], ", ".join(params))


def export_block(prefix, export, group, attributes, shared):
    out = ["/**", " * \\fn %s" % declaration(export), " * \\ingroup %s" % group]
    out.append(" * \\brief %s" % esc(summary(prefix, export, attributes, shared)))
    out.append(" *")
    out += [" * " + esc(line) for line in command_lines(export, attributes, code="\\c ")]
    layout = layout_text(export)
    if layout:
        out.append(" * " + esc(layout))
    for p in export["params"]:
        out.append(" * \\param[%s] %s %s" % (p["direction"], p["name"],
                                              esc(parameter_text(prefix, export, p))))
    out.append(" * \\return")
    out.append(" * - VI_SUCCESS (0) on success; a positive status is a warning, a negative one an "
               "error whose text %s_GetError gives." % prefix)
    for line in errors_text(prefix, export):
        out.append(" * - %s" % esc(line))
    out.append(" */")
    return out


def attribute_block(prefix, a):
    facts = ["%s, %s" % (a["type"], {"RO": "read only", "WO": "write only",
                                      "RW": "read and write"}[a["access"]])]
    if a.get("command"):
        facts.append("command \\c \"%s\"" % a["command"])
    if a.get("values"):
        facts.append("values " + values_text(a["values"]))
    if a.get("limits"):
        facts.append("range " + limits_text(a["limits"]))
    if a.get("default") is not None:
        facts.append("default %s" % json.dumps(a["default"]))
    return ["/**", " * \\def %s" % a["macro"], " * \\ingroup %s_attributes" % prefix,
            " * \\brief Attribute %d \"%s\": %s." % (a["id"], esc(a["name"]), esc("; ".join(facts))),
            " */"]


def reference(manifest, other=None):
    prefix = manifest["driver"]
    out = ["/** \\file %s.h" % prefix,
           " * \\brief The %s C interface (%s)." % (prefix, manifest["library"]), " */"]
    groups = {}
    for export in manifest["exports"]:
        title = export["group"] or "Functions"
        groups.setdefault(title, slug(prefix, title))
    notes = {g["title"]: g.get("note") for g in manifest.get("groups", [])}
    attributes = {a["macro"]: a for a in manifest["attributes"]}
    shared = shared_summaries(other) if other else {}
    for title, name in groups.items():
        note = notes.get(title)
        out.append("/** \\defgroup %s %s: %s%s */" % (name, prefix, title,
                                                     "\n * " + esc(note) if note else ""))
    out.append("/** \\defgroup %s_attributes %s: attribute ids */" % (prefix, prefix))
    out.append("/** \\defgroup %s_values %s: value constants */" % (prefix, prefix))
    out.append("/** \\defgroup %s_status %s: status codes */" % (prefix, prefix))
    for export in manifest["exports"]:
        out += export_block(prefix, export, groups[export["group"] or "Functions"], attributes,
                            shared)
    for attribute in manifest["attributes"]:
        out += attribute_block(prefix, attribute)
    for group in manifest["value_constants"]:
        for c in group["constants"]:
            out += ["/** \\def %s" % c["name"], " * \\ingroup %s_values" % prefix,
                    " * \\brief %s: %d, sent as \"%s\". */" % (esc(group["title"]), c["value"],
                                                               esc(c["mnemonic"]))]
    for name, code in manifest["status_codes"].items():
        out += ["/** \\def %s" % name, " * \\ingroup %s_status" % prefix,
                " * \\brief Status 0x%08X of the driver. */" % (code & 0xFFFFFFFF)]
    return "\n".join(out) + "\n"


def main():
    manifest = json.load(open(sys.argv[1], encoding="utf-8"))
    other = json.load(open(sys.argv[3], encoding="utf-8")) if len(sys.argv) > 3 else None
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(reference(manifest, other))


if __name__ == "__main__":
    main()
