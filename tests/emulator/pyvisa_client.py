#!/usr/bin/python3
"""Drives zarnemu with Debian's pyvisa and its pyvisa-py backend, an independent client.

Usage: pyvisa_client.py <path to zarnemu>. Exits 77 (skipped) when pyvisa is missing.
"""
import subprocess
import sys

try:
    import pyvisa
    import pyvisa_py  # noqa: F401  the "@py" backend
except ImportError:
    print("pyvisa or pyvisa-py is not installed: skipped")
    sys.exit(77)


def main():
    server = subprocess.Popen([sys.argv[1], "--port", "0"], stdout=subprocess.PIPE, text=True)
    try:
        resource = server.stdout.readline().strip()
        print("resource:", resource)
        rm = pyvisa.ResourceManager("@py")
        inst = rm.open_resource(resource, read_termination="\n", write_termination="\n", timeout=5000)
        idn = inst.query("*IDN?")
        print("*IDN? ->", idn)
        assert idn.startswith("Vexholm,ZARN"), idn

        inst.write("NO:SUCH:COMMAND")
        error = inst.query("SYST:ERR?")
        print("SYST:ERR? ->", error)
        assert error == '-113,"Undefined header;NO:SUCH:COMMAND"', error
        assert inst.query("SYST:ERR?") == '0,"No error"'

        payload = bytes(range(256)) * 64
        inst.write_binary_values("MMEM:DATA 'pyvisa.bin',", payload, datatype="B")
        back = inst.query_binary_values("MMEM:DATA? 'pyvisa.bin'", datatype="B", container=bytes)
        print("block read: %d bytes, equal: %s" % (len(back), back == payload))
        assert back == payload
        assert inst.query("SYST:ERR?") == '0,"No error"'
        inst.close()
        rm.close()
        print("1 passed, 0 failed")
        return 0
    finally:
        server.terminate()
        server.wait(timeout=10)


if __name__ == "__main__":
    sys.exit(main())
