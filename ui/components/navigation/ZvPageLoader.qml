import QtQuick
import Orvantis.Ui

// The loader that fills a page or a panel while its data loads: dots and an optional message
// (a French source text, translated when drawn), centred with 24 around them.
Item {
    id: root

    property string message

    objectName: "pageLoader"
    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48

    Column {
        id: column
        anchors.centerIn: parent
        spacing: 14

        ZvDotsLoader {
            objectName: "pageLoaderDots"
            anchors.horizontalCenter: parent.horizontalCenter
            dotSize: 10
            spacing: 8
        }
        ZvLabel {
            objectName: "pageLoaderMessage"
            visible: root.message.length > 0
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.message.length > 0 ? qsTr(root.message) : ""
            textStyle: ZvText.xs("#FF6B7280")
        }
    }
}
