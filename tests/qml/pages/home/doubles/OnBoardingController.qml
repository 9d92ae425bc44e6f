pragma Singleton
import QtQuick
import HomeTest

QtObject {
    property bool isOnboardingCompleted: false
    property bool isOnboardingInProgress: false
    property bool firstOnboardingCarouselUsage: true
    property int step: 0

    onFirstOnboardingCarouselUsageChanged: Recorder.call("firstOnboardingCarouselUsage", firstOnboardingCarouselUsage)

    function reset() {
        Recorder.call("onboardingReset");
    }

    function clear() {
        isOnboardingCompleted = false;
        isOnboardingInProgress = false;
        firstOnboardingCarouselUsage = true;
        step = 0;
    }
}
