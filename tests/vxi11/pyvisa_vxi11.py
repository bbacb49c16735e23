#!/usr/bin/python3
"""pyvisa over VXI-11 to zarnemu, with one of two VISA implementations behind it.

  pyvisa_vxi11.py @py <zarnemu>            Debian's pyvisa-py, an independent VXI-11 client,
                                           and lxi-tools' "lxi scpi" as a second one
  pyvisa_vxi11.py <libondri_visa.so> <zarnemu>   this project's VISA library (also run with
                                           ONDRI_VISA_VXI11_READ_AHEAD=1)

pyvisa-py asks the portmapper on port 111 only, so its run goes into a private network
namespace (unshare -n, loopback up) where zarnemu may bind 111 without touching the host's
portmapper; our library is pointed at zarnemu's portmapper on a free port instead. Exits 77
(skipped, with the reason printed) when pyvisa or pyvisa-py is missing or a network
namespace cannot be made.
"""
import fcntl
import os
import shutil
import socket
import struct
import subprocess
import sys

INSIDE = "ONDRI_VXI11_NETNS"


def skip(reason):
    print("skipped: " + reason)
    sys.exit(77)


def loopback_up():
    siocgifflags, siocsifflags, iff_up = 0x8913, 0x8914, 0x1
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        request = struct.pack("16sH", b"lo", 0)
        flags = struct.unpack("16sH", fcntl.ioctl(s, siocgifflags, request)[:18])[1]
        fcntl.ioctl(s, siocsifflags, struct.pack("16sH", b"lo", flags | iff_up))


def enter_namespace():
    probe = subprocess.run(["unshare", "-n", "true"], capture_output=True, text=True)
    if probe.returncode != 0:
        skip("unshare -n refused: " + (probe.stderr.strip() or "exit %d" % probe.returncode))
    env = dict(os.environ, **{INSIDE: "1"})
    done = subprocess.run(["unshare", "-n", sys.executable, __file__] + sys.argv[1:], env=env)
    sys.exit(done.returncode)


def second_client():
    if not shutil.which("lxi"):
        print("lxi-tools is not installed: its part skipped")
        return
    done = subprocess.run(["lxi", "scpi", "-a", "127.0.0.1", "-t", "5", "*IDN?"],
                          capture_output=True, text=True, timeout=30)
    print("lxi scpi *IDN? ->", done.stdout.strip())
    assert done.returncode == 0 and done.stdout.startswith("Vexholm,ZARN"), done


def run(backend, zarnemu):
    import pyvisa

    own_port = [] if backend == "@py" else ["--vxi11-portmapper-port", "0",
                                            "--vxi11-rpcbind-port", "0"]
    server = subprocess.Popen([zarnemu, "--port", "0", "--vxi11"] + own_port,
                              stdout=subprocess.PIPE, text=True)
    try:
        server.stdout.readline()
        resource = server.stdout.readline().strip()
        portmapper = server.stdout.readline().split()[1]
        print("resource:", resource, "- portmapper", portmapper)
        if backend == "@py":
            assert portmapper == "111", portmapper
        else:
            os.environ["ONDRI_VISA_PORTMAPPER_PORT"] = portmapper
        rm = pyvisa.ResourceManager(backend)
        inst = rm.open_resource(resource, timeout=5000)
        assert inst.resource_class == "INSTR", inst.resource_class
        idn = inst.query("*IDN?").strip()
        print("*IDN? ->", idn)
        assert idn.startswith("Vexholm,ZARN"), idn

        inst.write("NO:SUCH:COMMAND")
        stb = inst.read_stb()
        print("read_stb ->", stb)
        assert stb & 0x04, stb
        error = inst.query("SYST:ERR?").strip()
        assert error == '-113,"Undefined header;NO:SUCH:COMMAND"', error

        inst.write("*IDN?")
        # With read-ahead (ONDRI_VISA_VXI11_READ_AHEAD=1) the reply may already be fetched.
        assert inst.read_stb() & 0x10 or os.environ.get("ONDRI_VISA_VXI11_READ_AHEAD") == "1"
        inst.clear()
        assert not inst.read_stb() & 0x10
        assert inst.query("*OPC?").strip() == "1"

        # A write longer than the link's maxRecvSize (262144 bytes) goes in several calls.
        payload = bytes(range(256)) * 1200
        inst.write_binary_values("MMEM:DATA 'long.bin',", payload, datatype="B")
        back = inst.query_binary_values("MMEM:DATA? 'long.bin'", datatype="B", container=bytes)
        print("block of %d bytes written and read back, equal: %s" % (len(back), back == payload))
        assert back == payload
        assert inst.query("SYST:ERR?").strip() == '0,"No error"'
        inst.close()
        rm.close()
        if backend == "@py":
            second_client()
        print("1 passed, 0 failed")
        return 0
    finally:
        server.terminate()
        server.wait(timeout=10)


def main():
    backend, zarnemu = sys.argv[1], sys.argv[2]
    try:
        import pyvisa  # noqa: F401
        if backend == "@py":
            import pyvisa_py  # noqa: F401
    except ImportError:
        skip("pyvisa or pyvisa-py is not installed")
    if backend != "@py":
        return run(backend, zarnemu)
    if os.environ.get(INSIDE) != "1":
        enter_namespace()
    loopback_up()
    return run(backend, zarnemu)


if __name__ == "__main__":
    sys.exit(main())
