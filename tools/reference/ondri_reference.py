#!/usr/bin/env python3
"""Writes a driver's reference for Doxygen from its manifest: one group per function group
of the header, and per export what it does, the SCPI it sends, each parameter's direction,
range, unit and value constants, the result layout and the errors to expect; the attribute
ids, value constants and status codes as documented defines.

  ondri_reference.py <manifest.json> <output.dox>
"""

import json
import re
import sys

INSTANCE_RANGE = "1..16, the measurement instance (the {instance} of the command)"
STATUS_TEXT = {
    "VI_SUCCESS": "0, the call succeeded",
}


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


def number(value):
    return ("%.12g" % value) if isinstance(value, float) else str(value)


def values_text(values):
    return ", ".join("%s = %d (\"%s\")" % (v.get("constant") or v["value"], v["value"],
                                           v["mnemonic"]) for v in values)


def parameter_text(prefix, export, p):
    names = {q["name"] for q in export["params"]}
    parts = ["%s." % p["ctype"].replace(" []", " array").replace(" *", " pointer")]
    if p["kind"] == "handle":
        parts.append("The session handle that %s_init or %s_InitWithOptions returned."
                     % (prefix, prefix))
    if p["name"] == "instance":
        parts.append("Range " + INSTANCE_RANGE + ".")
    if p.get("attribute"):
        parts.append("Sets or reads the attribute %s." % p["attribute"])
    if p.get("values"):
        parts.append("Allowed values: " + values_text(p["values"]) + ".")
    if p.get("unused"):
        parts.append("Not used by the command; any value.")
    limits = p.get("limits")
    if limits:
        parts.append("Range %s..%s%s." % (number(limits["min"]), number(limits["max"]),
                                          " " + limits["units"] if limits.get("units") else ""))
    if p.get("coerced"):
        parts.append("Coerced to one of " + ", ".join(number(v) for v in p["coerced"]) + ".")
    if p["kind"] == "text" and p["direction"] == "out":
        size = p.get("size_param")
        parts.append("Receives the text, cut to %s - 1 characters." % size if size else
                     "Receives the text; give a buffer of at least 256 bytes.")
    if p["kind"] == "array" and p["direction"] == "out":
        size, count = p.get("size_param"), p.get("count_param")
        parts.append("Receives at most %s values%s." % (
            size or "the array's", "; " + count + " tells how many" if count else ""))
    if p["kind"] == "scalar" and p["direction"] == "out" and p["name"] == "reliability":
        parts.append("Receives the reliability indicator of the reply (0 \"OK\"); may be null.")
    if p["kind"] == "scalar" and p["direction"] == "out" and p["name"] == "returnedValues":
        parts.append("Receives the number of values stored; may be null.")
    if p["name"] in ("arraySize", "bufferSize") and p["direction"] == "in" and names:
        parts.append("The number of elements the output can hold.")
    return " ".join(parts)


def errors_text(prefix, export):
    upper = prefix.upper()
    lines = ["VI_SUCCESS (0) on success; a positive status is a warning, a negative one an "
             "error whose text %s_GetError gives." % prefix,
             "An unknown session handle fails with the invalid-session-handle status (0xBFFC1190)."]
    params = export["params"]
    if any(p.get("values") or p.get("limits") or p["name"] == "instance" for p in params):
        lines.append("A value out of range fails, while range checking is on, with an "
                     "invalid-value status naming the parameter's position.")
    if any(p["direction"] == "out" for p in params):
        lines.append("A null output pointer (other than those said to be optional) fails "
                     "with an invalid-null-pointer status.")
    if export.get("row") or export["commands"]:
        lines.append("%s_ERROR_INCORRECT_RESPONSE when the reply is not of the expected kind; "
                     "a VISA time-out when the instrument does not answer." % upper)
    if export["attributes"] or export.get("status_check") or export["commands"]:
        lines.append("0xBFFC0101 (instrument status) when the instrument's error queue reports "
                     "an error after the call, with the instrument's texts.")
    return lines


