#!/usr/bin/env python3
"""Runs a command at a terminal of its own, as a user's shell runs it at theirs, and copies what
the command writes there to the standard output.

    at_terminal.py SESSION_FILE COMMAND [ARGUMENT...]

The command leads a session of its own on a pseudo-terminal (its controlling terminal, and its
standard input and output), whose number goes into SESSION_FILE. SIGUSR1 to this script types
Ctrl+C at that terminal: the terminal sends SIGINT to its foreground process group, whichever
that is. The script ends with the command's exit status, or 128 and the signal's number when a
signal ended it.
"""
import os
import pty
import select
import signal
import sys


def main():
    session_file, command = sys.argv[1], sys.argv[2:]
    interrupts = []
    signal.signal(signal.SIGUSR1, lambda *_: interrupts.append(True))
    pid, terminal = pty.fork()
    if pid == 0:
        # As a terminal starts a user's shell: whatever this script's starter ignored (a test's
        # background job ignores SIGINT and SIGQUIT), the command gets the default actions.
        for number in (signal.SIGINT, signal.SIGQUIT, signal.SIGUSR1):
            signal.signal(number, signal.SIG_DFL)
        os.execvp(command[0], command)
    with open(session_file, "w") as out:
        out.write(f"{pid}\n")
    status = None
    while status is None:
        while interrupts:
            interrupts.pop()
            os.write(terminal, b"\x03")
        try:
            ready, _, _ = select.select([terminal], [], [], 0.1)
        except InterruptedError:
            continue
        if ready:
            try:
                data = os.read(terminal, 4096)
            except OSError:
                data = b""
            if data:
                sys.stdout.buffer.write(data)
                sys.stdout.flush()
        ended, wait_status = os.waitpid(pid, os.WNOHANG)
        if ended == pid:
            status = os.waitstatus_to_exitcode(wait_status)
    return status if status >= 0 else 128 - status


if __name__ == "__main__":
    sys.exit(main())
