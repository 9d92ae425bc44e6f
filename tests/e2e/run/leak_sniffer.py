#!/usr/bin/env python3
"""Writes one line per packet that reaches a device (protocol, destination, port, and the name
asked for of a DNS query), for the offline test's report of what would have left the machine.
Runs until killed.
  leak_sniffer.py DEVICE OUTPUT"""
import socket
import struct
import sys

device, output = sys.argv[1], sys.argv[2]
sock = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.htons(0x0003))
sock.bind((device, 0))


def asked_name(message):
    """The first question's name of a DNS query, "?" when it does not read."""
    labels, at = [], 12
    try:
        while message[at]:
            length = message[at]
            labels.append(message[at + 1:at + 1 + length].decode("ascii", "replace"))
            at += 1 + length
    except IndexError:
        return "?"
    return ".".join(labels) or "."


with open(output, "a", buffering=1) as out:
    while True:
        frame = sock.recv(65535)
        kind = struct.unpack("!H", frame[12:14])[0]
        payload = frame[14:]
        if kind == 0x0800 and len(payload) >= 24:
            proto = payload[9]
            dst = socket.inet_ntop(socket.AF_INET, payload[16:20])
            header = (payload[0] & 0x0F) * 4
            port = struct.unpack("!H", payload[header + 2:header + 4])[0] if proto in (6, 17) else 0
            asked = asked_name(payload[header + 8:]) if proto == 17 and port == 53 else ""
        elif kind == 0x86DD and len(payload) >= 44:
            proto = payload[6]
            dst = socket.inet_ntop(socket.AF_INET6, payload[24:40])
            port = struct.unpack("!H", payload[42:44])[0] if proto in (6, 17) else 0
            asked = asked_name(payload[48:]) if proto == 17 and port == 53 else ""
        elif kind == 0x0806 and len(payload) >= 28:
            # A neighbour query: the address asked for is where a packet was about to go.
            proto, port = "arp", struct.unpack("!H", payload[6:8])[0]
            dst = socket.inet_ntop(socket.AF_INET, payload[24:28])
            asked = ""
        else:
            proto, dst, port, asked = kind, "-", 0, ""
        name = {6: "tcp", 17: "udp", 1: "icmp", 58: "icmp6"}.get(proto, str(proto))
        out.write(f"{name} {dst} {port} {asked}".rstrip() + "\n")
