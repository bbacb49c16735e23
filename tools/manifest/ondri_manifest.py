#!/usr/bin/env python3
"""Builds a driver's manifest from what the driver is made of.

Inputs: the attribute facts the driver's facts program prints (its attribute table and the
result readers' word tables), the public header (attribute ids, value constants, status
codes, the declarations of the exports and their comments), the rows of the driver's
.def files and the driver's sources (which attributes and commands an export uses).

  ondri_manifest.py manifest --prefix ondrim --facts F --header H --sources D... \\
      [--common drivers/common] --out M
  ondri_manifest.py values   --prefix ondrim --facts F --header H --sources D... \\
      [--common drivers/common] --out V
  ondri_manifest.py check-values --prefix ondrim --facts F --header H --sources D... \\
      [--common drivers/common] --values V

"values" writes the value-constant header; "check-values" fails naming every constant that
the checked-in header lacks or gives another value (the fix: run the regenerate target).
"""

import argparse
import json
import os
import re
import sys

from parameter_values import Scanner
from parameter_values import strip_comments as strip_comments_keep_strings

SCPI_ROOTS = ("CONF:", "FETC:", "READ:", "CALC:", "INIT:", "STOP:", "ABOR:", "CALL:", "ROUT:",
              "TRIG:", "SENS:", "SOUR:", "SYST:", "DIAG:", "MMEM:", "*")

# Function parameters whose values come from one of the result readers' word tables.
PARAMETER_WORDS = {
    "resultType": "RESULT_TYPE",
    "iqConstellation": "IQ_CONSTELLATION",
    "mainState": "MAIN_STATE",
    "syncState": "SYNC_STATE",
    "resourcesState": "RESOURCE_STATE",
    "resourceState": "RESOURCE_STATE",
    "eventCategory": "EVENT_CATEGORY",
    "category": "EVENT_CATEGORY",
    "rfInputConnector": "RF_INPUT_CONNECTOR",
    "rfInputConverter": "RF_INPUT_CONVERTER",
    "rfOutputConnector": "RF_OUTPUT_CONNECTOR",
    "rfOutputConverter": "RF_OUTPUT_CONVERTER",
}


def constant_word(text):
    """A mnemonic or display name as part of a C identifier: upper case, other signs as _."""
    word = re.sub(r"[^A-Za-z0-9]+", "_", text).strip("_").upper()
    return word or "EMPTY"


def strip_comments(text):
    return re.sub(r"/\*.*?\*/|//[^\n]*", lambda m: " " * len(m.group(0)), text, flags=re.S)


# ---- The public header --------------------------------------------------------------------

def header_defines(text, prefix, kind):
    pattern = re.compile(r"^#define\s+(%s_%s_\w+)\s+(.+?)\s*$" % (prefix.upper(), kind), re.M)
    return {m.group(1): m.group(2) for m in pattern.finditer(text)}


def define_value(text):
    text = re.sub(r"\(\(ViStatus\)(0x[0-9A-Fa-f]+)\)", r"\1", text.strip())
    text = text.strip("()")
    value = int(text, 0)
    return value - (1 << 32) if value >= (1 << 31) else value


def split_parameters(text):
    text = " ".join(text.split())
    if text in ("", "void"):
        return []
    return [p.strip() for p in text.split(",")]


def parse_parameter(text, position):
    array = text.endswith("]")
    text = re.sub(r"\[\s*\]$", "", text).strip()
    match = re.match(r"(.*?)([A-Za-z_]\w*)$", text)
    ctype, name = match.group(1).strip(), match.group(2)
    ctype = re.sub(r"\s*\*\s*", " *", ctype).strip()
    const = ctype.startswith("const ")
    if array:
        ctype += " []"
    return {"name": name, "ctype": ctype, "position": position, "array": array,
            "const": const}


# The opening of a comment block that header_docs.py writes above an export, and the words
# that end the opening when the block's summary was derived from the tables (and is derived
# again on every rewrite).
GENERATED_MARK = "/* ==== "
DERIVED_MARK = " (derived summary)"


