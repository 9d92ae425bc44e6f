#!/usr/bin/python3
"""A stand-in of velquor-helper that takes the program's connections and never answers.

Started as the run starts the helper (hold-helper: --uid UID --runtime-dir DIR --end-with-parent
PID), it listens where the helper does, says so as the helper does, and writes down in the file
named by VQ_HUNG_HELPER_LOG each connection it takes and each request it reads; it ends on TERM or
when its parent ends.
"""
import argparse
import ctypes
import os
import select
import signal
import socket
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--uid", type=int, required=True)
    parser.add_argument("--runtime-dir", required=True)
    parser.add_argument("--end-with-parent", type=int)
    args = parser.parse_args()
    # Ends with the holder, as the helper does.
    ctypes.CDLL(None).prctl(1, signal.SIGTERM)  # PR_SET_PDEATHSIG
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    record = open(os.environ.get("VQ_HUNG_HELPER_LOG", os.devnull), "a", buffering=1)
    folder = os.path.join(args.runtime_dir, "velquor")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    os.chown(folder, args.uid, -1)
    path = os.path.join(folder, "helper.socket")
    if os.path.exists(path):
        os.unlink(path)
    server = socket.socket(socket.AF_UNIX, socket.SOCK_SEQPACKET)
    server.bind(path)
    os.chown(path, args.uid, -1)
    os.chmod(path, 0o600)
    server.listen(16)
    print(f"velquor-helper: serving uid {args.uid} at {path}", file=sys.stderr, flush=True)
    connections = []
    try:
        while True:
            readable, _, _ = select.select([server] + connections, [], [])
            for ready in readable:
                if ready is server:
                    connection, _ = server.accept()
                    connections.append(connection)
                    record.write("connected\n")
                    continue
                data = ready.recv(65536)
                if not data:
                    connections.remove(ready)
                    ready.close()
                    record.write("closed\n")
                else:
                    record.write(f"request {len(data)} bytes\n")
    finally:
        if os.path.exists(path):
            os.unlink(path)


if __name__ == "__main__":
    main()
