import QtQuick
import Orvantis.Ui
import Orvantis.Onboarding

// A recap card: the icon and the title in capitals, then one row per entry ([label, value]) with
// the value on the right on one line, then the extra content given as children.
Item {
    id: root

    property var icon
    property string title
    property var entries: []
    default property alias extra: extraHolder.data

    implicitHeight: column.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: QuizLooks.white(0.03)
        border.width: 1
        border.color: QuizLooks.white(0.08)
    }
    Column {
        id: column
        x: 16
        y: 14
        width: root.width - 32
        spacing: 8

        Row {
            spacing: 8
            ZvIcon {
                anchors.verticalCenter: parent.verticalCenter
                icon: root.icon
                size: 12
                color: "#A78BFA"
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                text: root.title
                font.capitalization: Font.AllUppercase
                textStyle: QuizLooks.qText(10.5, { color: QuizLooks.white(0.45), weight: 600, letterSpacing: 1.2 })
            }
        }
        Repeater {
            model: root.entries
            delegate: Item {
                required property var modelData
                width: column.width
                height: 20
                ZvLabel {
                    id: key
                    objectName: "recapLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData[0]
                    textStyle: QuizLooks.qText(13, { color: QuizLooks.white(0.5) })
                }
                ZvLabel {
                    objectName: "recapValue"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    width: parent.width - key.implicitWidth - 16
                    horizontalAlignment: Text.AlignRight
                    elide: Text.ElideRight
                    text: modelData[1]
                    textStyle: QuizLooks.qText(13, { weight: 600 })
                }
            }
        }
        Item {
            id: extraHolder
            width: column.width
            visible: children.length > 0
            height: childrenRect.height
        }
    }
}
