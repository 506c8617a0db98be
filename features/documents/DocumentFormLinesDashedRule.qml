import QtQuick
import Orvantis.Ui

// A full-width dashed line: floor(width ÷ 10) dashes 6 long and 1.5 thick in the border colour,
// each followed by a 4 px gap.
Item {
    id: root

    objectName: "dashedRule"
    implicitHeight: 2
    implicitWidth: 100

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4
        Repeater {
            model: Math.max(0, Math.floor(root.width / 10))
            Rectangle {
                width: 6
                height: 1.5
                color: ZvTheme.borderStrong
            }
        }
    }
}
