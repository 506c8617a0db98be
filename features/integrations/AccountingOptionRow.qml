import QtQuick
import Orvantis.Ui

// An option of the accounting view: a title above a muted subtitle on the left, a control on the right.
Rectangle {
    id: root

    property string title
    property string subtitle
    property Component control: null

    height: Math.max(texts.implicitHeight, loader.height) + 24
    radius: 12
    color: ZvTheme.surfaceAlt
    border.width: 1
    border.color: ZvTheme.border

    Column {
        id: texts
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 28 - loader.width - 12
        spacing: 2
        ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr(root.title); textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
        ZvLabel { width: parent.width; wrapMode: Text.Wrap; text: qsTr(root.subtitle); textStyle: ZvText.xs(ZvTheme.textMuted) }
    }
    Loader {
        id: loader
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        sourceComponent: root.control
    }
}
