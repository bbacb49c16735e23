"""One loaded driver: its manifest, library, exports and value constants, loaded once."""

import functools

from . import _manifest
from ._instrument import SESSION_EXPORTS, _Export


class Driver:
    def __init__(self, name):
        self.manifest, self.library = _manifest.load(name)
        self.constants = _manifest.constants(self.manifest)
        self.exports, self.docs = {}, {}
        for entry in self.manifest["exports"]:
            short = entry["name"][len(name) + 1:]
            if short in SESSION_EXPORTS:
                continue
            export = _Export(self.library, entry, name)
            self.exports[short] = export
            self.docs[short] = _doc(export)


def _doc(export):
    entry = export.entry
    lines = [export.signature(), "", entry.get("summary") or entry["group"]]
    for command in entry["commands"]:
        lines.append("Sends " + command)
    for p in export.inputs:
        allowed = ", ".join("%s (%s)" % (v["constant"] or v["value"], v["mnemonic"])
                            for v in p.get("values", []))
        limits = p.get("limits")
        if limits:
            allowed = "%g..%g %s" % (limits["min"], limits["max"], limits["units"] or "")
        lines.append("  %s: %s%s" % (p["name"], p["ctype"], " - " + allowed if allowed else ""))
    if export.outputs:
        lines.append("Returns " + ", ".join(p["name"] for p in export.outputs))
    return "\n".join(lines)


@functools.lru_cache(maxsize=None)
def driver(name):
    return Driver(name)
