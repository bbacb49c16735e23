#!/usr/bin/env python3
"""Turns a program's --help text into a section-1 man page, so that the page says what the
program itself says.  help_to_man.py <program> <name> <version> <output.1>"""

import subprocess
import sys


def escape(line):
    line = line.replace("\\", "\\e")
    return ("\\&" + line) if line.startswith((".", "'")) else line


def main():
    program, name, version, output = sys.argv[1:5]
    text = subprocess.run([program, "--help"], check=True, capture_output=True,
                          text=True).stdout.splitlines()
    usage = text[0].replace("Usage: ", "") if text and text[0].startswith("Usage:") else name
    body = text[1:]
    while body and not body[0].strip():
        body = body[1:]
    paragraph = []
    for line in body:
        if not line.strip():
            break
        paragraph.append(line.strip())
    summary = " ".join(paragraph).split(". ")[0].rstrip(".") or name
    page = [".TH %s 1 \"\" \"%s %s\" \"User Commands\"" % (name.upper(), name, version),
            ".SH NAME", "%s \\- %s" % (name, escape(summary[0].lower() + summary[1:])),
            ".SH SYNOPSIS", ".B %s" % escape(usage), ".SH DESCRIPTION"]
    for line in body:
        if not line.strip():
            page.append(".PP")
        elif not line.startswith(" ") and line.rstrip().endswith(":"):
            page += [".SS %s" % escape(line.rstrip(":"))]
        else:
            page += [".nf" if line.startswith(" ") else "", escape(line)]
            if line.startswith(" "):
                page.append(".fi")
    with open(output, "w", encoding="utf-8") as f:
        f.write("\n".join(l for l in page if l != "") + "\n")


if __name__ == "__main__":
    main()
