pragma Singleton
import QtQuick

// What the cards asked of the program's controllers, in order: `calls` as "name:argument"
// texts, `events` as the usage events with their properties.
QtObject {
    property var calls: []
    property var events: []

    function call(name, argument) {
        calls = calls.concat([name + ":" + (argument === undefined ? "" : argument)]);
    }

    function event(kind, event, appId, properties) {
        events = events.concat([{ kind: kind, event: event, appId: appId, properties: properties || {} }]);
        call(kind, event);
    }

    function reset() {
        calls = [];
        events = [];
    }
}
