import QtQuick
import velquor

// The help center until its own lands.
PlaceholderPage {
    title: qsTr("Help Center")
    headerImage: "Profile.png"
    Component.onCompleted: {
        if (OnBoardingController.firstOnboardingCarouselUsage)
            OnBoardingController.firstOnboardingCarouselUsage = false;
    }
}
