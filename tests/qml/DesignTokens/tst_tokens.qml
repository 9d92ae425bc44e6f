import QtQuick
import QtTest
import Velquor.DesignTokens

// Token values at their paths. Property paths are written out by hand from the naming rule, so
// the table also checks the generator's naming.
TestCase {
    name: "Tokens"

    function lookup(path) {
        let node = Theme;
        for (const part of path.split(".")) {
            verify(node !== null && node !== undefined, "no object before " + part + " in " + path);
            verify(part in node, "no property " + part + " in " + path);
            node = node[part];
        }
        return node;
    }

    function test_value_data() {
        return [
            // colours, with the "on" prefix rule and alpha-first colours
            { tag: "sys/color/on-background", path: "sys.color.aonBackground", value: "#EBECED" },
            { tag: "sys/color/on-surface-variant-low", path: "sys.color.aonSurfaceVariantLow", value: "#555C68" },
            { tag: "sys/color/on-primary-fixed-variant", path: "sys.color.aonPrimaryFixedVariant", value: "#93000A" },
            { tag: "sys/color/background", path: "sys.color.background", value: "#0B0C0F" },
            { tag: "sys/color/error-container", path: "sys.color.errorContainer", value: "#261E18" },
            { tag: "sys/color/inverse-primary", path: "sys.color.inversePrimary", value: "#C00010" },
            { tag: "sys/color/neutral-highlight", path: "sys.color.neutralHighlight", value: "#3B4252" },
            { tag: "sys/color/outline-surface-variant", path: "sys.color.outlineSurfaceVariant", value: "#242627" },
            { tag: "sys/color/primary", path: "sys.color.primary", value: "#F52929" },
            { tag: "sys/color/primary-container-transparent-25", path: "sys.color.primaryContainerTransparent25", value: "#40F52929" },
            { tag: "sys/color/scrim-transparent-0", path: "sys.color.scrimTransparent0", value: "#00000000" },
            { tag: "sys/color/scrim-transparent-80", path: "sys.color.scrimTransparent80", value: "#CC0E0E0E" },
            { tag: "sys/color/surface-container-transparent-30", path: "sys.color.surfaceContainerTransparent30", value: "#4D111317" },
            { tag: "sys/color/surface-container-lowest", path: "sys.color.surfaceContainerLowest", value: "#0E0E0E" },
            { tag: "sys/color/tertiary-fixed-dim", path: "sys.color.tertiaryFixedDim", value: "#F7B2D9" },
            { tag: "sys/color/transparent", path: "sys.color.transparent", value: "#00000000" },
            { tag: "sys/color/warning", path: "sys.color.warning", value: "#272716" },
            { tag: "sys/color/chart/series1", path: "sys.color.chart.series1", value: "#22EBA3" },
            { tag: "sys/color/chart/series16", path: "sys.color.chart.series16", value: "#9A745D" },
            { tag: "sys/color/indicator/on-active", path: "sys.color.indicator.aonActive", value: "#22EBA3" },
            { tag: "sys/color/indicator/on-active-transparent-80", path: "sys.color.indicator.aonActiveTransparent80", value: "#CC22EBA3" },
            { tag: "sys/color/indicator/active-highlight", path: "sys.color.indicator.activeHighlight", value: "#193834" },
            // gradients
            { tag: "gradient-nav-item-selected stop 0", path: "sys.color.gradientNavItemSelected.stop0Color", value: "#F52929" },
            { tag: "gradient-nav-item-selected pos 0", path: "sys.color.gradientNavItemSelected.stop0Position", value: 0.05 },
            { tag: "gradient-nav-item-selected stop 4", path: "sys.color.gradientNavItemSelected.stop4Color", value: "#00000000" },
            { tag: "gradient-nav-item-selected pos 3", path: "sys.color.gradientNavItemSelected.stop3Position", value: 0.5 },
            { tag: "gradient-scrim-transparent-horizontal-both 2", path: "sys.color.gradientScrimTransparentHorizontalBoth.stop2Position", value: 0.8 },
            { tag: "gradient-surface-container 1", path: "sys.color.gradientSurfaceContainer.stop1Color", value: "#111317" },
            // system dimensions
            { tag: "sys/corner-radius/2-extra-small", path: "sys.cornerRadius._2ExtraSmall", value: 2 },
            { tag: "sys/corner-radius/full", path: "sys.cornerRadius.full", value: 100 },
            { tag: "sys/element-size/auto-layout/fill-container", path: "sys.elementSize.autoLayoutFillContainer", value: "fill-container" },
            { tag: "sys/element-size/auto-layout/hug-content", path: "sys.elementSize.autoLayoutHugContent", value: "hug-content" },
            { tag: "sys/element-size/compact/none", path: "sys.elementSize.compactNone", value: 0 },
            { tag: "sys/element-size/compact/8xs", path: "sys.elementSize.compact_8xs", value: 1 },
            { tag: "sys/element-size/compact/xs", path: "sys.elementSize.compactXs", value: 24 },
            { tag: "sys/element-size/compact/2xl", path: "sys.elementSize.compact_2xl", value: 56 },
            { tag: "sys/element-size/compact/6xl", path: "sys.elementSize.compact_6xl", value: 160 },
            { tag: "sys/element-size/compact/7xl", path: "sys.elementSize.compact_7xl", value: 160 },
            { tag: "sys/element-size/compact/11xl", path: "sys.elementSize.compact_11xl", value: 320 },
            { tag: "sys/element-size/compact/12xl", path: "sys.elementSize.compact_12xl", value: 320 },
            { tag: "sys/element-size/compact/16xl", path: "sys.elementSize.compact_16xl", value: 520 },
            { tag: "sys/motion/duration/short3", path: "sys.motion.durationShort3", value: 150 },
            { tag: "sys/motion/duration/extra-long1", path: "sys.motion.durationExtraLong1", value: 700 },
            { tag: "sys/motion/duration/extra-long4", path: "sys.motion.durationExtraLong4", value: 1000 },
            { tag: "sys/opacity/medium (percent)", path: "sys.opacity.medium", value: 38 },
            { tag: "sys/state/disabled-content (fraction)", path: "sys.state.disabledContent", value: 0.38 },
            { tag: "sys/state/disabled-container", path: "sys.state.disabledContainer", value: 0.12 },
            { tag: "sys/state/dragged", path: "sys.state.dragged", value: 0.16 },
            { tag: "sys/shadow/drop-deep/blur", path: "sys.shadow.dropDeepBlur", value: 24 },
            { tag: "sys/shadow/drop-deep/color", path: "sys.shadow.dropDeepColor", value: "#4D111317" },
            { tag: "sys/shadow/drop-elevated/position-y", path: "sys.shadow.dropElevatedPositionY", value: 8 },
            { tag: "sys/shadow/drop-highlight-new/color", path: "sys.shadow.dropHighlightNewColor", value: "#CC22EBA3" },
            { tag: "sys/spacing/negative-xs", path: "sys.spacing.negativeXs", value: -4 },
            { tag: "sys/spacing/negative-2xs", path: "sys.spacing.negative2xs", value: -2 },
            { tag: "sys/spacing/negative-3xs", path: "sys.spacing.negative3xs", value: -1 },
            { tag: "sys/spacing/3xs", path: "sys.spacing._3xs", value: 1 },
            { tag: "sys/spacing/md", path: "sys.spacing.md", value: 12 },
            { tag: "sys/spacing/4xl", path: "sys.spacing._4xl", value: 56 },
            { tag: "sys/stroke-weight/heavy", path: "sys.strokeWeight.heavy", value: 4 },
            { tag: "sys/z-index/hide", path: "sys.zIndex.hide", value: -1 },
            { tag: "sys/z-index/default", path: "sys.zIndex.adefault", value: 10 },
            { tag: "sys/z-index/modal-stacked", path: "sys.zIndex.modalStacked", value: 500 },
            { tag: "sys/z-index/system-critical", path: "sys.zIndex.systemCritical", value: 900 },
            { tag: "sys/typescale/body-large/font-size", path: "sys.typescale.bodyLargeFontSize", value: 16 },
            { tag: "sys/typescale/body-large/font-weight-emphasis", path: "sys.typescale.bodyLargeFontWeightEmphasis", value: 500 },
            { tag: "sys/typescale/body-medium/tracking", path: "sys.typescale.bodyMediumTracking", value: 0.25 },
            { tag: "sys/typescale/display-large/tracking", path: "sys.typescale.displayLargeTracking", value: -0.25 },
            { tag: "sys/typescale/display-large/font-family", path: "sys.typescale.displayLargeFontFamily", value: "Anek Latin" },
            { tag: "sys/typescale/headline-small/font-weight", path: "sys.typescale.headlineSmallFontWeight", value: 700 },
            { tag: "sys/typescale/label-small/font-size", path: "sys.typescale.labelSmallFontSize", value: 11 },
            { tag: "sys/typescale/title-large/line-height", path: "sys.typescale.titleLargeLineHeight", value: 28 },
            { tag: "sys/typescale/badge/font-family", path: "sys.typescale.badgeFontFamily", value: "Ubuntu Sans" },
            // icon families and sizes
            { tag: "sys/icon/family/font-awesome-7-pro", path: "sys.icon.familyFontAwesome7Pro", value: "Font Awesome 7 Pro" },
            { tag: "sys/icon/family/velquor-icons-regular", path: "sys.icon.familyVelquorIconsRegular", value: "Velquor Icons Regular" },
            { tag: "sys/icon/family/placeholder-icon", path: "sys.icon.familyPlaceholderIcon", value: "Placeholder Icon" },
            { tag: "sys/icon/size/2xs", path: "sys.icon.size_2xs", value: 12 },
            { tag: "sys/icon/size/md", path: "sys.icon.sizeMd", value: 24 },
            { tag: "sys/icon/size/2xl", path: "sys.icon.size_2xl", value: 40 },
            // component tokens: nesting of colour groups with two or more members
            { tag: "button filled primary container default", path: "comp.button.filledPrimaryContainerColor.adefault", value: "#F52929" },
            { tag: "button filled primary container hovered", path: "comp.button.filledPrimaryContainerColor.hovered", value: "#EC4046" },
            { tag: "button outlined container default", path: "comp.button.outlinedContainerColor.adefault", value: "#00000000" },
            { tag: "button outlined stroke color", path: "comp.button.outlinedStrokeColor", value: "#555C68" },
            { tag: "button base default container height", path: "comp.button.baseDefaultContainerHeight", value: 40 },
            { tag: "button base default container width", path: "comp.button.baseDefaultContainerWidth", value: "hug-content" },
            { tag: "button base default icon variant", path: "comp.button.baseDefaultIconVariant", value: "e000" },
            { tag: "button base default icon family", path: "comp.button.baseDefaultIconFamily", value: "Placeholder Icon" },
            { tag: "button base small label tracking", path: "comp.button.baseSmallLabelTracking", value: 0.5 },
            { tag: "badge container error", path: "comp.badge.baseContainerColor.error", value: "#261E18" },
            { tag: "badge container corner radius", path: "comp.badge.baseContainerCornerRadius", value: 4 },
            { tag: "badge icon-only padding", path: "comp.badge.iconOnlyContainerPaddingHorizontal", value: 2 },
            { tag: "app thumbnail indicator color", path: "comp.appThumbnail.indicatorContainerColor", value: "#22EBA3" },
            { tag: "app thumbnail indicator lg", path: "comp.appThumbnail.indicatorContainerSizeLgHeight", value: 8 },
            { tag: "app thumbnail big width", path: "comp.appThumbnail.bigContainerWidth", value: 56 },
            { tag: "button icon stroke disabled", path: "comp.buttonIcon.baseStrokeColor.disabled", value: "#313741" },
            { tag: "button icon stroke weight", path: "comp.buttonIcon.baseStrokeWeight", value: 1 },
            { tag: "button switch icon variant", path: "comp.buttonSwitch.baseIconVariant", value: "f011" },
            { tag: "button switch rounded large", path: "comp.buttonSwitch.roundedLargeContainerHeight", value: 104 },
            { tag: "button switch stretched label", path: "comp.buttonSwitch.stretchedBaseLabelColor.pressed", value: "#EBECED" },
            { tag: "button text label focused", path: "comp.buttonText.labelColor.focused", value: "#878D97" },
            { tag: "button text container color", path: "comp.buttonText.containerColor", value: "#00000000" },
            { tag: "inline message icon variant info (strings stay flat)", path: "comp.inlineMessage.iconVariantInfo", value: "f129" },
            { tag: "inline message title color warning", path: "comp.inlineMessage.textTitleColor.warning", value: "#EED80E" },
            { tag: "input search clear variant", path: "comp.inputSearch.iconClearVariant", value: "f00d" },
            { tag: "input search text filled", path: "comp.inputSearch.textColor.filled", value: "#EBECED" },
            { tag: "scrollbar container base default", path: "comp.scrollbar.containerBaseColor.adefault", value: "#313741" },
            { tag: "scrollbar slim width", path: "comp.scrollbar.containerSlimWidth", value: 8 },
            { tag: "toggle chip stroke mixed group", path: "comp.toggleChip.containerStrokeStateSelectedSelected", value: "#22EBA3" },
            { tag: "toggle chip stroke default", path: "comp.toggleChip.containerStrokeStateSelectedDefault", value: "#242627" },
            { tag: "toggle switch selected-true hovered", path: "comp.toggleSwitch.containerColorSelectedTrue.hovered", value: "#193834" },
            { tag: "toggle switch handle selected-false", path: "comp.toggleSwitch.handleColor.selectedFalse", value: "#EBECED" },
            { tag: "toggle switch width", path: "comp.toggleSwitch.containerWidth", value: 36 },
            { tag: "tooltip balloon layer", path: "comp.tooltip.balloonLayer", value: 700 },
            { tag: "tooltip balloon shadow spread", path: "comp.tooltip.balloonShadowSpread", value: 8 },
            { tag: "tooltip icon variant", path: "comp.tooltip.iconVariant", value: "f059" },
            // groups used by pages
            { tag: "header page customize single colour", path: "comp.headerPageCustomize.containerColorDefault", value: "#111317" },
            { tag: "header page customize sub-title", path: "comp.headerPageCustomize.textSubTitleColorColor", value: "#878D97" },
            { tag: "progress bar nested colours", path: "comp.progressBar.color.inProgress", value: "#F52929" },
            { tag: "progress bar height", path: "comp.progressBar.height", value: 4 },
            { tag: "card app stroke gradient", path: "comp.cardApp.appOptimizedContainerStrokeColor.stop1Color", value: "#191D24" },
            { tag: "card app stroke colour default", path: "comp.cardApp.appAddContainerStrokeColorDefault", value: "#878D97" },
            { tag: "sidebar selected-true gradient", path: "comp.sidebar.contentNavItemListNavItemSelectedTrueContainerColor.stop2Position", value: 0.45 },
            { tag: "sidebar selected-false hovered", path: "comp.sidebar.contentNavItemListNavItemSelectedFalseContainerColor.hovered", value: "#191D24" },
            { tag: "sidebar page library", path: "comp.sidebar.contentNavItemListNavItemIconPageLibraryVariant", value: "e196" },
            { tag: "sidebar width", path: "comp.sidebar.containerWidth", value: 240 },
            { tag: "slider gap", path: "comp.slider.contentGap", value: -4 },
            { tag: "snackbar icon colour info", path: "comp.snackbar.iconColor.info", value: "#151E2E" },
            { tag: "snackbar min height", path: "comp.snackbar.containerMinHeight", value: 64 },
            { tag: "overlay chips value tracking", path: "comp.overlayChips.contentValueWrapTextValueTracking", value: 16 },
            { tag: "overlay chips icon family", path: "comp.overlayChips.contentIconFamily", value: "Velquor Icons Regular" },
            { tag: "widget last session nested", path: "comp.widgetLastSession.contentNestedBodyColor.supportText", value: "#878D97" },
            { tag: "widget banner title", path: "comp.widgetBanner.bannerImageContentTextTittleFontFamily", value: "Anek Latin" },
            { tag: "topbar padding bottom", path: "comp.topbar.contentRightNotificationBadgeCounterPaddingBottom", value: 1 },
            { tag: "drawer top radius", path: "comp.drawer.containerCornerRadiusTop", value: 24 },
            { tag: "input dropdown list layer", path: "comp.inputDropdown.listContainerLayer", value: 200 },
            { tag: "new indicator variant", path: "comp.newIndicator.baseIconVariant", value: "e5d6" },
            { tag: "divider vertical lg", path: "comp.divider.verticalLgHeight", value: 16 },
            { tag: "chart legend circled radius", path: "comp.chartLegend.itemCircledCornerRadius", value: 40 },
            { tag: "button segmented selected outline", path: "comp.buttonSegmented.selectedOutlineColor.hovered", value: "#555C68" },
        ];
    }

    function test_value(data) {
        const actual = lookup(data.path);
        if (typeof data.value === "string" && data.value.startsWith("#"))
            verify(Qt.colorEqual(actual, data.value), data.path + " is " + actual + ", not " + data.value);
        else if (typeof data.value === "number")
            fuzzyCompare(actual, data.value, 1e-9, data.path);
        else
            compare(actual, data.value, data.path);
    }

    function test_absent_data() {
        return [
            { tag: "no emphasis weight for badge", path: "sys.typescale", name: "badgeFontWeightEmphasis" },
            { tag: "single-member colour group is flat", path: "comp.headerPageCustomize", name: "containerColor" },
            { tag: "no un-prefixed default", path: "sys.zIndex", name: "default" },
            { tag: "no un-prefixed on-colour", path: "sys.color", name: "onSurface" },
            { tag: "no easing tokens", path: "sys.motion", name: "easing" },
        ];
    }

    function test_absent(data) {
        verify(!(data.name in lookup(data.path)), data.path + "." + data.name + " should not exist");
    }

    function test_theme_root() {
        compare(Theme.currentTheme.name, "DarkTheme");
        verify(Theme.sys === Theme.currentTheme.sys);
        verify(Theme.comp === Theme.currentTheme.comp);
        verify(Theme.currentTheme === Theme._impl.dark);
        verify(Theme.font !== null);
    }

    // Token objects are created once with the singleton: every read returns the same objects.
    function test_created_once() {
        const color = Theme.sys.color;
        const nested = Theme.comp.button.filledPrimaryContainerColor;
        const gradient = Theme.sys.color.gradientNavItemSelected;
        for (let i = 0; i < 3; ++i) {
            verify(Theme.sys.color === color);
            verify(Theme.comp.button.filledPrimaryContainerColor === nested);
            verify(Theme.sys.color.gradientNavItemSelected === gradient);
        }
    }

    function test_read_only_data() {
        return [
            { tag: "token", object: "sys.color", name: "primary", value: "#000000" },
            { tag: "nested member", object: "comp.button.filledPrimaryContainerColor", name: "adefault", value: "#000000" },
            { tag: "group", object: "sys", name: "color", value: null },
            { tag: "root", object: "", name: "sys", value: null },
        ];
    }

    function test_read_only(data) {
        const target = data.object === "" ? Theme : lookup(data.object);
        const before = target[data.name];
        let threw = false;
        try {
            target[data.name] = data.value;
        } catch (e) {
            threw = true;
        }
        verify(threw, "writing " + data.object + "." + data.name + " should fail");
        verify(target[data.name] === before || Qt.colorEqual(target[data.name], before));
    }

    // Every token of the tree has a value; counts leaves (a gradient counts its stop values).
    function test_every_token_defined() {
        let leaves = 0;
        const walk = (object, path) => {
            for (const key in object) {
                const value = object[key];
                if (key === "objectName" || typeof value === "function")
                    continue;
                verify(value !== undefined && value !== null, path + "." + key);
                if (typeof value === "object" && "objectName" in value)
                    walk(value, path + "." + key);
                else
                    ++leaves;
            }
        };
        walk(Theme.sys, "sys");
        walk(Theme.comp, "comp");
        verify(leaves > 2800, "leaf tokens: " + leaves);
    }

    function test_groups_present() {
        const sys = ["color", "cornerRadius", "elementSize", "icon", "motion", "opacity", "shadow",
                     "spacing", "state", "strokeWeight", "typescale", "zIndex"];
        for (const g of sys)
            verify(Theme.sys[g] !== undefined && Theme.sys[g] !== null, "sys." + g);
        const comp = ["appThumbnail", "badge", "button", "buttonIcon", "buttonSwitch", "buttonText",
                      "inlineMessage", "inputSearch", "scrollbar", "toggleChip", "toggleSwitch",
                      "tooltip", "buttonSegmented", "cardApp", "cardBlog", "cardLatestAddedApps",
                      "chartBar", "chartLegend", "divider", "drawer", "headerDrawer",
                      "headerPageCustomize", "headerWidgets", "inputDropdown", "newIndicator",
                      "overlayChips", "progressBar", "sidebar", "slider", "snackbar", "topbar",
                      "widget", "widgetBanner", "widgetCustomize", "widgetLastSession",
                      "widgetLatestAddedApps", "widgetStayIn", "assetAchievementsDayspark",
                      "assetUpsellDayspark", "calendarDayspark", "cardDayspark", "modalDayspark",
                      "streakChallengeDayspark"];
        for (const g of comp)
            verify(Theme.comp[g] !== undefined && Theme.comp[g] !== null, "comp." + g);
    }
}
