import QtQuick
import Velquor.DesignTokens

// Icon button without background or border at rest, for low-emphasis actions.
VQButtonIconBase {
    style: VQButtonIconStyle {
        containerColorDefault: Theme.comp.buttonIcon.ghostContainerColor.adefault
        containerColorDisabled: Theme.comp.buttonIcon.ghostContainerColor.disabled
        containerColorHovered: Theme.comp.buttonIcon.ghostContainerColor.hovered
        containerColorPressed: Theme.comp.buttonIcon.ghostContainerColor.pressed
        cornerRadius: Theme.comp.buttonIcon.baseContainerCornerRadius
        iconColorDefault: Theme.comp.buttonIcon.ghostIconColor.adefault
        iconColorDisabled: Theme.comp.buttonIcon.ghostIconColor.disabled
        iconColorHovered: Theme.comp.buttonIcon.ghostIconColor.hovered
    }
}
