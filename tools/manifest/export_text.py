"""The plain words that describe one export of a manifest: its summary, the commands it
sends, each parameter's range, unit and value constants, the reply layout and the statuses
to expect. The header comments (header_docs.py) and the reference pages
(tools/reference/ondri_reference.py) are both written from these, so they say the same.
"""

import re

INSTANCE_RANGE = "1..16, the instance of the application (the {instance} of the command)"
SEGMENT_RANGE = "1..48"  # the list-mode segment of a list result (ondri_common/result_readers.h)
# The core's statuses an export can return (kvcore/status.h).
INVALID_PARAMETER = "0xBFFC000F"
INVALID_VALUE = "0xBFFC0010"
INVALID_SESSION = "0xBFFC1190"
INSTRUMENT_STATUS = "0xBFFC0101"
# Frame steps whose failure is an invalid attribute value rather than an invalid parameter.
ATTRIBUTE_STEPS = ("set", "send")


def number(value):
    return ("%.12g" % value) if isinstance(value, float) else str(value)


def values_text(values):
    return ", ".join("%s = %d (\"%s\")" % (v.get("constant") or v["value"], v["value"],
                                           v["mnemonic"]) for v in values)


def limits_text(limits):
    return "%s..%s%s" % (number(limits["min"]), number(limits["max"]),
                         " " + limits["units"] if limits.get("units") else "")


def parameter_text(prefix, export, p):
    """What a caller must know of one parameter: type, meaning, range, unit, values."""
    names = {q["name"] for q in export["params"]}
    parts = ["%s." % p["ctype"].replace(" []", " array").replace(" *", " pointer")]
    if p["kind"] == "handle":
        parts.append("The session handle that %s_init or %s_InitWithOptions returned."
                     % (prefix, prefix))
    if p["name"] == "instance":
        parts.append("Range " + INSTANCE_RANGE + ".")
    if p["name"] == "segment" and any("{Segment}" in c for c in export["commands"]):
        parts.append("Range %s, the list-mode segment (the {Segment} of the command)."
                     % SEGMENT_RANGE)
    if p.get("attribute"):
        parts.append("Sets or reads the attribute %s." % p["attribute"])
    if p.get("values"):
        parts.append("%s: %s." % ("Allowed values" if p["direction"] == "in" else "Values",
                                  values_text(p["values"])))
    if p.get("unused"):
        parts.append("Not used by the command; any value.")
    if p.get("limits"):
        parts.append("Range %s." % limits_text(p["limits"]))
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


def checked_parameters(export):
    """(parameter, primary status) of every parameter the export checks before it sends
    anything: the frame steps its body names with their positions, else (for the rows of
    the result tables) the instance and the parameters with allowed values or a range."""
    by_position = {p["position"]: p for p in export["params"]}
    checks = {}
    for check in export.get("checks", []):
        p = by_position.get(check["position"])
        if p is None or p["kind"] == "handle":
            continue
        status = INVALID_VALUE if check["step"] in ATTRIBUTE_STEPS else INVALID_PARAMETER
        checks.setdefault(p["position"], (p, status))
    if export.get("row"):
        for p in export["params"]:
            if p["direction"] == "in" and (p["name"] in ("instance", "segment")
                                            or p.get("values") or p.get("limits")):
                checks.setdefault(p["position"], (p, INVALID_PARAMETER))
    return [checks[position] for position in sorted(checks)]


def check_reason(p):
    if p["direction"] == "out":
        return "a null pointer"
    if p["name"] == "instance":
        return "outside 1..16"
    if p["name"] == "segment":
        return "outside " + SEGMENT_RANGE
    if p.get("values"):
        return "not an allowed value"
    if p.get("limits"):
        return "outside %s" % limits_text(p["limits"])
    if p.get("attribute"):
        return "a value the attribute refuses"
    if p["kind"] in ("string", "text", "array", "pointer"):
        return "null or of a refused length"
    return "out of range"


