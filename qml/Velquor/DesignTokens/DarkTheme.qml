import QtQuick

ThemeBase {
    name: "DarkTheme"
    comp: DarkThemeComp {}
    sys: DarkThemeSys {}
}