def generated_summary(comment):
    """The summary of a generated block: its lines after the opening, up to the first empty
    one (the part of the block a developer edits; the rest is rewritten). None for a derived
    summary."""
    if comment.split("\n")[0].endswith(DERIVED_MARK):
        return None
    lines = []
    for line in comment.split("\n")[1:]:
        line = re.sub(r"^\s*\*(?!/)\s?", "", line).strip()
        if not line or line.startswith("*/") or line.startswith("===="):
            break
        lines.append(line)
    return " ".join(lines) or None


def parse_declarations(text, prefix):
    """Every exported declaration with its parameters, the comment right above it and the
    section title ("/* ---- Title" comments) it stands under."""
    api = prefix.upper() + "_API"
    declarations = []
    section = ""
    pattern = re.compile(
        r"(/\*.*?\*/)|(%s\s+ViStatus\s+(?:_VI_FUNC\s+)?(%s_\w+)\s*\(([^;]*?)\)\s*;)" % (api, prefix), re.S)
    dashed = "/* ----" in text
    notes = {}
    last_comment, last_end, previous_end = None, -1, 0
    for m in pattern.finditer(text):
        paragraph = "\n\n" in text[previous_end:m.start()]
        previous_end = m.end()
        if m.group(1):
            comment = m.group(1)
            body = re.sub(r"^/\*|\*/$", "", comment)
            lines = [re.sub(r"^\s*\*?\s?", "", line) for line in body.split("\n")]
            body = " ".join(line.strip() for line in lines).strip()
            if comment.startswith(GENERATED_MARK):
                last_comment = generated_summary(comment)
            elif body.startswith("----"):
                title = re.split(r"\. |: |-----", body.strip("- "))[0].strip(" -")
                section = title.rstrip(".")
                rest = body.strip("- ")[len(title):].strip(" .:-")
                if rest:
                    notes[section] = rest[0].upper() + rest[1:] + "."
                last_comment = None
            elif paragraph and not dashed and body[:1].isupper() and len(body) < 80:
                section, last_comment = body.rstrip("."), None
            else:
                last_comment = body
            last_end = m.end()
            continue
        between = text[last_end:m.start()] if last_end >= 0 else "x"
        # A comment set apart by an empty line speaks of the declarations after it.
        summary = last_comment if between.strip() == "" and "\n\n" not in between else None
        params = [parse_parameter(p, i + 1)
                  for i, p in enumerate(split_parameters(m.group(4)))]
        declarations.append({"name": m.group(3), "section": section, "summary": summary,
                             "params": params})
        last_end = -1
    return declarations, notes


# ---- Parameter kinds and directions -------------------------------------------------------

INPUT_VERBS = ("Configure", "Set", "Write", "Send", "Load", "Save", "Select", "Activate",
               "Define")


def classify(declaration):
    params = declaration["params"]
    input_function = re.sub(r"^[a-z]+_", "", declaration["name"]).startswith(INPUT_VERBS)
    for p in params:
        ctype = p["ctype"]
        base = ctype.replace("const ", "").replace(" []", "").replace(" *", "").strip()
        p["base"] = base
        if p["position"] == 1 and base == "ViSession":
            kind, direction = "handle", "in"
        elif base in ("ViString", "ViConstString", "ViRsrc") and not p["array"] and "*" not in ctype:
            kind, direction = "string", "in"
        elif p["array"] and base == "ViChar":
            kind = "text"
            direction = "in" if p["const"] else "out"
        elif p["array"]:
            kind = "array"
            direction = "in" if (p["const"] or input_function) else "out"
        elif "*" in ctype:
            kind = "pointer" if base in ("void", "struct KvAttrProperties") else "scalar"
            direction = "in" if kind == "pointer" or p["const"] else "out"
        else:
            kind, direction = "scalar", "in"
        p["kind"], p["direction"] = kind, direction
        del p["array"], p["const"]
    for p in params:
        if p["kind"] in ("text", "array") and p["direction"] == "out":
            size = size_parameter(p, params)
            if size:
                p["size_param"] = size
            count = count_parameter(params)
            if count and p["kind"] == "array":
                p["count_param"] = count
    return params


