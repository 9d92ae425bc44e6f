import QtQuick
import Velquor.DesignTokens

// Filled button for the single most important action of a screen.
VQButtonBase {
    style: VQButtonBaseStyle {
        containerColorDefault: Theme.comp.button.filledPrimaryContainerColor.adefault
        containerColorDisabled: Theme.comp.button.filledPrimaryContainerColor.disabled
        containerColorHovered: Theme.comp.button.filledPrimaryContainerColor.hovered
        containerColorPressed: Theme.comp.button.filledPrimaryContainerColor.pressed
        cornerRadius: Theme.comp.button.baseDefaultContainerCornerRadius
        iconColorDefault: Theme.comp.button.filledPrimaryIconColor.adefault
        iconColorDisabled: Theme.comp.button.filledPrimaryIconColor.disabled
        iconColorHovered: Theme.comp.button.filledPrimaryIconColor.hovered
        labelColorDefault: Theme.comp.button.filledPrimaryLabelColor.adefault
        labelColorDisabled: Theme.comp.button.filledPrimaryLabelColor.disabled
        labelColorHovered: Theme.comp.button.filledPrimaryLabelColor.hovered
        labelColorPressed: Theme.comp.button.filledPrimaryLabelColor.pressed
    }
}
