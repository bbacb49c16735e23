"""Instrument sessions whose methods are the exports listed in a driver's manifest."""

import collections
import ctypes
import warnings

from ._errors import OndriError, OndriWarning

try:  # numpy is optional: arrays come back as numpy arrays when it is there
    import numpy
except ImportError:  # pragma: no cover - depends on the host
    numpy = None

SCALARS = {
    "ViSession": ctypes.c_uint32, "ViUInt32": ctypes.c_uint32, "ViAttr": ctypes.c_uint32,
    "ViInt32": ctypes.c_int32, "ViStatus": ctypes.c_int32, "ViInt16": ctypes.c_int16,
    "ViUInt16": ctypes.c_uint16, "ViBoolean": ctypes.c_uint16, "ViInt64": ctypes.c_int64,
    "ViReal64": ctypes.c_double, "ViReal32": ctypes.c_float, "ViChar": ctypes.c_char,
    "ViUInt8": ctypes.c_uint8, "ViInt8": ctypes.c_int8,
}
DEFAULT_ARRAY_SIZE = 4096
DEFAULT_TEXT_SIZE = 4096
ERROR_TEXT_SIZE = 4096
# Exports that make or end the session itself rather than methods of it.
SESSION_EXPORTS = ("init", "InitWithOptions", "close")


def _base(ctype):
    return ctype.replace("const ", "").replace(" []", "").replace(" *", "").strip()


def _encode(text):
    return None if text is None else text.encode() if isinstance(text, str) else bytes(text)


class _Export:
    """One export: its ctypes prototype and the conversion of inputs and outputs."""

    def __init__(self, library, entry, prefix):
        self.entry = entry
        self.name = entry["name"][len(prefix) + 1:]
        self.params = entry["params"][1:]  # the session handle comes from the instrument
        self.function = getattr(library, entry["name"])
        self.function.restype = ctypes.c_int32
        self.function.argtypes = [self._argtype(p) for p in entry["params"]]
        self.sizes = {p["size_param"]: p for p in self.params if p.get("size_param")}
        self.inputs = [p for p in self.params
                       if p["direction"] == "in" and p["name"] not in self.sizes]
        self.outputs = [p for p in self.params if p["direction"] == "out"
                        and p["name"] not in {q.get("count_param") for q in self.params}]
        fields = [p["name"] for p in self.outputs]
        self.result = collections.namedtuple(self.name + "Result", fields) if len(fields) > 1 \
            else None

    @staticmethod
    def _argtype(p):
        kind, base = p["kind"], _base(p["ctype"])
        if kind == "string":
            return ctypes.c_char_p
        if kind == "pointer":
            return ctypes.c_void_p
        if kind in ("text", "array") or p["direction"] == "out":
            return ctypes.POINTER(SCALARS[base])
        return SCALARS[base]

    def signature(self):
        names = [p["name"] for p in self.inputs]
        sizes = ["%s=%d" % (n, DEFAULT_TEXT_SIZE if p["kind"] == "text" else DEFAULT_ARRAY_SIZE)
                 for n, p in self.sizes.items()]
        return "%s(%s)" % (self.name, ", ".join(names + (["*"] + sizes if sizes else [])))

    def call(self, instrument, args, kwargs):
        if len(args) != len(self.inputs):
            raise TypeError("%s takes %d arguments (%d given)" %
                            (self.signature(), len(self.inputs), len(args)))
        values = dict(zip((p["name"] for p in self.inputs), args))
        for name, buffer in self.sizes.items():
            default = DEFAULT_TEXT_SIZE if buffer["kind"] == "text" else DEFAULT_ARRAY_SIZE
            values[name] = int(kwargs.pop(name, default))
        if kwargs:
            raise TypeError("%s: unknown keyword %s" % (self.signature(), ", ".join(kwargs)))
        arguments, outputs = [instrument.handle], {}
        for p in self.params:
            argument, output = self._argument(p, values)
            arguments.append(argument)
            if output is not None:
                outputs[p["name"]] = output
        status = self.function(*arguments)
        instrument._check(self.entry["name"], status)
        return self._results(outputs, values)

    def _argument(self, p, values):
        base = _base(p["ctype"])
        if p["direction"] == "in":
            value = values[p["name"]]
            if p["kind"] == "string":
                return _encode(value), None
            if p["kind"] == "array":
                items = list(value)
                return (SCALARS[base] * len(items))(*items), None
            if p["kind"] == "text":
                return ctypes.create_string_buffer(_encode(value)), None
            if p["kind"] == "pointer":
                return value, None
            return value, None
        if p["kind"] == "text":
            size = values.get(p.get("size_param"), DEFAULT_TEXT_SIZE)
            buffer = ctypes.create_string_buffer(max(int(size), 1))
            return buffer, buffer
        if p["kind"] == "array":
            size = values.get(p.get("size_param"), DEFAULT_ARRAY_SIZE)
            buffer = (SCALARS[base] * max(int(size), 1))()
            return buffer, buffer
        cell = SCALARS[base]()
        return ctypes.byref(cell), cell

    def _results(self, outputs, values):
        results = []
        for p in self.outputs:
            cell = outputs[p["name"]]
            if p["kind"] == "text":
                results.append(cell.value.decode(errors="replace"))
            elif p["kind"] == "array":
                count = len(cell)
                if p.get("count_param"):
                    count = max(0, min(count, outputs[p["count_param"]].value))
                elif p.get("size_param"):
                    count = min(count, values[p["size_param"]])
                results.append(_array(cell, count))
            else:
                results.append(cell.value)
        if not results:
            return None
        return self.result(*results) if self.result else results[0]


