import QtQuick
import Velquor.DesignTokens

// Transparent button with a visible border, for actions that need less weight.
VQButtonBase {
    style: VQButtonBaseStyle {
        containerColorDefault: Theme.comp.button.outlinedContainerColor.adefault
        containerColorDisabled: Theme.comp.button.outlinedContainerColor.disabled
        containerColorHovered: Theme.comp.button.outlinedContainerColor.hovered
        containerColorPressed: Theme.comp.button.outlinedContainerColor.pressed
        cornerRadius: Theme.comp.button.baseDefaultContainerCornerRadius
        iconColorDefault: Theme.comp.button.outlinedIconColor.adefault
        iconColorDisabled: Theme.comp.button.outlinedIconColor.disabled
        iconColorHovered: Theme.comp.button.outlinedIconColor.hovered
        labelColorDefault: Theme.comp.button.outlinedLabelColor.adefault
        labelColorDisabled: Theme.comp.button.outlinedLabelColor.disabled
        labelColorHovered: Theme.comp.button.outlinedLabelColor.hovered
        labelColorPressed: Theme.comp.button.outlinedLabelColor.pressed
        strokeColor: Theme.comp.button.outlinedStrokeColor
        strokeWeight: Theme.comp.button.outlinedStrokeWeight
    }
}
