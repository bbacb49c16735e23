"""pyvisa using libondri_visa.so as its VISA library against a loopback SOCKET server.

Usage: pyvisa_client.py <library path> <resource name>
Prints one line per check; exits non-zero at the first failed one.
"""
import sys

import pyvisa


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        sys.exit(1)


def main():
    library, resource = sys.argv[1], sys.argv[2]
    rm = pyvisa.ResourceManager(library)
    check(rm.list_resources() == (), "search finds nothing")
    info = rm.resource_info(resource)
    check(info.resource_class == "SOCKET", "resource class parsed")
    inst = rm.open_resource(resource, read_termination="\n", write_termination="\n")
    check(inst.resource_name == resource.replace("TCPIP::", "TCPIP0::"), "resource name")
    inst.timeout = 1500
    check(inst.timeout == 1500, "timeout set and read back")
    check(inst.query("*IDN?") == "Vexholm,ZARN42,100001,1.23", "query")
    inst.write("CONF:BLU:MEAS1:RFS:FREQ 2402000000")
    check(inst.query("CONF:BLU:MEAS1:RFS:FREQ?") == "2402000000", "write then query")
    inst.read_termination = "\r"
    check(inst.query("CRLF?") == "alternate", "termination character changed")
    inst.read_termination = "\n"
    inst.timeout = 200
    try:
        inst.query("SILENT?")
        check(False, "silent query times out")
    except pyvisa.errors.VisaIOError as error:
        check(error.error_code == pyvisa.constants.StatusCode.error_timeout,
              "silent query times out")
    inst.timeout = 1500
    inst.clear()
    check(inst.query("*IDN?") == "Vexholm,ZARN42,100001,1.23", "usable after timeout and clear")
    inst.close()
    rm.close()
    print("done", flush=True)


if __name__ == "__main__":
    main()
