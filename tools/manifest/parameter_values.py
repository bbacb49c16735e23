"""The discrete values of function parameters that an export chooses through tables of its
own rather than through an attribute: read from the driver's sources.

A driver chooses a parameter's values in one of these forms (each found in the export's
body or row, the shape macro the row expands to, and the helper functions they call):

  word(<param>, kTable, check(<position>, ...)[, first])   a word table, values from `first`
  checkedIndex(frame, <position>, "Name", <param>, <max>, kTable)
  choose(<param>, kSelector)      a Selector{"Name", kWords, base, allow(...)}
  f(<param>, allowed, ...)        a helper returning a Choice {value, allowed, 3, "Name", kWords}
  a table of rows {<value>, ...}  (or a flat ViInt32 table) that a parameter with a names
                                  table k<Parameter>Names selects through; rows that carry a
                                  name {<value>, "Name", ...} name their values themselves
  f(kRows, <param>), f(..., <param>, kRows)   named rows that the parameter selects
  f(io, kTable, <word>, <output>) an output receiving the index of a reply word

Each table becomes one group of value constants, named after the table (kBurstTypes ->
BURST_TYPE, kLimitTypes -> LIMIT_TYPE, kBurstAndMeasurementTypeNames ->
BURST_AND_MEASUREMENT_TYPE)."""

import os
import re

SOURCE_SUFFIXES = (".h", ".cpp", ".def", ".inc")


def strip_comments(text):
    out, i = [], 0
    pattern = re.compile(r'"(?:[^"\\\n]|\\.)*"|/\*.*?\*/|//[^\n]*', re.S)
    for m in pattern.finditer(text):
        out.append(text[i:m.start()])
        out.append(m.group(0) if m.group(0).startswith('"') else " ")
        i = m.end()
    out.append(text[i:])
    return "".join(out)


def read_sources(directories):
    """(file name, text without comments) of every source in the folders, in name order."""
    files = []
    for directory in directories:
        if not os.path.isdir(directory):
            continue
        for file in sorted(os.listdir(directory)):
            if file.endswith(SOURCE_SUFFIXES):
                with open(os.path.join(directory, file), encoding="utf-8") as f:
                    files.append((file, strip_comments(f.read())))
    return files


def stem(identifier):
    """kBurstTypes -> BURST_TYPE, kNonReferenceWords -> NON_REFERENCE."""
    name = re.sub(r"^k", "", identifier)
    name = re.sub(r"(Words|Names)$", "", name)
    if name.endswith("s") and not name.endswith(("ss", "us")):
        name = name[:-1]
    name = re.sub(r"(?<=[a-z])(?=[A-Z])|(?<=[A-Z0-9])(?=[A-Z][a-z])", "_", name)
    return name.upper()


def names_table_of(parameter):
    return "k" + parameter[:1].upper() + parameter[1:] + "Names"


# ---- The tables ---------------------------------------------------------------------------

WORD_TABLE = re.compile(r"ViConstString\s+(k\w+)\[\]\s*=\s*\{(.*?)\};", re.S)
SELECTOR = re.compile(
    r"Selector\s+(k\w+)\s*\{\s*\"([^\"]*)\"\s*,\s*(k\w+)\s*,\s*(-?\d+)\s*,\s*allow\(([^)]*)\)\s*\}")
ROW_TABLE = re.compile(r"(?:constexpr|const)\s+(?!ViConstString)[\w:]+\s+(k\w+)\[\]\s*=\s*\{(.*?)\};",
                       re.S)
ROW = re.compile(r"\{\s*(-?\d+)\s*,\s*(?:\"([^\"]*)\"\s*[,}])?")
FLAT_INTEGERS = re.compile(r"^\s*-?\d+(?:\s*,\s*-?\d+)*\s*,?\s*$")
WORD_FIELD = re.compile(r"Field\s+(k\w+)\s*\{\s*\"[^\"]*\"\s*,\s*Kind::Word\s*,\s*[^,]+,\s*(k\w+)")
DISCRETE_TABLE = re.compile(r"KvDiscreteRangeTable\s+(k\w+)\s*=\s*discrete\(\s*(k\w+)\s*\)")
CHOICE_INIT = re.compile(r"return\s*\{\s*\w+\s*,\s*\w+\s*,\s*\d+\s*,\s*\"[^\"]*\"\s*,\s*(k\w+)"
                         r"(?:\s*,\s*(-?\d+))?")


