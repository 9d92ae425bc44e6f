#!/usr/bin/python3
"""Services of a system bus that take every call and never answer.

  hung_bus_service.py ADDRESS RECORD [--late MEMBER SECONDS TEXT] NAME...
Owns each NAME on the bus at ADDRESS, writes "ready" to the file RECORD once it does, then one line
"<destination> <interface>.<member>" for every method call it is sent, and answers none of them;
with --late, a call of MEMBER is answered with the string TEXT, SECONDS after it came (a service
that takes its time: the caller's next call comes later, and is held).
"""
import sys

import dbus
import dbus.lowlevel
import dbus.mainloop.glib
from gi.repository import GLib


def main():
    address, record_path, names = sys.argv[1], sys.argv[2], sys.argv[3:]
    late = None
    if names[:1] == ["--late"]:
        late = (names[1], float(names[2]), names[3])
        names = names[4:]
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(address)
    record = open(record_path, "a", buffering=1)
    held = []

    def answer(connection, message, text):
        reply = dbus.lowlevel.MethodReturnMessage(message)
        reply.append(text, signature="s")
        connection.send_message(reply)
        return False

    def take(connection, message):
        if isinstance(message, dbus.lowlevel.MethodCallMessage):
            record.write(f"{message.get_destination()} {message.get_interface()}."
                         f"{message.get_member()}\n")
            if late and message.get_member() == late[0]:
                GLib.timeout_add(int(late[1] * 1000), answer, connection, message, late[2])
            else:
                # Kept, never answered: the caller waits for its own time limit.
                held.append(message)
        return dbus.lowlevel.HANDLER_RESULT_HANDLED

    bus.add_message_filter(take)
    for name in names:
        bus.request_name(name, dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
    record.write("ready\n")
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
