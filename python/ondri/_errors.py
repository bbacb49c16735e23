"""Statuses of the drivers as Python exceptions and warnings."""


class OndriError(Exception):
    """A driver function returned a negative status: `code` and the driver's text."""

    def __init__(self, function, code, text):
        super().__init__("%s failed with 0x%08X: %s" % (function, code & 0xFFFFFFFF, text))
        self.function, self.code, self.text = function, code, text


class OndriWarning(UserWarning):
    """A driver function returned a positive status (a warning or a size it needed)."""

    def __init__(self, function, code, text):
        super().__init__("%s warns 0x%08X: %s" % (function, code & 0xFFFFFFFF, text))
        self.function, self.code, self.text = function, code, text
