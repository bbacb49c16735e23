#!/usr/bin/env python3
"""Writes the comment block above every export of a driver's public header from the driver's
manifest: the summary, the commands it sends, each parameter's range, unit and value
constants, the reply layout and the statuses to expect.

  header_docs.py write --manifest M --header H [--other M2]
  header_docs.py check --manifest M --header H [--other M2]

A block opens with "/* ==== <export name>" and closes with " * ==== */". Its first paragraph
is the summary: the manifest takes it from the header, so a developer edits it in place and
the generator keeps it (a hand-written comment right above a declaration becomes the summary
of its block); everything after it is rewritten. A block without a summary of its own says
"(derived summary)" on its opening line: a shared utility export takes the other driver's
summary (--other), any other export a sentence from its attributes or commands. Only
comments change: the declarations, group titles and every other line stay as they are.
"check" fails naming every export whose block differs from what "write" would give (the fix:
run the target ondri_header_docs and commit the headers).
"""

import argparse
import json
import os
import re
import sys
import textwrap

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from export_text import (command_lines, errors_text, layout_text, parameter_text,  # noqa: E402
                         shared_summaries, summary)
from ondri_manifest import DERIVED_MARK, GENERATED_MARK, write_if_changed  # noqa: E402

WIDTH = 100
CLOSE = " * ==== */"


def wrapped(text, first=" * ", rest=" *     "):
    return textwrap.wrap(text, WIDTH, initial_indent=first, subsequent_indent=rest,
                         break_long_words=False, break_on_hyphens=False)


def block(prefix, export, attributes, shared):
    lines = [GENERATED_MARK + export["name"] + ("" if export.get("summary") else DERIVED_MARK)]
    lines += wrapped(summary(prefix, export, attributes, shared), rest=" * ")
    lines.append(" *")
    for line in command_lines(export, attributes):
        lines += wrapped(line)
    layout = layout_text(export)
    if layout:
        lines += wrapped(layout)
    for p in export["params"]:
        if p["kind"] != "handle":  # the header's opening comment describes the handle
            lines += wrapped("%s (%s, %d): %s" % (p["name"], p["direction"], p["position"],
                                                   parameter_text(prefix, export, p)))
    statuses = errors_text(prefix, export)
    if statuses:
        lines += wrapped("Errors: " + statuses[0])
    for line in statuses[1:]:
        lines += wrapped(line, first=" *   ")
    lines.append(CLOSE)
    return "\n".join(lines)


def expected_blocks(manifest, other=None):
    """Export name -> its block; `other` is the other driver's manifest, whose summaries of
    the shared utility exports stand in for missing ones."""
    prefix = manifest["driver"]
    attributes = {a["macro"]: a for a in manifest["attributes"]}
    shared = shared_summaries(other) if other else {}
    return {e["name"]: block(prefix, e, attributes, shared) for e in manifest["exports"]}


def tokens(text, prefix):
    """Comments and export declarations of the header, in order, as regex matches."""
    api = prefix.upper() + "_API"
    return list(re.finditer(
        r"(/\*.*?\*/)|(^%s\s+ViStatus\s+(?:_VI_FUNC\s+)?(%s_\w+)\s*\([^;]*?\)\s*;)"
        % (api, prefix), text, re.S | re.M))


def generated(comment):
    return comment is not None and comment.group(0).startswith(GENERATED_MARK)


def documented(text, prefix):
    """(comment right above each declaration or None, declaration) in header order, and the
    generated blocks that stand above no declaration."""
    pairs, stale, comment = [], [], None
    for m in tokens(text, prefix):
        if m.group(1):
            if generated(comment):
                stale.append(comment)
            comment = m
            continue
        between = text[comment.end():m.start()] if comment else "x"
        # Only a comment right above the declaration is its own; one set apart by an empty
        # line speaks of the declarations after it and stays.
        above = comment if between.strip() == "" and "\n\n" not in between else None
        if above is None and generated(comment):
            stale.append(comment)
        if above is not None and above.group(0).lstrip("/* ").startswith("----"):
            above = None  # a group title stays
        pairs.append((above, m))
        comment = None
    if generated(comment):
        stale.append(comment)
    return pairs, stale


def rewrite(text, prefix, blocks):
    """The header with each export's block in place of the comment right above it."""
    pairs, stale = documented(text, prefix)
    edits = [(m.start(), m.end() + (1 if text[m.end():m.end() + 1] == "\n" else 0), "")
             for m in stale]
    for above, declaration in pairs:
        name = declaration.group(3)
        if name not in blocks:
            continue
        start = above.start() if above else declaration.start()
        edits.append((start, declaration.start(), blocks[name] + "\n"))
    for start, end, new in sorted(edits, reverse=True):
        text = text[:start] + new + text[end:]
    return text


def differences(text, prefix, blocks):
    """One line per export whose block is missing or differs, and per stale block."""
    pairs, stale = documented(text, prefix)
    problems = []
    for above, declaration in pairs:
        name = declaration.group(3)
        present = above.group(0) if above else None
        if name not in blocks:
            problems.append("%s: not in the manifest" % name)
        elif present is None or not present.startswith(GENERATED_MARK):
            problems.append("%s: no generated comment block" % name)
        elif present != blocks[name]:
            problems.append("%s: the comment block differs from the manifest" % name)
    for m in stale:
        problems.append("%s: a comment block above no declaration"
                        % m.group(0).split("\n")[0][len(GENERATED_MARK):].replace(DERIVED_MARK, ""))
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("mode", choices=("write", "check"))
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--header", required=True)
    parser.add_argument("--other", help="the other driver's manifest (shared summaries)")
    args = parser.parse_args()
    manifest = json.load(open(args.manifest, encoding="utf-8"))
    other = json.load(open(args.other, encoding="utf-8")) if args.other else None
    text = open(args.header, encoding="utf-8").read()
    blocks = expected_blocks(manifest, other)
    if args.mode == "write":
        write_if_changed(args.header, rewrite(text, manifest["driver"], blocks))
        return 0
    problems = differences(text, manifest["driver"], blocks)
    for problem in problems:
        print("%s: %s" % (args.header, problem))
    if problems:
        print("regenerate the header comments (cmake --build <dir> --target ondri_header_docs)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