def scan_tables(files):
    """Word tables, selectors and tables of numbered rows, by identifier."""
    words, selectors, rows, fields = {}, {}, {}, {}
    for _, text in files:
        for m in WORD_TABLE.finditer(text):
            entries = re.findall(r'"((?:[^"\\]|\\.)*)"', m.group(2))
            if words.setdefault(m.group(1), entries) != entries:
                raise SystemExit("two word tables are named %s" % m.group(1))
        for m in WORD_FIELD.finditer(text):
            fields[m.group(1)] = m.group(2)
        for m in SELECTOR.finditer(text):
            allowed = [int(v) for v in re.findall(r"-?\d+", m.group(5))]
            selectors[m.group(1)] = {"words": m.group(3), "base": int(m.group(4)),
                                     "allowed": allowed}
        for m in ROW_TABLE.finditer(text):
            body = m.group(2)
            if FLAT_INTEGERS.match(body):
                rows[m.group(1)] = [(int(v), None) for v in re.findall(r"-?\d+", body)]
            elif body.lstrip().startswith("{"):
                found = [(int(r.group(1)), r.group(2)) for r in ROW.finditer(body)]
                if found:
                    rows[m.group(1)] = found
    for _, text in files:
        for m in DISCRETE_TABLE.finditer(text):
            if m.group(2) in rows:
                rows[m.group(1)] = rows[m.group(2)]
    return words, selectors, rows, fields


def helper_functions(files):
    """Name -> body of every function the sources define (the exports' helpers)."""
    start = re.compile(r"^(?:[\w:<>&*,]+\s+)+?[&*]*(\w+)\s*\([^;{]*\)\s*(?:const\s*)?\{", re.M)
    found = {}
    for _, text in files:
        for m in start.finditer(text):
            end = text.find("\n}", m.end())
            found.setdefault(m.group(1), text[m.start():end if end >= 0 else len(text)])
    return found


def shape_macros(files):
    """Name -> (parameter names, body) of every function-like #define."""
    macros = {}
    for _, text in files:
        joined = text.replace("\\\n", " ")
        for m in re.finditer(r"^\s*#define\s+(\w+)\(([^)]*)\)(.*)$", joined, re.M):
            parameters = [p.strip() for p in m.group(2).split(",")]
            macros[m.group(1)] = (parameters, m.group(3))
    return macros


def split_arguments(text):
    """The arguments of a call, split at the commas outside brackets and strings."""
    args, current, depth, quoted = [], "", 0, False
    for i, c in enumerate(text):
        if c == '"' and (i == 0 or text[i - 1] != "\\"):
            quoted = not quoted
        if not quoted:
            depth += c in "([{"
            depth -= c in ")]}"
            if c == "," and depth == 0:
                args.append(current.strip())
                current = ""
                continue
        current += c
    return args + [current.strip()]


def expand_row(row_text, macros):
    """A .def row SHAPE(args...) with its shape's body, the arguments put in."""
    m = re.match(r"\s*(\w+)\((.*)\)\s*$", row_text, re.S)
    if not m or m.group(1) not in macros:
        return row_text
    parameters, body = macros[m.group(1)]
    args = split_arguments(m.group(2))
    values = {}
    for index, name in enumerate(parameters):
        if name == "...":
            values["__VA_ARGS__"] = ", ".join(args[index:])
            break
        if index < len(args):
            values[name] = args[index]
    if not values:
        return row_text
    pattern = re.compile(r"(?<![\w#])(%s)(?!\w)" % "|".join(re.escape(n) for n in values))
    return row_text + "\n" + pattern.sub(lambda n: values[n.group(1)], body)


def with_callees(text, helpers, depth=3):
    """The text and the bodies of the helper functions it calls, `depth` calls deep."""
    seen, parts, frontier = set(), [], [text]
    for _ in range(depth):
        called = []
        for part in frontier:
            for name in re.findall(r"\b(\w+)\s*\(", part):
                if name in helpers and name not in seen:
                    seen.add(name)
                    called.append(helpers[name])
        parts += called
        frontier = called
    return parts


# ---- Binding tables to an export's parameters ---------------------------------------------

def last_name(expression):
    names = re.findall(r"[A-Za-z_]\w*", expression)
    return names[-1] if names else None