def _array(buffer, count):
    if numpy is not None:
        return numpy.ctypeslib.as_array(buffer)[:count].copy()
    return list(buffer[:count])


class Instrument:
    """A session of one driver; use it as a context manager or call close().

    Every export of the driver is a method named as the export without its prefix, taking
    the export's inputs in order (the session handle is the instrument's); the sizes of
    output buffers are optional keywords. Outputs are returned (several as a named tuple),
    a negative status raises OndriError with the driver's text, a positive one warns with
    OndriWarning. The session lock is on unless the options turn MultiThreadLocking off."""

    driver = None  # set by the subclasses

    def __init__(self, resource, id_query=True, reset=False, options=""):
        from . import _drivers
        self._driver = _drivers.driver(self.driver)
        self.handle = 0
        if "multithreadlocking" not in options.lower():
            options = "MultiThreadLocking=1" + ("," + options if options else "")
        self.options = options  # the option string the session was opened with
        handle = ctypes.c_uint32(0)
        status = self._driver.library["%s_InitWithOptions" % self.driver](
            _encode(resource), bool(id_query), bool(reset), _encode(options),
            ctypes.byref(handle))
        # A warning (an option token the driver did not understand) leaves the session open
        # with the warning's description in it; a failure leaves no handle.
        self.handle = handle.value if status >= 0 else 0
        self._check("%s_InitWithOptions" % self.driver, status, session=bool(self.handle))

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
        return False

    def __del__(self):
        try:
            self.close()
        except Exception:  # pragma: no cover - interpreter shutdown
            pass

    def close(self):
        if self.handle:
            handle, self.handle = self.handle, 0
            self._check("%s_close" % self.driver, self._driver.library["%s_close" %
                                                                       self.driver](handle))

    def __getattr__(self, name):
        if name.startswith("_") or name == "handle":
            raise AttributeError(name)
        export = self._driver.exports.get(name)
        if export is None:
            raise AttributeError("%s has no export %s_%s" % (type(self).__name__,
                                                            self.driver, name))

        def method(*args, **kwargs):
            return export.call(self, args, kwargs)

        method.__name__ = name
        method.__doc__ = self._driver.docs.get(name)
        return method

    def __dir__(self):
        return sorted(set(super().__dir__()) | set(self._driver.exports))

    def _check(self, function, status, session=True):
        if status == 0:
            return
        text = self._error_text(status, session)
        if status < 0:
            raise OndriError(function, status, text)
        warnings.warn(OndriWarning(function, status, text), stacklevel=3)

    def _error_text(self, status, session):
        """The session's error description (GetError), else the status text."""
        library = self._driver.library
        code, text = ctypes.c_int32(0), ctypes.create_string_buffer(ERROR_TEXT_SIZE)
        handle = self.handle if session else 0
        get_error = library["%s_GetError" % self.driver]
        get_error.argtypes = [ctypes.c_uint32, ctypes.POINTER(ctypes.c_int32), ctypes.c_int32,
                              ctypes.c_char_p]
        if get_error(handle, ctypes.byref(code), ERROR_TEXT_SIZE, text) >= 0 and text.value:
            return text.value.decode(errors="replace")
        message = library["%s_error_message" % self.driver]
        message.argtypes = [ctypes.c_uint32, ctypes.c_int32, ctypes.c_char_p]
        buffer = ctypes.create_string_buffer(256)
        message(handle, status, buffer)
        return buffer.value.decode(errors="replace")
