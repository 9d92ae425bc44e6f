import QtQuick
import QtTest
import velquor

KitHarness {
    id: main

    TestCase {
        name: "Smoke"
        when: windowShown

        function test_create_data() {
            return [
                { tag: "AsyncChangeHandler", qml: "AsyncChangeHandler {}" },
                { tag: "ToggleSwitch", qml: "ToggleSwitch {}" },
                { tag: "VQToggleButtonBase", qml: "VQToggleButtonBase { labelText: 'a' }" },
                { tag: "VQToggleButtonRound", qml: "VQToggleButtonRound { labelText: 'a' }" },
                { tag: "VQToggleButtonStandard", qml: "VQToggleButtonStandard { labelText: 'a' }" },
                { tag: "VQToggleButtonSmall", qml: "VQToggleButtonSmall { labelText: 'a' }" },
                { tag: "VQToolButton", qml: "VQToolButton { iconButton: '\\uf013' }" },
                { tag: "WindowButtons", qml: "WindowButtons {}" },
                { tag: "VQPrimaryButton", qml: "VQPrimaryButton { text: 'Go' }" },
                { tag: "VQPowerRoundButton", qml: "VQPowerRoundButton {}" },
                { tag: "TurnOffButton", qml: "TurnOffButton {}" },
                { tag: "CheckBoxComponent", qml: "CheckBoxComponent {}" },
                { tag: "ChipComponent", qml: "ChipComponent {}" },
                { tag: "VQCSATRating", qml: "VQCSATRating { labels: ['a','b','c'] }" },
                { tag: "VQNPSRating", qml: "VQNPSRating {}" },
                { tag: "Velquor_ComboBox", qml: "Velquor_ComboBox { model: [{t:'a',v:'1'}]; textRole: 't'; valueRole: 'v' }" },
                { tag: "VQComboBoxWide", qml: "VQComboBoxWide { model: ['a','b'] }" },
                { tag: "ComboBoxComponent", qml: "ComboBoxComponent { model: ['a','b'] }" },
                { tag: "ComboBoxDDI", qml: "ComboBoxDDI {}" },
                { tag: "VelquorTextField", qml: "VelquorTextField { labelText: 'Host' }" },
                { tag: "VQTextArea", qml: "VQTextArea { labelText: 'Comment' }" },
                { tag: "VQSearchTextField", qml: "VQSearchTextField {}" },
                { tag: "VelquorToolTip", qml: "VelquorToolTip { title: 't' }" },
                { tag: "VQHelpTooltip", qml: "VQHelpTooltip {}" },
                { tag: "VQSpinner", qml: "VQSpinner {}" },
                { tag: "VQHealthStatus", qml: "VQHealthStatus {}" },
                { tag: "StatusTag", qml: "StatusTag { status: 'optimized' }" },
                { tag: "GlowDotComponent", qml: "GlowDotComponent {}" },
                { tag: "VQBadgeIcon", qml: "VQBadgeIcon {}" },
                { tag: "InlineMessage", qml: "InlineMessage { text: 'x' }" },
                { tag: "LoadComponent", qml: "LoadComponent {}" },
                { tag: "VQLoadingState", qml: "VQLoadingState { titleText: 't' }" },
                { tag: "EmptyStateComponent", qml: "EmptyStateComponent { noResultText: 'a'; textNotFound: 'b' }" },
                { tag: "OfflineAnimation", qml: "OfflineAnimation {}" },
                { tag: "VQRamCleanerListener", qml: "VQRamCleanerListener {}" },
                { tag: "ModalComponent", qml: "ModalComponent {}" },
                { tag: "ModalComponentSetRoutesConfirmation", qml: "ModalComponentSetRoutesConfirmation {}" },
                { tag: "ModalOverlay", qml: "ModalOverlay {}" },
                { tag: "ModalRegionRemovedComponent", qml: "ModalRegionRemovedComponent {}" },
                { tag: "ModalSupportCenter", qml: "ModalSupportCenter {}" },
                { tag: "BlurComponent", qml: "BlurComponent {}" },
                { tag: "GaugeChart", qml: "GaugeChart {}" },
                { tag: "CustomLegend", qml: "CustomLegend {}" },
                { tag: "RttChart", qml: "RttChart {}" }
            ];
        }

        function test_create(data) {
            const object = Qt.createQmlObject("import QtQuick; import velquor; " + data.qml, main, data.tag);
            verify(object, data.tag);
            object.destroy();
        }
    }
}
