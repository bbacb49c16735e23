#!/usr/bin/python3
"""zarnemu against Debian's rpcbind: the VXI-11 core port is registered while zarnemu runs
and withdrawn when SIGTERM ends it, and pyvisa-py (which asks port 111 only) reaches zarnemu
through rpcbind's mapping.

  rpcbind_peer.py <zarnemu>

Runs in a private network and mount namespace (unshare -n -m, loopback up, a private /run),
so the host's port 111 and files are never touched. The rpcbind program is
$ONDRI_TEST_RPCBIND or /usr/sbin/rpcbind or /sbin/rpcbind. Exits 77 (skipped, with the
reason printed) when rpcbind is missing or the namespaces cannot be made.
"""
import os
import pwd
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time

INSIDE = "ONDRI_RPCBIND_NETNS"
CORE, CORE_VERSION, TCP = 0x0607AF, 1, 6


def skip(reason):
    print("skipped: " + reason)
    sys.exit(77)


def rpcbind_program():
    for candidate in (os.environ.get("ONDRI_TEST_RPCBIND"), "/usr/sbin/rpcbind", "/sbin/rpcbind"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    return None


def getport(timeout=2.0):
    """GETPORT of DEVICE_CORE v1 TCP from the portmapper on 127.0.0.1:111."""
    xid = 0x5A5A0001
    call = struct.pack(">10I", xid, 0, 2, 100000, 2, 3, 0, 0, 0, 0)
    call += struct.pack(">4I", CORE, CORE_VERSION, TCP, 0)
    with socket.create_connection(("127.0.0.1", 111), timeout=timeout) as s:
        s.sendall(struct.pack(">I", 0x80000000 | len(call)) + call)
        data = b""
        while len(data) < 4 or len(data) < 4 + (struct.unpack(">I", data[:4])[0] & 0x7FFFFFFF):
            chunk = s.recv(4096)
            if not chunk:
                raise RuntimeError("portmapper closed")
            data += chunk
    words = struct.unpack(">%dI" % ((len(data) - 4) // 4), data[4:])
    assert words[0] == xid and words[1] == 1 and words[2] == 0, words
    return words[-1]


def wait_for(predicate, seconds):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            if predicate():
                return True
        except OSError:
            pass
        time.sleep(0.05)
    return False


def enter_namespaces():
    probe = subprocess.run(["unshare", "-n", "-m", "true"], capture_output=True, text=True)
    if probe.returncode != 0:
        skip("unshare -n -m refused: " + (probe.stderr.strip() or "exit %d" % probe.returncode))
    env = dict(os.environ, **{INSIDE: "1"})
    done = subprocess.run(["unshare", "-n", "-m", "--propagation", "private", sys.executable,
                           __file__] + sys.argv[1:], env=env)
    sys.exit(done.returncode)


def private_system():
    """Loopback up, a private /run for rpcbind's files, and its user where none exists."""
    subprocess.run(["ip", "link", "set", "lo", "up"], check=True)
    subprocess.run(["mount", "-t", "tmpfs", "none", "/run"], check=True)
    try:
        pwd.getpwnam("_rpc")
    except KeyError:
        passwd = tempfile.NamedTemporaryFile("w", delete=False, dir="/run")
        with open("/etc/passwd") as original:
            passwd.write(original.read())
        passwd.write("_rpc:x:0:0::/run/rpcbind:/usr/sbin/nologin\n")
        passwd.close()
        subprocess.run(["mount", "--bind", passwd.name, "/etc/passwd"], check=True)


def pyvisa_py_query():
    try:
        import pyvisa
        rm = pyvisa.ResourceManager("@py")
    except Exception as error:  # pyvisa or pyvisa-py missing: that part is skipped
        print("pyvisa-py not usable (%s): its part skipped" % error)
        return
    inst = rm.open_resource("TCPIP::127.0.0.1::INSTR", open_timeout=3000)
    inst.timeout = 3000
    answer = inst.query("*IDN?")
    print("pyvisa-py through rpcbind: *IDN? ->", answer.strip())
    assert answer.startswith("Vexholm,ZARN"), answer
    inst.close()
    rm.close()


def run(zarnemu, rpcbind):
    private_system()
    portmapper = subprocess.Popen([rpcbind, "-f", "-i", "-w"])
    try:
        if not wait_for(lambda: getport() == 0, 5):
            raise RuntimeError("rpcbind did not answer on 127.0.0.1:111")
        server = subprocess.Popen([zarnemu, "--port", "0", "--vxi11"], stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
        try:
            for _ in range(3):
                print("zarnemu:", server.stdout.readline().strip())
            registered = []
            assert wait_for(lambda: registered.append(getport()) or registered[-1] != 0, 5), \
                "the core port was not registered"
            print("rpcbind maps DEVICE_CORE to port", registered[-1])
            pyvisa_py_query()
        finally:
            server.send_signal(signal.SIGTERM)
            _, errors = server.communicate(timeout=10)
        print(errors.strip())
        expected = "VXI-11 core port %d registered with the portmapper on 127.0.0.1:111"
        assert expected % registered[-1] in errors, errors
        assert getport() == 0, "the mapping outlived zarnemu"
        print("mapping withdrawn at SIGTERM")
    finally:
        portmapper.terminate()
        portmapper.wait(timeout=10)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    rpcbind = rpcbind_program()
    if not rpcbind:
        skip("no rpcbind program (Debian package rpcbind, or $ONDRI_TEST_RPCBIND)")
    if os.environ.get(INSIDE) != "1":
        enter_namespaces()
    run(sys.argv[1], rpcbind)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
