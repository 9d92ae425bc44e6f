import QtQuick

// A one-pixel horizontal divider; its user gives the width.
Rectangle {
    implicitHeight: 1
    color: "#191D24"
}
