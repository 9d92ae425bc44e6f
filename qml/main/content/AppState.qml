pragma Singleton
import QtQuick
import velquor

// Application-wide flags derived from the controllers for the main window.
QtObject {
    id: root

    // The guided tour was never finalized and the user has used no game yet.
    readonly property bool guidedTourEligible: !OnBoardingController.isGuidedTourFinalized
                                               && RecentAppsController.recentApps.length === 0
    // The general onboarding was not shown yet. The enumeration value is read unqualified: Qt
    // 6.4 leaves the qualified form undefined for a plain Q_ENUM.
    readonly property bool onboardingPending: AppController.generalOnboardingState === AppController.NotShown
}
