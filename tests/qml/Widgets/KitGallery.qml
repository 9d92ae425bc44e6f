import QtQuick
import QtQuick.Controls
import Velquor.DesignTokens
import Velquor.Widgets

// Test-only page: every widget of the module in each of its states, for review at a glance.
Rectangle {
    id: page

    readonly property string gear: ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear)
    readonly property string check: ThemeUtils.fromDesignIcon(Theme.sys.icon.variantCheck)
    readonly property string warn: ThemeUtils.fromDesignIcon(Theme.sys.icon.variantTriangleExclamation)
    property url svgSource

    function cells() {
        const found = [];
        const walk = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i];
                if (child.action !== undefined && child.caption !== undefined)
                    found.push(child);
                else
                    walk(child);
            }
        };
        walk(page);
        return found;
    }

    width: 1860
    height: column.implicitHeight + 32
    color: Theme.sys.color.surface

    Column {
        id: column

        x: 16
        y: 16
        width: page.width - 32
        spacing: 18

        GalleryRow {
            title: "VQButtonPrimary / VQButtonSecondary"
            GalleryCell { caption: "default"; VQButtonPrimary { text: "Connect" } }
            GalleryCell { caption: "hovered"; action: "hover"; VQButtonPrimary { text: "Connect" } }
            GalleryCell { caption: "pressed"; action: "press"; VQButtonPrimary { text: "Connect" } }
            GalleryCell { caption: "disabled"; VQButtonPrimary { text: "Connect"; enabled: false } }
            GalleryCell { caption: "icon"; VQButtonPrimary { text: "Settings"; iconItem.code: page.gear } }
            GalleryCell { caption: "icon, mirrored"; VQButtonPrimary { text: "Settings"; iconItem.code: page.gear; mirrored: true } }
            GalleryCell { caption: "icon only"; VQButtonPrimary { iconItem.code: page.gear } }
            GalleryCell { caption: "small"; VQButtonPrimary { text: "Connect"; small: true } }
            GalleryCell { caption: "small, icon"; VQButtonPrimary { text: "Settings"; small: true; iconItem.code: page.gear } }
            GalleryCell { caption: "small hovered"; action: "hover"; VQButtonPrimary { text: "Connect"; small: true } }
            GalleryCell { caption: "elided (width 90)"; VQButtonPrimary { text: "A label far too long"; width: 90 } }
            GalleryCell { caption: "secondary"; VQButtonSecondary { text: "Retry" } }
            GalleryCell { caption: "secondary hovered"; action: "hover"; VQButtonSecondary { text: "Retry" } }
            GalleryCell { caption: "secondary disabled"; VQButtonSecondary { text: "Retry"; enabled: false } }
        }

        GalleryRow {
            title: "VQButtonOutlined"
            GalleryCell { caption: "default"; VQButtonOutlined { text: "Cancel" } }
            GalleryCell { caption: "hovered"; action: "hover"; VQButtonOutlined { text: "Cancel" } }
            GalleryCell { caption: "pressed"; action: "press"; VQButtonOutlined { text: "Cancel" } }
            GalleryCell { caption: "disabled"; VQButtonOutlined { text: "Cancel"; enabled: false } }
            GalleryCell { caption: "icon"; VQButtonOutlined { text: "Settings"; iconItem.code: page.gear } }
            GalleryCell { caption: "small"; VQButtonOutlined { text: "Cancel"; small: true } }
            GalleryCell { caption: "small disabled"; VQButtonOutlined { text: "Cancel"; small: true; enabled: false } }
        }

        GalleryRow {
            title: "VQButtonIconGhost / VQButtonIconOutlined / VQButtonText"
            GalleryCell { caption: "ghost"; VQButtonIconGhost { iconItem.code: page.gear } }
            GalleryCell { caption: "ghost hovered"; action: "hover"; VQButtonIconGhost { iconItem.code: page.gear } }
            GalleryCell { caption: "ghost pressed"; action: "press"; VQButtonIconGhost { iconItem.code: page.gear } }
            GalleryCell { caption: "ghost disabled"; VQButtonIconGhost { iconItem.code: page.gear; enabled: false } }
            GalleryCell { caption: "outlined"; VQButtonIconOutlined { iconItem.code: page.gear } }
            GalleryCell { caption: "outlined hovered"; action: "hover"; VQButtonIconOutlined { iconItem.code: page.gear } }
            GalleryCell { caption: "outlined pressed"; action: "press"; VQButtonIconOutlined { iconItem.code: page.gear } }
            GalleryCell { caption: "outlined disabled"; VQButtonIconOutlined { iconItem.code: page.gear; enabled: false } }
            GalleryCell { caption: "text"; VQButtonText { text: "Learn more" } }
            GalleryCell { caption: "text hovered"; action: "hover"; VQButtonText { text: "Learn more" } }
            GalleryCell { caption: "text pressed"; action: "press"; VQButtonText { text: "Learn more" } }
            GalleryCell { caption: "text disabled"; VQButtonText { text: "Learn more"; enabled: false } }
        }

        GalleryRow {
            title: "VQButtonSwitch"
            GalleryCell { caption: "rounded large"; VQButtonSwitch {} }
            GalleryCell { caption: "hovered"; action: "hover"; VQButtonSwitch {} }
            GalleryCell { caption: "pressed"; action: "press"; VQButtonSwitch {} }
            GalleryCell { caption: "disabled"; VQButtonSwitch { enabled: false } }
            GalleryCell { caption: "rounded small"; VQButtonSwitch { size: VQButtonSwitch.Size.Small } }
            GalleryCell { caption: "stretched large"; VQButtonSwitch { shape: VQButtonSwitch.Shape.Stretched; text: "Turn off" } }
            GalleryCell { caption: "isHovered"; VQButtonSwitch { shape: VQButtonSwitch.Shape.Stretched; text: "Turn off"; isHovered: true } }
            GalleryCell { caption: "disabled"; VQButtonSwitch { shape: VQButtonSwitch.Shape.Stretched; text: "Turn off"; enabled: false } }
            GalleryCell { caption: "mirrored"; VQButtonSwitch { shape: VQButtonSwitch.Shape.Stretched; text: "Turn off"; iconMirrored: true } }
            GalleryCell { caption: "stretched small"; VQButtonSwitch { shape: VQButtonSwitch.Shape.Stretched; size: VQButtonSwitch.Size.Small; text: "Turn off" } }
            GalleryCell { caption: "icon only"; VQButtonSwitch { shape: VQButtonSwitch.Shape.Stretched } }
        }

        GalleryRow {
            title: "VQToggleChip / VQToggleSwitch"
            GalleryCell { caption: "unselected"; VQToggleChip { text: "Auto" } }
            GalleryCell { caption: "selected"; VQToggleChip { text: "Auto"; checked: true } }
            GalleryCell { caption: "hovered"; action: "hover"; VQToggleChip { text: "Auto" } }
            GalleryCell { caption: "selected hovered"; action: "hover"; VQToggleChip { text: "Auto"; checked: true } }
            GalleryCell { caption: "disabled"; VQToggleChip { text: "Auto"; enabled: false } }
            GalleryCell { caption: "disabled selected"; VQToggleChip { text: "Auto"; checked: true; enabled: false } }
            GalleryCell { caption: "off"; VQToggleSwitch {} }
            GalleryCell { caption: "off hovered"; action: "hover"; VQToggleSwitch {} }
            GalleryCell { caption: "on"; VQToggleSwitch { checked: true } }
            GalleryCell { caption: "on hovered"; action: "hover"; VQToggleSwitch { checked: true } }
            GalleryCell { caption: "off disabled"; VQToggleSwitch { enabled: false } }
            GalleryCell { caption: "on disabled"; VQToggleSwitch { checked: true; enabled: false } }
        }

        GalleryRow {
            title: "VQBadge"
            GalleryCell { caption: "error"; VQBadge { type: VQBadge.Type.Error; text: "Failed"; iconItem.code: page.warn } }
            GalleryCell { caption: "info"; VQBadge { type: VQBadge.Type.Info; text: "New"; iconItem.code: page.gear } }
            GalleryCell { caption: "neutral"; VQBadge { text: "Idle"; iconItem.code: page.gear } }
            GalleryCell { caption: "success"; VQBadge { type: VQBadge.Type.Success; text: "Active"; iconItem.code: page.check } }
            GalleryCell { caption: "warning"; VQBadge { type: VQBadge.Type.Warning; text: "Slow"; iconItem.code: page.warn } }
            GalleryCell { caption: "text only"; VQBadge { type: VQBadge.Type.Success; text: "Active" } }
            GalleryCell { caption: "icon only"; VQBadge { type: VQBadge.Type.Error; iconItem.code: page.warn } }
            GalleryCell { caption: "icon only"; VQBadge { type: VQBadge.Type.Success; iconItem.code: page.check } }
            GalleryCell { caption: "empty"; VQBadge { type: VQBadge.Type.Info } }
        }

        GalleryRow {
            title: "VQAppThumbnail / VQIcon / VQColoredSvg"
            GalleryCell { caption: "big (logo)"; VQAppThumbnail {} }
            GalleryCell { caption: "medium"; VQAppThumbnail { size: VQAppThumbnail.Size.Medium } }
            GalleryCell { caption: "small"; VQAppThumbnail { size: VQAppThumbnail.Size.Small } }
            GalleryCell { caption: "not connected"; VQAppThumbnail { connected: false } }
            GalleryCell { caption: "wide picture"; VQAppThumbnail { iconSource: "image://testpattern/wide" } }
            GalleryCell { caption: "empty source"; VQAppThumbnail { iconSource: "" } }
            GalleryCell { caption: "icon"; VQIcon { code: page.gear; color: "#EBECED" } }
            GalleryCell { caption: "icon 40, full"; VQIcon { code: page.check; color: "#22EBA3"; size: 40; codeScale: 1 } }
            GalleryCell { caption: "kit glyph"; VQIcon { code: ThemeUtils.fromDesignIcon(Theme.sys.icon.variantLogoVelquor); family: Theme.sys.icon.familyVelquorIconsRegular; color: "#EBECED" } }
            GalleryCell { caption: "svg"; VQColoredSvg { source: page.svgSource; width: 24; height: 24 } }
            GalleryCell { caption: "svg tinted"; VQColoredSvg { source: page.svgSource; color: "#22EBA3"; width: 24; height: 24 } }
        }

        GalleryRow {
            title: "VQInlineMessage"
            GalleryCell { caption: "error"; VQInlineMessage { title: "Title"; description: "Description" } }
            GalleryCell { caption: "warning, description only"; VQInlineMessage { type: VQInlineMessage.Type.Warning; description: "Description only" } }
            GalleryCell { caption: "info"; VQInlineMessage { type: VQInlineMessage.Type.Info; title: "Title"; description: "A longer description that wraps onto a second line within the banner's width." } }
            GalleryCell { caption: "success"; VQInlineMessage { type: VQInlineMessage.Type.Success; title: "Title"; description: "Description" } }
        }

        GalleryRow {
            title: "VQInputSearch / VQScrollbar / VQTooltip"
            GalleryCell { caption: "idle"; VQInputSearch { width: 240 } }
            GalleryCell { caption: "hovered"; action: "hover"; VQInputSearch { width: 240 } }
            GalleryCell { caption: "editing"; action: "focus"; VQInputSearch { width: 240 } }
            GalleryCell { caption: "filled"; VQInputSearch { width: 240; text: "Apex" } }
            GalleryCell { caption: "filled, editing"; action: "focus"; VQInputSearch { width: 240; text: "Apex" } }
            GalleryCell {
                caption: "standard, slim"
                Row {
                    spacing: 8
                    Repeater {
                        model: [VQScrollbar.Type.Standard, VQScrollbar.Type.Slim]
                        ListView {
                            id: list

                            required property int modelData
                            width: 80
                            height: 100
                            clip: true
                            model: 12
                            delegate: Text { text: "row " + index; color: "#878D97"; font.pixelSize: 11 }
                            ScrollBar.vertical: VQScrollbar { type: list.modelData; policy: ScrollBar.AlwaysOn }
                        }
                    }
                }
            }
            GalleryCell { caption: "tooltip"; VQTooltip { title: "Title" } }
            GalleryCell {
                caption: "tooltip open (right)"
                action: "hover-live"
                Item {
                    width: 300
                    height: 56
                    VQTooltip {
                        anchors.verticalCenter: parent.verticalCenter
                        title: "This setting enables advanced optimization"
                        description: "Optional longer explanation"
                    }
                }
            }
        }
    }
}
