#!/usr/bin/python3
"""Services of a system bus that take every call and never answer.

  hung_bus_service.py ADDRESS RECORD NAME...
Owns each NAME on the bus at ADDRESS, writes "ready" to the file RECORD once it does, then one line
"<destination> <interface>.<member>" for every method call it is sent, and answers none of them.
"""
import sys

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
from gi.repository import GLib


def main():
    address, record_path, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(address)
    record = open(record_path, "a", buffering=1)
    held = []

    def take(connection, message):
        if isinstance(message, dbus.lowlevel.MethodCallMessage):
            # Kept, never answered: the caller waits for its own time limit.
            held.append(message)
            record.write(f"{message.get_destination()} {message.get_interface()}."
                         f"{message.get_member()}\n")
        return dbus.lowlevel.HANDLER_RESULT_HANDLED

    bus.add_message_filter(take)
    for name in names:
        bus.request_name(name, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    record.write("ready\n")
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
