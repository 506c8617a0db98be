import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// The assistant's speech bubble across the width, violet-tinted, every corner rounded but the
// bottom-left one; words between double asterisks are bold. An optional second line, smaller.
Item {
    id: root

    property string text
    property string secondLine

    implicitHeight: content.implicitHeight + 28

    QuizCornerBox {
        anchors.fill: parent
        color: Qt.rgba(0.486, 0.227, 0.929, 0.12)
        borderColor: Qt.rgba(0.486, 0.227, 0.929, 0.18)
        borderWidth: 1
        topLeft: 16
        topRight: 16
        bottomRight: 16
        bottomLeft: 4
    }
    Column {
        id: content
        x: 16
        y: 14
        width: root.width - 32
        spacing: 6

        Text {
            objectName: "bubbleText"
            width: parent.width
            text: QuizLooks.boldHtml(root.text, "#FFFFFF")
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            color: "white"
            font.family: "Inter"
            font.pixelSize: 15
            lineHeightMode: Text.FixedHeight
            lineHeight: 15.2 * 1.55
        }
        ZvLabel {
            visible: root.secondLine.length > 0
            width: parent.width
            text: root.secondLine
            textStyle: QuizLooks.qText(13, { color: QuizLooks.white(0.55), height: 1.4 })
            wrapMode: Text.Wrap
        }
    }
}
