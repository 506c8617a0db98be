import QtQuick
import Orvantis.Ui

// A financing record on a phone: its lines in one column (16 px in, 12 px down, 6 px apart), the whole card a tap that
// raises tapped() and a hover on the theme's hover colour; an overdue record on a red tint with a red left edge.
Rectangle {
    id: root

    property bool overdue: false
    property real inset: 16
    property real lineSpacing: 6
    // The pointing hand over the card, else the arrow.
    property bool pointingHand: false
    default property alias lines: body.data

    signal tapped()

    implicitHeight: body.implicitHeight + 24
    color: overdue ? (ZvTheme.isDark ? "#1FEF4444" : "#0FEF4444") : hover.hovered ? ZvTheme.hover : "transparent"

    HoverHandler { id: hover; cursorShape: root.pointingHand ? Qt.PointingHandCursor : Qt.ArrowCursor }
    TapHandler { onTapped: root.tapped() }
    Rectangle { visible: root.overdue; width: 3; height: parent.height; color: "#EF4444" }

    Column {
        id: body
        x: root.inset
        y: 12
        width: parent.width - 2 * root.inset
        spacing: root.lineSpacing
    }
}
