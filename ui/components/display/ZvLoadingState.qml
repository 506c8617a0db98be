import QtQuick
import Orvantis.Ui

// A centred dot loader with an optional text under it (a French source text, translated when drawn).
Item {
    id: root

    property string text

    implicitWidth: Math.max(loader.implicitWidth, label.visible ? label.implicitWidth : 0)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 14

        ZvDotsLoader {
            id: loader
            objectName: "loadingDots"
            anchors.horizontalCenter: parent.horizontalCenter
            dotSize: 12
            spacing: 7
        }

        ZvLabel {
            id: label
            objectName: "loadingText"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.text.length > 0
            text: qsTr(root.text)
            textStyle: ZvText.s13(ZvTheme.textMuted)
        }
    }
}
