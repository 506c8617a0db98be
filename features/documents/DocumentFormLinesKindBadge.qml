import QtQuick
import Orvantis.Ui

// The kind badge of a line: a pill of the background colour with an optional 9 px icon and the
// label (a French source text) in extra-small bold text of the text colour.
Rectangle {
    id: root

    property string label
    property color textColor
    property color backgroundColor
    property var icon: null

    objectName: "kindBadge"
    implicitWidth: content.implicitWidth + 14
    implicitHeight: 20
    radius: height / 2
    color: ZvTheme.isDark ? Qt.rgba(textColor.r, textColor.g, textColor.b, 0.18) : backgroundColor

    Row {
        id: content
        anchors.centerIn: parent
        spacing: 4
        ZvIcon {
            visible: root.icon !== null
            anchors.verticalCenter: parent.verticalCenter
            icon: root.icon
            size: 9
            color: root.textColor
        }
        ZvLabel {
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            textStyle: ZvText.tiny(ZvTheme.isDark ? Qt.lighter(root.textColor, 1.6) : root.textColor, 700)
        }
    }
}
