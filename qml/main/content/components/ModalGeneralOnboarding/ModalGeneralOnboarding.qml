import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The first-start modal before the login page: three illustrated pages (the language picker on
// the first, the survey of six answers on the third), then "Login", which stores the answers and
// marks the onboarding done, or "Create account", which stores them and opens the registration
// page. Closes itself by switching off the main window's loader `modalGeneralOnboarding`.
Rectangle {
    id: root

    readonly property real r: main.resizeAspectRatio
    readonly property string language: AppController.applicationLanguage
    property alias currentIndex: onboardingStackLayout.currentIndex
    // The later pages' pictures are read once the window has shown its first frame (the first
    // page), or as soon as a later page is asked for.
    property bool laterPagesWanted: onboardingStackLayout.currentIndex > 0

    function saveSurveyData() {
        AppController.generalOnboardingSurvey = JSON.stringify({
            lowFPS: lowFPSButton.checked,
            optimizeServerRoutes: optimizeServerRoutesButton.checked,
            slowPerformance: slowPerformanceButton.checked,
            highPing: highPingButton.checked,
            lowestLatency: lowestLatencyButton.checked,
            unstableConnection: unstableConnectionButton.checked
        });
    }

    function registrationUrl() {
        return main.webSiteUrl + "/register?utm_source=Software_V5&utm_medium=Login"
                + "&utm_campaign=onboarding_register&utm_content=alwayson";
    }

    objectName: "modalGeneralOnboarding"
    color: "transparent"
    clip: true
    anchors.fill: parent

    component Headline: Text {
        color: "#EBECED"
        textFormat: Text.StyledText
    }

    component RoundedPage: RoundedPicture {
        radius: main.radiusWindow
    }

    // Told on this thread, though the scene graph's thread sends it.
    Connections {
        target: root.Window.window
        enabled: !root.laterPagesWanted

        function onFrameSwapped() {
            root.laterPagesWanted = true;
        }
    }

    StackLayout {
        id: onboardingStackLayout

        anchors.fill: parent
        clip: true
        currentIndex: 0
        // Which of its pages the user sees, for a reader of the log (and the runs that wait for
        // one), as the page area says its pages.
        onCurrentIndexChanged: console.info("[Onboarding] Shown: page " + (currentIndex + 1))

        RoundedPage {
            id: firstPageRoot

            objectName: "onboardingFirstPage"
            // What a first start shows first: the program decodes it while this page is made.
            source: "image://startup/generalOnboarding/firstPage.png"

            Velquor_ComboBox {
                id: languageComboBox

                property bool initialized: false

                objectName: "onboardingLanguage"
                x: 100 * root.r
                y: 60 * root.r
                width: 213
                height: 48
                backgroundColor: "#0B0C0F"
                iconText: "\uf1ab"
                textWeight: Font.Medium
                model: LocationHelper.getLanguages()
                textRole: "description"
                valueRole: "acronym"
                selectedId: AppController.applicationLanguage
                Component.onCompleted: languageComboBox.initialized = true
                onSelectedIdChanged: {
                    if (!languageComboBox.initialized || languageComboBox.selectedId === AppController.applicationLanguage)
                        return;
                    AppController.applicationLanguage = languageComboBox.selectedId;
                    // Only a language that was installed is announced.
                    if (AppController.applicationLanguage === languageComboBox.selectedId)
                        Snackbar.show("onboarding-language-changed", Snackbar.success, qsTr("Language changed"), "");
                }
            }

            ColumnLayout {
                anchors.centerIn: parent
                spacing: 0

                Row {
                    spacing: 0
                    Layout.alignment: Qt.AlignCenter

                    Headline {
                        text: qsTr("YOUR ")
                        // Its edge spaces part the words, and styled text would drop them.
                        textFormat: Text.PlainText
                        font.family: "Organetto Light Ext"
                        font.weight: 200
                        font.pixelSize: 34 * root.r
                    }

                    Headline {
                        objectName: "onboardingGameplay"
                        text: qsTr("GAMEPLAY")
                        textFormat: Text.PlainText
                        visible: ["ru_RU", "zh_CN", "zh_TW"].indexOf(root.language) < 0
                        font.family: "Organetto Bold Ext"
                        font.weight: 200
                        font.pixelSize: 34 * root.r
                    }

                    Headline {
                        objectName: "onboardingExperience"
                        text: qsTr(" EXPERIENCE")
                        // Its edge spaces part the words, and styled text would drop them.
                        textFormat: Text.PlainText
                        visible: ["ru_RU", "zh_CN", "zh_TW"].indexOf(root.language) < 0
                        font.family: "Organetto Light Ext"
                        font.weight: 200
                        font.pixelSize: 34 * root.r
                    }
                }

                Headline {
                    objectName: "onboardingOptimized"
                    text: qsTr("OPTIMIZED")
                    font.family: "Organetto-RegularExt"
                    font.weight: 400
                    font.pixelSize: (root.language === "ru_RU" ? 70 : 120) * root.r
                    Layout.alignment: Qt.AlignCenter
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56 * root.r
                }

                Headline {
                    text: qsTr("Our <b>AI-optimized technology</b> ensures a stable connection.")
                    font.family: "Ubuntu"
                    font.weight: 400
                    font.pixelSize: 24 * root.r
                    Layout.alignment: Qt.AlignCenter
                }
            }

            Image {
                objectName: "onboardingLogo"
                source: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
                width: 158 * root.r
                height: 36 * root.r
                anchors.left: parent.left
                anchors.leftMargin: 91 * root.r
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 83 * root.r
            }
        }

        RoundedPage {
            id: secondPageRoot

            objectName: "onboardingSecondPage"
            clip: true
            // Decoded off the GUI thread: the page shows only after the first one.
            asynchronous: true
            source: root.laterPagesWanted ? "qrc:/qt/qml/velquor/content/assets/images/generalOnboarding/secondPage.png" : ""

            ColumnLayout {
                x: 91 * root.r
                y: 165.75 * root.r
                spacing: 0

                Headline {
                    text: qsTr("IT'S TIME TO TAKE YOUR\nCONNECTION TO THE")
                    font.family: "Organetto Light Ext"
                    font.weight: 200
                    font.pixelSize: 36 * root.r
                }

                Headline {
                    objectName: "onboardingNextLevel"
                    text: qsTr("NEXT LEVEL!")
                    visible: root.language !== "zh_CN" && root.language !== "zh_TW"
                    font.family: "Organetto Bold Ext"
                    font.weight: 200
                    font.pixelSize: 36 * root.r
                }

                Item {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56 * root.r
                }

                Headline {
                    objectName: "gamesCountHeadline"
                    // The program's one games count: a number, never outside text.
                    text: qsTr("There are <b>more than %1 titles</b> for you <br>to play online with <b>quality</b> and<br>connection <b>speed</b>.")
                          .arg(AppController.supportedGamesCount)
                    font.family: "Ubuntu"
                    font.weight: 400
                    font.pixelSize: 24 * root.r
                }
            }
        }

        RoundedPage {
            id: thirdPageRoot

            objectName: "onboardingThirdPage"
            clip: true
            // Decoded off the GUI thread: the page shows only after the first one.
            asynchronous: true
            source: root.laterPagesWanted ? "qrc:/qt/qml/velquor/content/assets/images/generalOnboarding/thirdPage.png" : ""

            Headline {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.topMargin: 165.75 * root.r
                horizontalAlignment: Text.AlignHCenter
                objectName: "surveyHeadline"
                // The bold words in the display face's bold cut, as on the first two pages.
                textFormat: Text.RichText
                text: qsTr("WHY DID YOU PICK US TO LEVEL UP<br> YOUR GAMING <b>EXPERIENCE?</b>")
                      .replace(/<b>/g, "<b><span style=\"font-family: 'Organetto Bold Ext'\">")
                      .replace(/<\/b>/g, "</span></b>")
                font.family: "Organetto Light Ext"
                font.weight: 400
                font.pixelSize: 36 * root.r
            }

            GridLayout {
                objectName: "onboardingSurveyGrid"
                columns: 3
                columnSpacing: 32 * root.r
                rowSpacing: 32 * root.r
                width: 1024 * root.r
                height: 176 * root.r
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 314.5 * root.r

                ButtonPickupSelection {
                    id: lowFPSButton

                    objectName: "lowFPSButton"
                    buttonText: qsTr("Low FPS, laggy gameplay")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                ButtonPickupSelection {
                    id: optimizeServerRoutesButton

                    objectName: "optimizeServerRoutesButton"
                    buttonText: qsTr("Can't optimize server routes")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                ButtonPickupSelection {
                    id: slowPerformanceButton

                    objectName: "slowPerformanceButton"
                    buttonText: qsTr("System slowing down performance")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                ButtonPickupSelection {
                    id: highPingButton

                    objectName: "highPingButton"
                    buttonText: qsTr("High ping, slow response")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                ButtonPickupSelection {
                    id: lowestLatencyButton

                    objectName: "lowestLatencyButton"
                    buttonText: qsTr("Hard to pick lowest latency server")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }

                ButtonPickupSelection {
                    id: unstableConnectionButton

                    objectName: "unstableConnectionButton"
                    buttonText: qsTr("Unstable connection or fluctuations")
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }
    }

    RowLayout {
        objectName: "onboardingDots"
        spacing: 14
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.r

        Repeater {
            model: 3

            delegate: Button {
                required property int index

                objectName: "onboardingDot" + index
                Layout.preferredWidth: 62 * root.r
                Layout.preferredHeight: 4 * root.r
                onClicked: onboardingStackLayout.currentIndex = index

                background: Rectangle {
                    radius: 1
                    color: onboardingStackLayout.currentIndex === index ? "#F52929" : "#EBECED"
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    RowLayout {
        objectName: "onboardingActions"
        layoutDirection: Qt.RightToLeft
        height: 66 * root.r
        spacing: 24 * root.r
        anchors.right: parent.right
        anchors.rightMargin: 91 * root.r
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 83 * root.r

        Button {
            id: nextPageButton

            objectName: "onboardingNext"
            Layout.fillHeight: true
            Layout.preferredWidth: nextPageButtonText.width + nextPageButtonIcon.width + 42 * root.r + 20 * root.r
            onClicked: {
                if (onboardingStackLayout.currentIndex < 2) {
                    onboardingStackLayout.currentIndex += 1;
                    return;
                }
                root.saveSurveyData();
                AppController.generalOnboardingState = AppController.OnboardingState.SurveyDone;
                modalGeneralOnboarding.active = false;
            }

            background: Rectangle {
                radius: 4
                color: "#F52929"
                border.color: "#313741"
            }

            contentItem: Item {
                Row {
                    id: nextPageButtonRowLayout

                    spacing: 20 * root.r
                    anchors.fill: parent
                    anchors.leftMargin: 21 * root.r

                    Text {
                        id: nextPageButtonText

                        anchors.verticalCenter: parent.verticalCenter
                        text: onboardingStackLayout.currentIndex < 2 ? qsTr("Next") : qsTr("Login")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 24 * root.r
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    Text {
                        id: nextPageButtonIcon

                        anchors.verticalCenter: parent.verticalCenter
                        text: onboardingStackLayout.currentIndex < 2 ? (LayoutMirroring.enabled ? "\uf060" : "\uf061") : "\uf090"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.weight: 700
                        font.pixelSize: 24 * root.r
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Button {
            id: createAccountButton

            objectName: "onboardingCreateAccount"
            visible: onboardingStackLayout.currentIndex === 2
            background: null
            Layout.fillHeight: true
            Layout.preferredWidth: createAccountButtonText.width + createAccountButtonIcon.width + 42 * root.r + 20 * root.r
            onClicked: {
                root.saveSurveyData();
                AppController.generalOnboardingCreateAccountClicked = true;
                AppController.openUrl(root.registrationUrl());
                modalGeneralOnboarding.active = false;
            }

            contentItem: Item {
                Row {
                    id: createAccountButtonRowLayout

                    spacing: 20 * root.r
                    anchors.centerIn: parent

                    Text {
                        id: createAccountButtonText

                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Create account")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 24 * root.r
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    Text {
                        id: createAccountButtonIcon

                        anchors.verticalCenter: parent.verticalCenter
                        text: "\uf08e"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.weight: 700
                        font.pixelSize: 24 * root.r
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    MouseArea {
        objectName: "onboardingDragStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70 * root.r
        onClicked: forceActiveFocus()

        DragHandler {
            id: dragMainWindow

            onActiveChanged: {
                if (dragMainWindow.active)
                    main.startSystemMove();
            }
        }
    }

    WindowButtons {
        id: actionButtons

        anchors.top: parent.top
        anchors.topMargin: 26 * root.r
        anchors.right: parent.right
        anchors.rightMargin: 15
    }
}