def size_parameter(buffer, params):
    """The input that gives an output buffer's size: <buffer>Size or <buffer>BufferSize
    first, then bufferSize/length for text and arraySize for numbers."""
    inputs = [p for p in params if p["direction"] == "in" and p["kind"] == "scalar"
              and p["base"] in ("ViInt32", "ViUInt32") and p["position"] < buffer["position"]]
    name = buffer["name"].lower()
    for p in inputs:
        lower = p["name"].lower()
        if lower in (name + "size", name + "buffersize") or (
                lower.endswith("buffersize") and name.startswith(lower[:-len("buffersize")])
                and lower != "buffersize"):
            return p["name"]
    wanted = ("bufferSize", "length", "arraySize") if buffer["kind"] == "text" else (
        "arraySize", "bufferSize")
    for want in wanted:
        for p in inputs:
            if p["name"] == want:
                return p["name"]
    return None


def count_parameter(params):
    for p in params:
        if p["direction"] == "out" and p["kind"] == "scalar" and p["base"] == "ViInt32" and (
                p["name"] in ("returnedValues", "numberOfEntries", "numberofEntries")):
            return p["name"]
    return None


# ---- Rows of the .def files and the sources -----------------------------------------------

def source_files(source_dirs, suffix):
    """(file name, text) of every file with `suffix` in the folders, in name order."""
    for directory in source_dirs:
        for file in sorted(os.listdir(directory)):
            if file.endswith(suffix):
                with open(os.path.join(directory, file), encoding="utf-8") as f:
                    yield file, f.read()


def def_rows(source_dirs, prefix):
    """Rows of the drivers' tables: SHAPE(name, "template", ...) with the full export name."""
    rows = {}
    row = re.compile(r"^[ \t]*([A-Z][A-Z0-9_]*)\(\s*(%s_\w+)\s*,(.*)\)[ \t]*(?://[^\n]*)?$" % prefix,
                     re.M)
    for file, text in source_files(source_dirs, ".def"):
        for m in row.finditer(text):
            rest = m.group(3)
            templates = re.findall(r'"((?:[^"\\]|\\.)*)"', rest)
            allowed = re.search(r"allow\(([^)]*)\)", rest)
            rows[m.group(2)] = {
                "shape": m.group(1),
                "text": m.group(0),
                "commands": [t for t in templates if t.startswith(SCPI_ROOTS)],
                "allowed": [int(v) for v in allowed.group(1).split(",")] if allowed else None,
                "attributes": re.findall(r"\b%s_ATTR_\w+" % prefix.upper(), rest),
                "status_check": "kExtraCheck" in rest or None,
                "file": file,
            }
    return rows


def shape_descriptions(source_dirs):
    """The comment lines right above each #define of a shape macro in the .inc files."""
    shapes = {}
    for _, text in source_files(source_dirs, ".inc"):
        # A comment describes the shapes defined after it, up to the next comment.
        comment, in_comment = [], False
        for line in text.split("\n"):
            stripped = line.strip()
            if stripped.startswith("//"):
                comment = comment if in_comment else []
                comment.append(stripped[2:].strip())
                in_comment = True
                continue
            in_comment = False
            m = re.match(r"#define\s+([A-Z][A-Z0-9_]*)\(", stripped)
            if m:
                shapes[m.group(1)] = " ".join(comment)
    return shapes


def function_bodies(source_dirs, prefix):
    """Each hand-written export's body: from its definition to the closing brace in column 0."""
    bodies = {}
    start = re.compile(r"^(?:extern \"C\" )?ViStatus\s+(%s_\w+)\s*\(" % prefix, re.M)
    for _, text in source_files(source_dirs, ".cpp"):
        bodies.update(definitions(text, start))
    return bodies


def definitions(text, start):
    """Name -> body of each definition `start` finds, up to the closing brace in column 0."""
    text = strip_comments_keep_strings(text)
    found = {}
    for m in start.finditer(text):
        end = text.find("\n}", m.end())
        found.setdefault(m.group(1), text[m.end():end if end >= 0 else len(text)])
    return found


