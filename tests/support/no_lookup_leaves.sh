#!/usr/bin/env bash
# no_lookup_leaves.sh <command> [<command> ...]
# Runs each command (one shell word list each) in a network and mount namespace of its own whose
# resolver is a listener on the loopback that writes down every name it is asked for, and fails
# when any command asked the resolver anything: a test or a fuzz target's seed run reaches no host
# outside the machine, not even through a name lookup. Needs root (unshare, a bind mount of
# /etc/resolv.conf); exits 77 (skipped) without it.
set -u
if [ "$(id -u)" != 0 ] || ! command -v unshare >/dev/null || ! command -v python3 >/dev/null; then
  echo "skipped: needs root, unshare and python3"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'nameserver 127.0.0.1\noptions timeout:1 attempts:1\n' >"$work/resolv.conf"
cat >"$work/listener.py" <<'PY'
import socket, sys
names = open(sys.argv[1], "a", buffering=1)
sock = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
sock.bind(("127.0.0.1", 53))
open(sys.argv[2], "w").close()
while True:
    data, peer = sock.recvfrom(4096)
    labels, at = [], 12
    while at < len(data) and data[at] != 0:
        length = data[at]
        labels.append(data[at + 1:at + 1 + length].decode("ascii", "replace"))
        at += 1 + length
    names.write(".".join(labels) + "\n")
    # No such name: the asker goes on at once instead of waiting.
    if len(data) >= 12:
        sock.sendto(data[:2] + bytes([0x81, 0x83]) + data[4:6] + b"\0\0\0\0\0\0" + data[12:], peer)
PY
status=0
for command in "$@"; do
  : >"$work/names"
  rm -f "$work/ready"
  unshare --net --mount bash -c '
    set -u
    ip link set lo up
    mount --bind "$1/resolv.conf" /etc/resolv.conf
    python3 "$1/listener.py" "$1/names" "$1/ready" &
    listener=$!
    for _ in $(seq 100); do [ -f "$1/ready" ] && break; sleep 0.05; done
    eval "$2" >"$1/out" 2>&1
    code=$?
    kill $listener
    exit $code' bash "$work" "$command"
  code=$?
  if [ $code != 0 ]; then
    echo "FAILED ($code): $command"
    cat "$work/out"
    status=1
  fi
  if [ -s "$work/names" ]; then
    echo "looked up outside the machine by: $command"
    sort "$work/names" | uniq -c
    status=1
  fi
done
[ $status = 0 ] && echo "no name was looked up outside the machine"
exit $status
