import QtQuick
import Orvantis.Ui

// A labelled separator: two 1 px lines with the label in capitals between them; without a label, one
// unbroken line across the whole width.
Item {
    id: root

    property string label
    // The lines' colour; the theme's divider colour when not given.
    property color color: ZvTheme.divider

    readonly property bool labelled: label.length > 0

    implicitWidth: labelled ? text.implicitWidth + 24 : 0
    implicitHeight: text.implicitHeight

    Rectangle {
        objectName: "dividerLeft"
        anchors.left: parent.left
        anchors.right: root.labelled ? text.left : parent.right
        anchors.rightMargin: root.labelled ? 12 : 0
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: root.color
    }

    ZvLabel {
        id: text
        objectName: "dividerLabel"
        visible: root.labelled
        anchors.centerIn: parent
        text: root.label.toUpperCase()
        textStyle: ZvText.upper(ZvTheme.textFaint, 10)
    }

    Rectangle {
        objectName: "dividerRight"
        visible: root.labelled
        anchors.left: text.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: 1
        color: root.color
    }
}