def common_bodies(common_dir, prefix):
    """The shared utility exports of ondri_common/common_exports.def: each export's body is a
    call of the driver-common layer; its text (and that of the functions it calls in the
    same file set) is where its commands are. Name -> (own body, body with the callees)."""
    if not common_dir:
        return {}
    rows = open(os.path.join(common_dir, "include", "ondri_common", "common_exports.def"),
                encoding="utf-8").read()
    calls, parameters = {}, {}
    for m in re.finditer(r"ONDRI_EXPORT\(\s*ViStatus\s*,\s*(\w+)\s*,\s*\((.*?)\)\s*,\s*(\w+)\(",
                         rows, re.S):
        calls[m.group(1)] = m.group(3)
        parameters[m.group(1)] = [re.findall(r"\w+", p)[-1] for p in split_parameters(m.group(2))]
    functions = {}
    start = re.compile(r"^(?:[\w:<>&*]+\s+)+?(\w+)\s*\([^;{]*\)\s*(?:const\s*)?\{", re.M)
    for _, text in source_files([os.path.join(common_dir, "src")], ".cpp"):
        for name, body in definitions(text, start).items():
            functions.setdefault(name, body)
    bodies = {}
    for suffix, function in calls.items():
        body = functions.get(function, "")
        callees = [functions[name] for name in re.findall(r"\b(\w+)\(", body)
                   if name in functions and name != function]
        # A callee given the export's parameters in their order checks them at their positions.
        same = [functions[name] for name, args in call_arguments(body)
                if name in functions and name != function
                and args[:len(parameters[suffix])] == parameters[suffix]]
        bodies["%s_%s" % (prefix, suffix)] = ("\n".join([body] + same),
                                               "\n".join([body] + callees))
    return bodies


def call_arguments(body):
    """(name, [argument texts]) of each call in a body, the arguments split at the commas
    outside brackets."""
    calls = []
    for m in re.finditer(r"\b(\w+)\(", body):
        depth, args, current = 1, [], ""
        for c in body[m.end():]:
            depth += c in "([{"
            depth -= c in ")]}"
            if depth == 0:
                break
            if c == "," and depth == 1:
                args.append(current.strip())
                current = ""
            else:
                current += c
        calls.append((m.group(1), args + [current.strip()]))
    return calls


def body_facts(bodies, prefix, names):
    """What an export's body uses: `bodies` is (own body, body with the functions it calls);
    commands and attributes come from both, the parameter checks from its own only (a
    callee's positions are those of its own parameters)."""
    own, body = bodies
    attributes = []
    for a in re.findall(r"\b%s_ATTR_\w+" % prefix.upper(), body):
        if a not in attributes:
            attributes.append(a)
    commands = [c for c in re.findall(r'"((?:[^"\\]|\\.)*)"', body) if c.startswith(SCPI_ROOTS)]
    parameter_attributes = {}
    call = re.compile(r"\.\w+\(\s*(\d+)\s*,\s*\"[^\"]*\"\s*,\s*(%s_ATTR_\w+)\s*,\s*&?(\w+)"
                      % prefix.upper())
    for m in call.finditer(body):
        if m.group(3) in names:
            parameter_attributes[m.group(3)] = m.group(2)
    # A helper given an attribute and then the parameter it writes or reads.
    for m in re.finditer(r"\b(%s_ATTR_\w+)\s*,\s*&?(\w+)\s*[,)]" % prefix.upper(), own):
        if m.group(2) in names:
            parameter_attributes.setdefault(m.group(2), m.group(1))
    return attributes, commands, parameter_attributes, frame_checks(own), session_unchecked(own)


# Frame steps that check a parameter at a stated position before anything is sent.
CHECK_STEP = re.compile(r"\.(range|rangeMin|notNull|stringLength|set|get|send|param)\(\s*(\d+)\s*,")


# A parameter error a body records itself, outside a frame chain.
PARAMETER_CODE = re.compile(r"\bVI_ERROR_PARAMETER(\d)\b")


