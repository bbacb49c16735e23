"""Finds and reads a driver's manifest and loads its library."""

import ctypes
import enum
import json
import os
import re
import types

from . import _location


def _directory(variable, default):
    return os.environ.get(variable) or os.path.join(os.path.dirname(__file__), default)


def load(driver):
    """The manifest of `driver` ("ondrim" or "ondris") and its loaded library.
    ONDRI_MANIFEST_DIR and ONDRI_LIBRARY_DIR override where they are looked for."""
    manifest_dir = _directory("ONDRI_MANIFEST_DIR", _location.MANIFEST_DIR)
    with open(os.path.join(manifest_dir, driver + ".json"), encoding="utf-8") as f:
        manifest = json.load(f)
    library_dir = _directory("ONDRI_LIBRARY_DIR", _location.LIBRARY_DIRS[driver])
    library = ctypes.CDLL(os.path.join(library_dir, manifest["library"]))
    return manifest, library


def _member(word):
    word = re.sub(r"\W", "_", word)
    return "_" + word if word[:1].isdigit() else word


def constants(manifest):
    """A namespace of the driver's value constants: one IntEnum per attribute or parameter
    (INPUT_SIGNAL_BURST_TYPE.LE), every constant by its C name without the driver prefix
    (VAL_INPUT_SIGNAL_BURST_TYPE_LE), the attribute ids (ATTR_...) and status codes."""
    prefix = manifest["driver"].upper() + "_"
    space = types.SimpleNamespace()
    for group in manifest["value_constants"]:
        if not group["constants"]:
            continue
        stem = prefix + "VAL_" + group["group"] + "_"
        members = {_member(c["name"][len(stem):]): c["value"] for c in group["constants"]}
        setattr(space, group["group"], enum.IntEnum(group["group"], members))
        for c in group["constants"]:
            setattr(space, c["name"][len(prefix):], c["value"])
    for attribute in manifest["attributes"]:
        setattr(space, attribute["macro"][len(prefix):], attribute["id"])
    for name, code in manifest["status_codes"].items():
        setattr(space, name[len(prefix):], code)
    return space
