pragma Singleton
import QtQuick

// Usage events as they would leave: {event, appId, properties}.
QtObject {
    id: fake

    property var events: []

    function reset() { fake.events = []; }
    function track(event, properties) { fake.events.push({ event: event, appId: -1, properties: properties || {} }); }
    function trackApp(event, appId, properties) { fake.events.push({ event: event, appId: appId, properties: properties || {} }); }
}