def frame_checks(body):
    """The parameter checks of an export's frame chain: position and step, in body order;
    .instance() and .instanceNumber() check parameter 2, and a body that names
    VI_ERROR_PARAMETERn checks n."""
    instance = re.search(r"\.instance(?:Number)?\(", body)
    checks = [{"position": 2, "step": "instance"}] if instance else []
    found = [(m.start(), int(m.group(2)), m.group(1)) for m in CHECK_STEP.finditer(body)]
    found += [(m.start(), int(m.group(1)), "param") for m in PARAMETER_CODE.finditer(body)]
    for _, position, step in sorted(found):
        check = {"position": position, "step": step}
        if check not in checks:
            checks.append(check)
    return checks


def session_unchecked(body):
    """Whether the export works without a valid session: its frame skips the session check,
    or it only reads or clears the error store (which keeps a set for calls without one)."""
    return "Lock::Unchecked" in body or (
        "ExportFrame(" not in body
        and re.search(r"\bKvCore_(ClearErrorInfo|ErrorMessage)\(", body) is not None)


# ---- Value constants ----------------------------------------------------------------------

def value_constants(facts, attr_ids, prefix, table_groups=()):
    """Every discrete value of every attribute, of the word-table parameters and of the
    parameters chosen through tables of their own (`table_groups`: (stem, values, title)),
    named <PREFIX>_VAL_<attribute, parameter or table>_<mnemonic>, in table order."""
    by_id = {a["id"]: a for a in facts["attributes"]}
    names_by_id = {}
    for name, value in attr_ids.items():
        names_by_id.setdefault(define_value(value), name)
    constants = []
    for attribute_id, record in sorted(by_id.items()):
        if not record["values"] or attribute_id not in names_by_id:
            continue
        stem = names_by_id[attribute_id][len(prefix.upper() + "_ATTR_"):]
        constants.append((stem, record["values"], record["name"]))
    for kind, words in facts["words"].items():
        constants.append((kind, words, kind.replace("_", " ").title()))
    constants += list(table_groups)
    result = []
    seen = {}
    for stem, values, title in constants:
        group = []
        for entry in values:
            name = "%s_VAL_%s_%s" % (prefix.upper(), stem, constant_word(entry["mnemonic"]))
            if name in seen and seen[name] != entry["value"]:
                raise SystemExit("value constant %s means both %d and %d" %
                                 (name, seen[name], entry["value"]))
            if name in seen:
                continue
            seen[name] = entry["value"]
            group.append({"name": name, "value": entry["value"],
                          "mnemonic": entry["mnemonic"]})
        result.append({"group": stem, "title": title, "constants": group})
    return result


def values_header(prefix, groups):
    guard = "%s_VALUES_H" % prefix.upper()
    lines = [
        "/* The value constants of %s: one per discrete value of an attribute or a function" % prefix,
        " * parameter, named <attribute or parameter>_<mnemonic the value travels as>.",
        " * Generated from the driver's tables; regenerate with the target %s_values and" % prefix,
        " * commit the result (a test fails while this file and the tables differ). */",
        "#ifndef %s" % guard,
        "#define %s" % guard,
        "",
    ]
    for group in groups:
        if not group["constants"]:
            continue
        lines.append("/* %s */" % group["title"])
        for c in group["constants"]:
            lines.append("#define %s %d" % (c["name"], c["value"]))
    lines += ["", "#endif /* %s */" % guard, ""]
    return "\n".join(lines)


# ---- Parameters chosen through tables of their own ----------------------------------------

def export_sources(prefix, source_dirs, common_dir):
    """The rows of the .def files, the exports' bodies (own, with callees) and the names of
    the shared utility exports."""
    rows = def_rows(source_dirs, prefix)
    bodies = common_bodies(common_dir, prefix)
    shared = set(bodies)
    bodies.update({name: (body, body)
                   for name, body in function_bodies(source_dirs, prefix).items()})
    return rows, bodies, shared


