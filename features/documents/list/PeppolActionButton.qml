import QtQuick
import Orvantis.Ui

// The Peppol button of a list row: the network's mark in a rounded square (32 px unless the row narrows its buttons), with the verdict's
// label as tooltip. Active, a tap emits clicked(), it takes the hand cursor and the hover background,
// and the mark turns indigo on hover when the document can be sent; inactive, it only shows its
// tooltip.
Item {
    id: root

    // The Peppol verdict of the row: { kind, label, color } (kind "sendable", "sent", "error" or "unavailable").
    property var ui: ({ kind: "unavailable", label: "", color: "#D1D5DB" })
    // False for a button that does nothing but show its tooltip.
    property bool active: true
    property real size: 32
    readonly property bool sendable: ui && ui.kind === "sendable"
    readonly property bool hovered: active && hover.hovered

    signal clicked()

    objectName: "peppolActionButton"
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        objectName: "peppolActionBox"
        anchors.fill: parent
        radius: 8
        color: root.hovered ? ZvTheme.hover : "transparent"
    }
    ZvPeppolIcon {
        objectName: "peppolActionMark"
        anchors.centerIn: parent
        size: 14
        tint: root.hovered && root.sendable ? "#4F46E5" : (root.ui && root.ui.color ? root.ui.color : "#D1D5DB")
    }
    ZvHover {
        id: hover
        anchors.fill: parent
        active: root.active
        onTapped: root.clicked()
    }
    ZvTooltip {
        text: root.ui && root.ui.label ? root.ui.label : ""
    }
}
