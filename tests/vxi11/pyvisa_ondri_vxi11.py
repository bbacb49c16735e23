#!/usr/bin/python3
"""pyvisa with this project's VISA library as its implementation, over VXI-11 to zarnemu.

Usage: pyvisa_ondri_vxi11.py <libondri_visa.so> <path to zarnemu>. Exits 77 (skipped) when
pyvisa is not installed.
"""
import os
import subprocess
import sys

try:
    import pyvisa
except ImportError:
    print("skipped: pyvisa is not installed")
    sys.exit(77)


def main():
    library, zarnemu = sys.argv[1], sys.argv[2]
    server = subprocess.Popen([zarnemu, "--port", "0", "--vxi11", "--vxi11-portmapper-port", "0"],
                              stdout=subprocess.PIPE, text=True)
    try:
        server.stdout.readline()
        resource = server.stdout.readline().strip()
        port = server.stdout.readline().split()[1]
        os.environ["ONDRI_VISA_PORTMAPPER_PORT"] = port
        rm = pyvisa.ResourceManager(library)
        inst = rm.open_resource(resource, timeout=3000)
        assert inst.interface_type == pyvisa.constants.InterfaceType.tcpip
        assert inst.resource_class == "INSTR", inst.resource_class
        idn = inst.query("*IDN?").strip()
        print("*IDN? ->", idn)
        assert idn.startswith("Vexholm,ZARN"), idn
        inst.write("*IDN?")
        assert inst.read_stb() & 0x10
        inst.clear()
        assert inst.query("*OPC?").strip() == "1"
        inst.close()
        rm.close()
        print("1 passed, 0 failed")
        return 0
    finally:
        server.terminate()
        server.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
