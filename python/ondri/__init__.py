"""ondri: the measurement and signaling drivers of ZARN Bluetooth testers from Python.

    import ondri
    with ondri.Measurement("TCPIP::127.0.0.1::5025::SOCKET") as tester:
        tester.ConfigureInputSignalBurstType(1, ondri.ondrim.INPUT_SIGNAL_BURST_TYPE.LE)

Measurement and Signaling open a session (the driver's InitWithOptions) and offer every
export of their driver as a method; ondri.ondrim and ondri.ondris hold the value constants
as enums, the attribute ids and the status codes. Plain ctypes over the installed
libraries; numpy arrays are returned when numpy is installed, lists otherwise.
"""

from ._errors import OndriError, OndriWarning
from ._instrument import Instrument

__all__ = ["Measurement", "Signaling", "OndriError", "OndriWarning", "ondrim", "ondris"]


class Measurement(Instrument):
    """A session of the measurement driver (ondrim_*)."""

    driver = "ondrim"


class Signaling(Instrument):
    """A session of the signaling driver (ondris_*)."""

    driver = "ondris"


def __getattr__(name):
    if name in ("ondrim", "ondris"):
        from . import _drivers
        return _drivers.driver(name).constants
    raise AttributeError(name)