def table_bindings(prefix, declarations, rows, bodies, source_dirs, common_dir):
    """Export name -> {parameter -> binding} (parameter_values.Scanner) and the value-constant
    groups of the bound tables, in the order the exports first use them."""
    folders = list(source_dirs)
    if common_dir:
        folders.append(os.path.join(common_dir, "include", "ondri_common"))
    scanner = Scanner(folders)
    bindings, groups, attributes = {}, {}, {}
    for declaration in declarations:
        name = declaration["name"]
        row = rows.get(name)
        params = [{"name": p["name"], "position": p["position"]} for p in declaration["params"]]
        found = scanner.bindings(bodies.get(name, ("", ""))[0], row["text"] if row else "",
                                 params)
        bindings[name] = found
        attributes[name] = scanner.attributes(bodies.get(name, ("", ""))[0],
                                              row["text"] if row else "", params, prefix)
        for binding in found.values():
            group = groups.setdefault(binding["group"], {"entries": {}, "title": None})
            group["title"] = binding["group"].replace("_", " ").title()
            for value, mnemonic in binding["all"]:
                group["entries"].setdefault(value, mnemonic)
    table_groups = [(stem, [{"value": v, "mnemonic": m} for v, m in sorted(g["entries"].items())],
                     g["title"]) for stem, g in groups.items()]
    return bindings, table_groups, attributes


def parameter_tables(prefix, header_text, source_dirs, common_dir):
    declarations, _ = parse_declarations(header_text, prefix)
    rows, bodies, _ = export_sources(prefix, source_dirs, common_dir)
    return table_bindings(prefix, declarations, rows, bodies, source_dirs, common_dir)[:2]


# ---- The manifest -------------------------------------------------------------------------

def attribute_entry(record, name, constants_by_value):
    entry = {"id": record["id"], "macro": name, "name": record["name"], "type": record["type"],
             "access": record["access"], "command": record["command"],
             "default": record["default"]}
    if record["values"]:
        entry["values"] = [dict(v, constant=constants_by_value.get(v["value"]))
                           for v in record["values"]]
    if record["limits"]:
        entry["limits"] = record["limits"]
    if record["coerced"]:
        entry["coerced"] = record["coerced"]
    if record["models"]:
        entry["models"] = record["models"]
    if record["options"]:
        entry["options"] = record["options"]
    return entry


def build_manifest(prefix, facts, header_text, source_dirs, version, common_dir=None):
    attr_ids = header_defines(header_text, prefix, "ATTR")
    declarations, notes = parse_declarations(header_text, prefix)
    rows, bodies, shared = export_sources(prefix, source_dirs, common_dir)
    bindings, table_groups, row_attributes = table_bindings(prefix, declarations, rows, bodies,
                                                            source_dirs, common_dir)
    groups = value_constants(facts, attr_ids, prefix, table_groups)
    # A table whose stem another group has (an attribute of the same name) shares its names.
    constants_of = {}
    for g in groups:
        for c in g["constants"]:
            constants_of.setdefault(g["group"], {}).setdefault(c["value"], c["name"])
    by_id = {a["id"]: a for a in facts["attributes"]}
    attributes = {}
    for name, value in attr_ids.items():
        record = by_id.get(define_value(value))
        if record is None:
            continue
        stem = name[len(prefix.upper() + "_ATTR_"):]
        attributes[name] = attribute_entry(record, name, constants_of.get(stem, {}))

    shapes = shape_descriptions(source_dirs)
    exports = []
    for declaration in declarations:
        params = classify(declaration)
        names = {p["name"] for p in params}
        export = {"name": declaration["name"], "group": declaration["section"],
                  "summary": declaration["summary"]}
        row = rows.get(declaration["name"])
        used, commands, parameter_attributes, checks, unchecked = body_facts(
            bodies.get(declaration["name"], ("", "")), prefix, names)
        if checks:
            export["checks"] = checks
        if unchecked:
            export["session_unchecked"] = True
        if declaration["name"] in shared:
            export["shared"] = True
        if ".checkStatus()" in bodies.get(declaration["name"], ("", ""))[1]:
            export["status_check"] = True
        if row:
            used = row["attributes"] + [a for a in used if a not in row["attributes"]]
            commands = row["commands"] + commands
            export["row"] = {"shape": row["shape"], "file": row["file"]}
            if row["shape"] in shapes:
                export["row"]["layout"] = shapes[row["shape"]]
            if row["status_check"]:
                export["status_check"] = True
        for name, attribute in row_attributes[declaration["name"]].items():
            parameter_attributes.setdefault(name, attribute)
        for p in params:
            attribute = parameter_attributes.get(p["name"])
            if attribute in attributes:
                p["attribute"] = attribute
                record = attributes[attribute]
                for key in ("values", "limits", "coerced"):
                    if key in record:
                        p[key] = record[key]
            words = PARAMETER_WORDS.get(p["name"])
            words = words if words in facts["words"] else None
            table = bindings[declaration["name"]].get(p["name"])
            if "values" in p:
                pass
            elif table:
                p["values"] = [{"value": v, "mnemonic": m,
                                "constant": constants_of[table["group"]][v]}
                               for v, m in table["values"]]
            elif words and row and "UNUSED_TYPE" in row["shape"] and p["name"] == "resultType":
                p["unused"] = True
            elif words:
                allowed = row["allowed"] if row and p["name"] == "resultType" else None
                p["values"] = [
                    {"value": w["value"], "mnemonic": w["mnemonic"],
                     "constant": constants_of[words][w["value"]]}
                    for w in facts["words"][words]
                    if allowed is None or w["value"] in allowed]
            if (row and row["shape"].startswith(prefix.upper() + "_RESULT_VERDICTS")
                    and p["kind"] == "array"):
                p["values"] = [{"value": w["value"], "mnemonic": w["mnemonic"],
                                "constant": constants_of["VERDICT"][w["value"]]}
                               for w in facts["words"]["VERDICT"]]
            del p["base"]
        export["params"] = params
        export["attributes"] = used
        export["commands"] = commands
        exports.append(export)
    status = {name: define_value(value)
              for kind in ("WARN", "ERROR")
              for name, value in header_defines(header_text, prefix, kind).items()}
    function_groups = []
    for export in exports:
        if export["group"] not in [g["title"] for g in function_groups]:
            function_groups.append({"title": export["group"], "note": notes.get(export["group"])})
    return {"driver": prefix, "library": "lib%s_64.so" % prefix, "version": version,
            "groups": function_groups, "exports": exports, "attributes": list(attributes.values()),
            "value_constants": groups, "status_codes": status}


