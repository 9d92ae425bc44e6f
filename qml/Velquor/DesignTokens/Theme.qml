pragma Singleton
import QtQuick

// Entry point of every token binding: Theme.sys.<group>.<token>, Theme.comp.<component>.<token>.
// The whole token tree is built once, when the engine first creates this singleton.
QtObject {
    readonly property QtObject _impl: QtObject {
        readonly property DarkTheme dark: DarkTheme {}
    }
    readonly property ThemeBase currentTheme: _impl.dark
    readonly property QtObject sys: currentTheme.sys
    readonly property QtObject comp: currentTheme.comp
    readonly property ThemeFonts font: ThemeFonts {}
}