def signature_positions(text):
    """Local parameter name -> position, from the first definition's parameter list."""
    m = re.search(r"\bViStatus\s+\w+\s*\(([^)]*)\)\s*\{", text)
    if not m:
        return {}
    names = [last_name(p) for p in split_arguments(m.group(1)) if p]
    return {name: i + 1 for i, name in enumerate(names) if name}


class Scanner:
    def __init__(self, source_dirs):
        files = read_sources(source_dirs)
        self.words, self.selectors, self.rows, self.fields = scan_tables(files)
        self.helpers = helper_functions(files)
        self.constants = {m.group(1): int(m.group(2)) for _, text in files
                          for m in re.finditer(r"constexpr\s+ViInt32\s+(k\w+)\s*=\s*(-?\d+)\s*;",
                                               text)}
        self.macros = shape_macros(files)
        self.choice_helpers = {}
        for name, body in self.helpers.items():
            m = CHOICE_INIT.search(body)
            if m and m.group(1) in self.words:
                self.choice_helpers[name] = (m.group(1), int(m.group(2) or 0))

    def expanded(self, own_text, row_text):
        return own_text + "\n" + (expand_row(row_text, self.macros) if row_text else "")

    def attributes(self, own_text, row_text, params, prefix):
        """Parameter name -> attribute for the parameters a row's shape writes or reads as an
        attribute: .set(<position>, "Name", <attribute>, ...) or <attribute>, <parameter>."""
        own = self.expanded(own_text, row_text)
        local = signature_positions(own)
        by_position = {p["position"]: p["name"] for p in params}
        found = {}
        attribute = r"(%s_ATTR_\w+)" % prefix.upper()
        for m in re.finditer(r"\.(?:set|get)\(\s*(\d+)\s*,\s*\"[^\"]*\"\s*,\s*%s" % attribute, own):
            name = by_position.get(int(m.group(1)))
            if name:
                found.setdefault(name, m.group(2))
        for m in re.finditer(r"\b%s\s*,\s*&?(\w+)\s*[,)]" % attribute, own):
            name = by_position.get(local.get(m.group(2)))
            if name:
                found.setdefault(name, m.group(1))
        return found

    def bindings(self, own_text, row_text, params):
        """Parameter name -> {"table", "values": [(value, mnemonic)], "group"} for the
        parameters of one export whose values a table of its own gives."""
        own = self.expanded(own_text, row_text)
        others = with_callees(own, self.helpers)
        local = signature_positions(own)
        by_position = {p["position"]: p["name"] for p in params}
        names = {p["name"] for p in params}
        found = {}

        def parameter(expression, position=None, in_own=True):
            name = last_name(expression or "")
            if name in names:
                return name
            if in_own and name in local:
                return by_position.get(local[name])
            if in_own and position is not None and position.strip().isdigit():
                return by_position.get(int(position))
            return None

        def bind(name, table, entries, allowed=None):
            if name and name not in found:
                values = [(v, w) for v, w in entries if allowed is None or v in allowed]
                found[name] = {"table": table, "group": stem(table), "values": values,
                               "all": entries}

        for in_own, text in [(True, own)] + [(False, t) for t in others]:
            for m in re.finditer(r"\bword\(\s*([^,]+?)\s*,\s*(k\w+)\s*,\s*check\(\s*([^,]+),", text):
                if m.group(2) not in self.words:
                    continue
                rest = text[m.end():]
                first = re.match(r"[^()]*\)\s*,\s*(-?\d+)\s*\)", rest)
                base = int(first.group(1)) if first else 0
                bind(parameter(m.group(1), m.group(3), in_own), m.group(2),
                     self.word_entries(m.group(2), base))
            for m in re.finditer(r"\bcheckedIndex\(\s*[^,]+,\s*(\d+)\s*,\s*\"[^\"]*\"\s*,\s*([^,]+?)"
                                 r"\s*,\s*([^,]+?)\s*,\s*(k\w+)\s*\)", text):
                if m.group(4) in self.words:
                    # The index is checked against its largest allowed value, which may stop
                    # short of the table's end.
                    most = self.integer(m.group(3))
                    entries = self.word_entries(m.group(4), 0)
                    allowed = None if most is None else range(0, most + 1)
                    bind(parameter(m.group(2), m.group(1), in_own), m.group(4), entries, allowed)
            for m in re.finditer(r"\bchoose\(\s*(\w+)\s*,\s*(k\w+)\s*\)", text):
                selector = self.selectors.get(m.group(2))
                if selector and selector["words"] in self.words:
                    bind(parameter(m.group(1), "3", in_own), m.group(2),
                         self.word_entries(selector["words"], selector["base"]),
                         selector["allowed"])
            for helper, (table, base) in self.choice_helpers.items():
                for m in re.finditer(r"\b%s\(\s*(\w+)\s*,\s*(allow\([^)]*\))?" % helper, text):
                    allowed = ([int(v) for v in re.findall(r"-?\d+", m.group(2))]
                               if m.group(2) else None)
                    bind(parameter(m.group(1), None, in_own), table,
                         self.word_entries(table, base), allowed)
            for m in re.finditer(r"\bcheckTableIndex\(\s*[^,]+,\s*(\w+)\s*,\s*(k\w+)\s*\)", text):
                if m.group(2) in self.words:
                    bind(parameter(m.group(1), None, in_own), m.group(2),
                         self.word_entries(m.group(2), 0))
            # The output of a reply field read as the index of its word.
            if in_own and "value" in local:
                for field in re.findall(r"\b(k\w+)\b", text):
                    if field in self.fields and self.fields[field] in self.words:
                        table = self.fields[field]
                        bind(by_position.get(local["value"]), table, self.word_entries(table, 0))
                        break
            # A helper given a word table, the reply word and the output receiving its index.
            for m in re.finditer(r"\(\s*[^,()]+,\s*(k\w+)\s*,\s*[^,()]+,\s*&?(\w+)\s*\)", text):
                if m.group(1) in self.words and m.group(2) in names:
                    bind(m.group(2), m.group(1), self.word_entries(m.group(1), 0))
            # A table of named rows given together with the parameter that selects a row.
            if in_own:
                for table in set(re.findall(r"\b(k\w+)\b", text)):
                    rows = self.rows.get(table)
                    if not rows or not all(n for _, n in rows):
                        continue
                    pattern = r"\(\s*%s\s*,\s*(\w+)\s*\)|,\s*(\w+)\s*,\s*%s\b" % (table, table)
                    for m in re.finditer(pattern, text):
                        bind(parameter(m.group(1) or m.group(2), None, True), table, rows)
            # An output given the index of a reply word in a discrete table.
            for m in re.finditer(r"\*\s*(\w+)\s*=[^;]*?\bdiscreteValue\(\s*[\w:]*?(k\w+)\s*,", text):
                if m.group(2) in self.rows and m.group(1) in names:
                    entries = self.rows[m.group(2)]
                    bind(m.group(1), m.group(2), entries)
        self.bind_row_tables(own, others, params, found)
        return found

    def integer(self, text):
        """A literal or a named integer constant of the sources, else None."""
        text = text.strip()
        if re.fullmatch(r"-?\d+", text):
            return int(text)
        return self.constants.get(text)

    def word_entries(self, table, base):
        return [(base + i, w) for i, w in enumerate(self.words[table])]

    def bind_row_tables(self, own, others, params, found):
        """A parameter with a names table takes the values of the row tables the export
        names; rows with names of their own give the names and the group."""
        named = [p["name"] for p in params
                 if p["name"] not in found and names_table_of(p["name"]) in self.words]
        if not named:
            return
        tables = []
        for text in [own] + others:
            for identifier in re.findall(r"\b(k\w+)\b", text):
                if identifier in self.rows and identifier not in tables:
                    tables.append(identifier)
        name = named[0]
        names_table = names_table_of(name)
        allowed = None
        for table in tables:
            values = {v for v, _ in self.rows[table]}
            allowed = values if allowed is None else allowed & values
        own_names = [t for t in tables if all(n for _, n in self.rows[t])]
        if own_names:
            table = own_names[0]
            entries = [(v, n) for v, n in self.rows[table]]
            found[name] = {"table": table, "group": stem(table), "values": entries,
                           "all": entries}
            return
        entries = self.word_entries(names_table, 0)
        found[name] = {"table": names_table, "group": stem(names_table),
                       "values": [(v, w) for v, w in entries if allowed is None or v in allowed],
                       "all": entries}