def load_inputs(args):
    facts = json.load(open(args.facts, encoding="utf-8"))
    header = open(args.header, encoding="utf-8").read()
    return facts, header


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=("manifest", "values", "check-values"))
    parser.add_argument("--prefix", required=True)
    parser.add_argument("--facts", required=True)
    parser.add_argument("--header", required=True)
    parser.add_argument("--sources", nargs="*", default=[])
    parser.add_argument("--version", default="")
    parser.add_argument("--common", help="the driver-common folder (shared utility exports)")
    parser.add_argument("--out")
    parser.add_argument("--values")
    args = parser.parse_args()
    facts, header = load_inputs(args)
    if args.mode == "manifest":
        manifest = build_manifest(args.prefix, facts, header, args.sources, args.version,
                                  args.common)
        write_if_changed(args.out, json.dumps(manifest, indent=1) + "\n")
        return 0
    _, table_groups = parameter_tables(args.prefix, header, args.sources, args.common)
    groups = value_constants(facts, header_defines(header, args.prefix, "ATTR"), args.prefix,
                             table_groups)
    if args.mode == "values":
        write_if_changed(args.out, values_header(args.prefix, groups))
        return 0
    return check_values(args.values, groups)


def check_values(path, groups):
    text = open(path, encoding="utf-8").read() if os.path.exists(path) else ""
    present = {m.group(1): int(m.group(2))
               for m in re.finditer(r"^#define\s+(\w+_VAL_\w+)\s+(-?\d+)", text, re.M)}
    wanted = {c["name"]: c["value"] for g in groups for c in g["constants"]}
    problems = ["missing: #define %s %d" % (n, v) for n, v in wanted.items() if n not in present]
    problems += ["differs: %s is %d in the header, %d in the tables" % (n, present[n], v)
                 for n, v in wanted.items() if n in present and present[n] != v]
    problems += ["stale: %s names no table value" % n for n in present if n not in wanted]
    for p in problems:
        print("%s: %s" % (path, p))
    if problems:
        print("regenerate the value constants (cmake --build <dir> --target ondri_values)")
    return 1 if problems else 0


def write_if_changed(path, text):
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    sys.exit(main())