def generated_summary(prefix, export, names):
    """For an export without a comment of its own: the attributes it sets, or its name."""
    short = export["name"][len(prefix) + 1:]
    if short.startswith("Configure") and export["attributes"]:
        return "Configures %s." % ", ".join("\"%s\"" % names.get(a, a)
                                             for a in export["attributes"])
    roots = {"READ": "Starts a single measurement and reads its results",
             "FETC": "Reads the results of the last measurement, without starting one",
             "CALC": "Reads the limit verdicts of the last measurement's results"}
    for command in export["commands"]:
        if command[:4] in roots:
            return "%s (%s)." % (roots[command[:4]], export["group"].lower())
    words = re.sub(r"(?<=[a-z0-9])(?=[A-Z])", " ", short).split()
    sentence = " ".join([words[0]] + [w if w.isupper() else w.lower() for w in words[1:]])
    return sentence + "."


def export_block(prefix, export, group, names):
    out = ["/**", " * \\fn %s" % declaration(export), " * \\ingroup %s" % group]
    summary = export.get("summary") or generated_summary(prefix, export, names)
    out.append(" * \\brief %s" % summary)
    out.append(" *")
    for command in export["commands"]:
        out.append(" * Sends \\c \"%s\"." % command)
    if export["attributes"]:
        out.append(" * Uses the attributes %s." % ", ".join(export["attributes"]))
    layout = export.get("row", {}).get("layout")
    if layout:
        out.append(" * Reply layout: the reliability indicator first; %s" % layout)
    for p in export["params"]:
        out.append(" * \\param[%s] %s %s" % (p["direction"], p["name"],
                                              parameter_text(prefix, export, p)))
    out.append(" * \\return")
    for line in errors_text(prefix, export):
        out.append(" * - %s" % line)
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
        limits = a["limits"]
        facts.append("range %s..%s%s" % (number(limits["min"]), number(limits["max"]),
                                         " " + limits["units"] if limits.get("units") else ""))
    if a.get("default") is not None:
        facts.append("default %s" % json.dumps(a["default"]))
    return ["/**", " * \\def %s" % a["macro"], " * \\ingroup %s_attributes" % prefix,
            " * \\brief Attribute %d \"%s\": %s." % (a["id"], a["name"], "; ".join(facts)),
            " */"]


def reference(manifest):
    prefix = manifest["driver"]
    out = ["/** \\file %s.h" % prefix,
           " * \\brief The %s C interface (%s)." % (prefix, manifest["library"]), " */"]
    groups = {}
    for export in manifest["exports"]:
        title = export["group"] or "Functions"
        groups.setdefault(title, slug(prefix, title))
    notes = {g["title"]: g.get("note") for g in manifest.get("groups", [])}
    names = {a["macro"]: a["name"] for a in manifest["attributes"]}
    for title, name in groups.items():
        note = notes.get(title)
        out.append("/** \\defgroup %s %s: %s%s */" % (name, prefix, title,
                                                     "\n * " + note if note else ""))
    out.append("/** \\defgroup %s_attributes %s: attribute ids */" % (prefix, prefix))
    out.append("/** \\defgroup %s_values %s: value constants */" % (prefix, prefix))
    out.append("/** \\defgroup %s_status %s: status codes */" % (prefix, prefix))
    for export in manifest["exports"]:
        out += export_block(prefix, export, groups[export["group"] or "Functions"], names)
    for attribute in manifest["attributes"]:
        out += attribute_block(prefix, attribute)
    for group in manifest["value_constants"]:
        for c in group["constants"]:
            out += ["/** \\def %s" % c["name"], " * \\ingroup %s_values" % prefix,
                    " * \\brief %s: %d, sent as \"%s\". */" % (group["title"], c["value"],
                                                               c["mnemonic"])]
    for name, code in manifest["status_codes"].items():
        out += ["/** \\def %s" % name, " * \\ingroup %s_status" % prefix,
                " * \\brief Status 0x%08X of the driver. */" % (code & 0xFFFFFFFF)]
    return "\n".join(out) + "\n"


def main():
    manifest = json.load(open(sys.argv[1], encoding="utf-8"))
    with open(sys.argv[2], "w", encoding="utf-8") as f:
        f.write(reference(manifest))


if __name__ == "__main__":
    main()
