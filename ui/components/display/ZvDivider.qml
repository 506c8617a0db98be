import QtQuick
import Orvantis.Ui

// A labelled separator: two 1 px lines with the label in capitals between them; without a label, one unbroken line.
Item {
    id: root

    property string label
    // The lines' colour; the theme's divider colour when not given.
    property color color: ZvTheme.divider

    implicitWidth: text.implicitWidth + 24
    implicitHeight: text.implicitHeight

    Rectangle {
        objectName: "dividerLeft"
        anchors.left: parent.left
        anchors.right: text.left
        anchors.rightMargin: root.label.length > 0 ? 12 : 0
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: root.color
    }

    ZvLabel {
        id: text
        objectName: "dividerLabel"
        anchors.centerIn: parent
        text: root.label.toUpperCase()
        textStyle: ZvText.upper(ZvTheme.textFaint, 10)
    }

    Rectangle {
        objectName: "dividerRight"
        anchors.left: text.right
        anchors.leftMargin: root.label.length > 0 ? 12 : 0
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: root.color
    }
}
