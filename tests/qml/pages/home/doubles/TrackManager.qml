pragma Singleton
import QtQuick
import HomeTest

QtObject {
    function track(event, properties) {
        Recorder.event("track", event, undefined, properties);
    }

    function trackApp(event, appId, properties) {
        Recorder.event("trackApp", event, appId, properties);
    }

    function trackServerEvent(eventId, properties) {
        Recorder.event("trackServerEvent", eventId, undefined, properties);
    }
}
