import QtQuick
import QtQuick.Controls.Basic
import velquor
import KitTest
import "../../Widgets"

// Test-only page: the buttons, toggles, ratings and combo boxes of the kit in their states.
Rectangle {
    id: page

    property var controller

    width: 1500
    height: column.implicitHeight + 32
    color: "#0B0C0F"

    Column {
        id: column

        x: 16
        y: 16
        width: page.width - 32
        spacing: 18

        GalleryRow {
            title: "ToggleSwitch"
            GalleryCell { caption: "off"; ToggleSwitch { isChecked: false } }
            GalleryCell { caption: "on"; ToggleSwitch { isChecked: true } }
            GalleryCell { caption: "with label"; ToggleSwitch { isChecked: true; message: "Start with the system" } }
            GalleryCell { caption: "disabled off"; ToggleSwitch { isChecked: false; enabled: false } }
            GalleryCell { caption: "disabled on"; ToggleSwitch { isChecked: true; enabled: false } }
            GalleryCell { caption: "pressed"; action: "press"; ToggleSwitch { isChecked: false } }
            GalleryCell { caption: "slow write (loading)"; ToggleSwitch { objectName: "loadingSwitch"; controller: page.controller; propertyAsyncHandler: "flag"; message: "Game mode" } }
        }

        GalleryRow {
            title: "VQToggleButtonBase / Round / Standard / Small"
            GalleryCell { caption: "base"; VQToggleButtonBase { labelText: "Servers" } }
            GalleryCell { caption: "base checked"; VQToggleButtonBase { labelText: "Servers"; checked: true } }
            GalleryCell { caption: "base hovered"; action: "hover"; VQToggleButtonBase { labelText: "Servers" } }
            GalleryCell { caption: "round"; VQToggleButtonRound { labelText: "Europe" } }
            GalleryCell { caption: "round checked"; VQToggleButtonRound { labelText: "Europe"; checked: true } }
            GalleryCell { caption: "standard"; VQToggleButtonStandard { labelText: "TCP" } }
            GalleryCell { caption: "standard checked"; VQToggleButtonStandard { labelText: "TCP"; checked: true } }
            GalleryCell { caption: "small"; VQToggleButtonSmall { labelText: "Ping"; dotColor: "#22EBA3" } }
            GalleryCell { caption: "small unchecked"; VQToggleButtonSmall { labelText: "Ping"; dotColor: "#EB8322"; checked: false } }
            GalleryCell { caption: "small no dot"; VQToggleButtonSmall { labelText: "Ping"; isDotVisible: false } }
        }

        GalleryRow {
            title: "VQToolButton / WindowButtons / VQPrimaryButton"
            GalleryCell { caption: "tool"; VQToolButton { iconButton: "\uf013" } }
            GalleryCell { caption: "tool hovered"; action: "hover"; VQToolButton { iconButton: "\uf021" } }
            GalleryCell { caption: "tool disabled"; VQToolButton { iconButton: "\uf013"; enabled: false } }
            GalleryCell { caption: "window buttons"; WindowButtons {} }
            GalleryCell { caption: "primary"; VQPrimaryButton { text: "Submit" } }
            GalleryCell { caption: "primary hovered"; action: "hover"; VQPrimaryButton { text: "Submit" } }
            GalleryCell { caption: "primary pressed"; action: "press"; VQPrimaryButton { text: "Submit" } }
            GalleryCell { caption: "primary glyph"; VQPrimaryButton { text: "Open"; iconSource: "\uf08e" } }
            GalleryCell { caption: "primary disabled"; VQPrimaryButton { text: "Submit"; enabled: false } }
            GalleryCell { caption: "primary loading"; VQPrimaryButton { text: "Submit"; loading: true } }
        }

        GalleryRow {
            title: "VQPowerRoundButton / TurnOffButton / CheckBoxComponent / ChipComponent"
            GalleryCell { caption: "power"; VQPowerRoundButton {} }
            GalleryCell { caption: "power hovered"; action: "hover"; VQPowerRoundButton {} }
            GalleryCell { caption: "power disabled"; VQPowerRoundButton { enabled: false } }
            GalleryCell { caption: "power loading"; VQPowerRoundButton { loading: true } }
            GalleryCell { caption: "turn off"; TurnOffButton {} }
            GalleryCell { caption: "turn off hovered"; action: "hover"; TurnOffButton {} }
            GalleryCell { caption: "check box"; CheckBoxComponent {} }
            GalleryCell { caption: "checked"; CheckBoxComponent { checked: true } }
            GalleryCell { caption: "section"; CheckBoxComponent { checked: true; sectionType: true } }
            GalleryCell { caption: "24 x 16"; CheckBoxComponent { checked: true; rectWidth: 24; rectHeight: 16 } }
            GalleryCell { caption: "chip"; ChipComponent { text: "Europe" } }
            GalleryCell { caption: "chip hovered"; action: "hover"; ChipComponent { text: "Europe" } }
            GalleryCell { caption: "chip selected"; ChipComponent { text: "Europe"; isSelected: true } }
        }

        GalleryRow {
            title: "VQCSATRating / VQNPSRating"
            GalleryCell { caption: "satisfaction, 4 selected"; VQCSATRating { width: 420; labels: ["Bad", "Poor", "Ok", "Good", "Great"]; selectedScore: 4 } }
            GalleryCell { caption: "3-point"; VQCSATRating { width: 260; labels: ["No", "Maybe", "Yes"] } }
            GalleryCell { caption: "recommendation, 9 selected"; VQNPSRating { width: 520; selectedScore: 9 } }
        }

        GalleryRow {
            title: "Velquor_ComboBox / VQComboBoxWide / ComboBoxComponent / ComboBoxDDI"
            GalleryCell { caption: "general with icon"; Velquor_ComboBox { width: 220; height: 44; iconText: "\uf1ab"; model: [{ t: "English", v: "en" }]; textRole: "t"; valueRole: "v"; selectedId: "en" } }
            GalleryCell { caption: "general hovered"; action: "hover"; Velquor_ComboBox { width: 220; height: 44; model: [{ t: "Português", v: "pt" }]; textRole: "t"; valueRole: "v"; selectedId: "pt" } }
            GalleryCell { caption: "general elided"; Velquor_ComboBox { width: 140; height: 44; model: [{ t: "A rather long entry", v: "x" }]; textRole: "t"; valueRole: "v"; selectedId: "x" } }
            GalleryCell { caption: "wide, caption above"; Item { width: 260; height: 70; VQComboBoxWide { y: 26; width: 260; topText: "Interface"; model: ["Ethernet"] } } }
            GalleryCell { caption: "wide, caption inside"; VQComboBoxWide { width: 260; height: 48; topText: "Start"; topTextMargin: -16; model: ["12:00"] } }
            GalleryCell { caption: "wide disabled, glyph"; VQComboBoxWide { width: 260; showIcon: true; iconCode: "\uf1eb"; enabled: false; model: ["Wi-Fi"] } }
            GalleryCell { caption: "scaled"; ComboBoxComponent { width: 160; checkedColor: "#191D24"; model: ["Priority 1", "Priority 2"] } }
            GalleryCell { caption: "dial code"; ComboBoxDDI { comboboxColor: "#191D24"; currentIndex: 3 } }
        }
    }
}
