import QtQuick
import Velquor.DesignTokens

// Icon button whose border shows at rest and while disabled, and vanishes under the pointer.
VQButtonIconBase {
    style: VQButtonIconStyle {
        containerColorDefault: Theme.comp.buttonIcon.outlinedContainerColor.adefault
        containerColorDisabled: Theme.comp.buttonIcon.outlinedContainerColor.disabled
        containerColorHovered: Theme.comp.buttonIcon.outlinedContainerColor.hovered
        containerColorPressed: Theme.comp.buttonIcon.outlinedContainerColor.pressed
        cornerRadius: Theme.comp.buttonIcon.baseContainerCornerRadius
        iconColorDefault: Theme.comp.buttonIcon.outlinedIconColor.adefault
        iconColorDisabled: Theme.comp.buttonIcon.outlinedIconColor.disabled
        iconColorHovered: Theme.comp.buttonIcon.outlinedIconColor.hovered
        strokeColorDefault: Theme.comp.buttonIcon.baseStrokeColor.adefault
        strokeColorDisabled: Theme.comp.buttonIcon.baseStrokeColor.disabled
        strokeWeight: Theme.comp.buttonIcon.baseStrokeWeight
    }
}