def errors_text(prefix, export):
    """The statuses the export fails with beyond those every call can return, one short
    sentence each."""
    upper = prefix.upper()
    lines = []
    params = export["params"]
    if params and params[0]["kind"] == "handle" and not export.get("session_unchecked"):
        lines.append("%s an unknown session handle." % INVALID_SESSION)
    checked = checked_parameters(export)
    if checked:
        refused = "; ".join("%s %s (%d) %s" % (status, p["name"], p["position"], check_reason(p))
                            for p, status in checked)
        lines.append("%s, before anything is sent; the secondary error VI_ERROR_PARAMETERn names "
                     "the position n." % refused)
    reads = any(c["step"] == "get" for c in export.get("checks", []))
    if reads or any("?" in c for c in export["commands"]):
        lines.append("%s_ERROR_INCORRECT_RESPONSE a reply not of the expected kind; a VISA "
                     "time-out when no reply comes in time." % upper)
    if export["attributes"] or export.get("status_check") or export.get("row"):
        lines.append("%s (instrument status) an error the instrument reports after the call, "
                     "with its texts, while instrument-status checking is on." % INSTRUMENT_STATUS)
    return lines


ROOT_SUMMARIES = {
    "READ": "Starts a single measurement and reads its results",
    "FETC": "Reads the results of the last measurement, without starting one",
    "CALC": "Reads the limit verdicts of the last measurement's results",
}
# The first word of an export's name as the start of a sentence.
NAME_VERBS = {"Get": "Reads the", "Set": "Sets the", "Query": "Queries the",
              "Configure": "Configures the"}
TYPED_ACCESS = {
    "SetAttribute": "Sets the %s attribute attributeID to attributeValue.",
    "GetAttribute": "Reads the %s attribute attributeID into attributeValue.",
    "Query": "Sends the query command and reads its reply as one %s.",
}


def generated_summary(prefix, export, attributes):
    """For an export without a summary of its own, one sentence of what it does, from the
    attributes it sets or the commands it sends; the name's words only where nothing else
    is known."""
    short = export["name"][len(prefix) + 1:]
    used = [attributes[a] for a in export["attributes"] if a in attributes]
    queries = [c for c in export["commands"] if "?" in c]
    typed = re.match(r"^(SetAttribute|GetAttribute|Query)(Vi\w+)$", short)
    if typed:
        return TYPED_ACCESS[typed.group(1)] % typed.group(2)
    if used and all(a["type"] == "event" for a in used):
        return "Triggers %s." % ", ".join("\"%s\"" % a["name"] for a in used)
    if short.startswith("Configure") and used:
        return "Configures %s." % ", ".join("\"%s\"" % a["name"] for a in used)
    for command in queries:
        if ":STAT" in command:
            return "Reads the measurement's state."
        if command[:4] in ROOT_SUMMARIES:
            return "%s (%s)." % (ROOT_SUMMARIES[command[:4]], export["group"].lower())
    if len(used) == 1:
        return "%s \"%s\"." % ("Reads" if used[0]["access"] == "RO" else "Sets",
                                 used[0]["name"])
    words = re.sub(r"(?<=[a-z0-9])(?=[A-Z])|(?<=[A-Z])(?=[A-Z][a-z])", " ", short)
    words = words.replace("_", " ").split()
    verb = NAME_VERBS.get(words[0], words[0].capitalize())
    return " ".join([verb] + [w if w.isupper() else w.lower() for w in words[1:]]) + "."


def shared_summaries(manifest):
    """Suffix -> summary of the shared utility exports (the driver-common ones) of a driver
    that have one, the driver's prefix in them written as <prefix> and <PREFIX>."""
    prefix = manifest["driver"]
    return {e["name"][len(prefix) + 1:]: e["summary"].replace(prefix + "_", "<prefix>_").replace(
        prefix.upper() + "_", "<PREFIX>_")
            for e in manifest["exports"] if e.get("shared") and e.get("summary")}


def summary(prefix, export, attributes, shared=None):
    """The export's own summary; for a shared utility export without one, the other
    driver's (`shared`, from shared_summaries); else one derived from the tables."""
    if export.get("summary"):
        return export["summary"]
    other = (shared or {}).get(export["name"][len(prefix) + 1:]) if export.get("shared") else None
    if other:
        return other.replace("<prefix>_", prefix + "_").replace("<PREFIX>_", prefix.upper() + "_")
    return generated_summary(prefix, export, attributes)


def command_lines(export, attributes, code=""):
    """The commands the export sends: its own templates, then those of the attributes it
    sets or reads (with the attribute's id). `code` is put before each command text."""
    lines = ["Sends %s\"%s\"." % (code, c) for c in dict.fromkeys(export["commands"])]
    for macro in export["attributes"]:
        command = attributes.get(macro, {}).get("command")
        lines.append("Uses %s%s." % (macro, ", %s\"%s\"" % (code, command) if command else ""))
    return lines


def layout_text(export):
    layout = export.get("row", {}).get("layout")
    return "Reply: %s" % layout if layout else None
