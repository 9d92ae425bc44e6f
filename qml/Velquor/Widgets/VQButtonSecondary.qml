import QtQuick
import Velquor.DesignTokens

// Filled button for the second prominent action beside a primary one.
VQButtonBase {
    style: VQButtonBaseStyle {
        containerColorDefault: Theme.comp.button.filledSecondaryContainerColor.adefault
        containerColorDisabled: Theme.comp.button.filledSecondaryContainerColor.disabled
        containerColorHovered: Theme.comp.button.filledSecondaryContainerColor.hovered
        containerColorPressed: Theme.comp.button.filledSecondaryContainerColor.pressed
        cornerRadius: Theme.comp.button.baseDefaultContainerCornerRadius
        iconColorDefault: Theme.comp.button.filledSecondaryIconColor.adefault
        iconColorDisabled: Theme.comp.button.filledSecondaryIconColor.disabled
        iconColorHovered: Theme.comp.button.filledSecondaryIconColor.hovered
        labelColorDefault: Theme.comp.button.filledSecondaryLabelColor.adefault
        labelColorDisabled: Theme.comp.button.filledSecondaryLabelColor.disabled
        labelColorHovered: Theme.comp.button.filledSecondaryLabelColor.hovered
        labelColorPressed: Theme.comp.button.filledSecondaryLabelColor.pressed
    }
}
