import QtQuick
import Orvantis.Ui
import Orvantis.Reports

// A gradient card of the side column: its icon and title in capitals, "-" in large white, and a small note.
ZvGradientCard {
    id: root

    property var icon: null
    property string title
    property string note

    implicitHeight: column.implicitHeight + 32
    padding: 16
    radius: 16

    Column {
        id: column
        width: parent.width
        spacing: 6
        Row {
            spacing: 8
            ZvIcon { icon: root.icon; size: 13; color: "white"; anchors.verticalCenter: parent.verticalCenter }
            ZvLabel { text: root.title.toUpperCase(); textStyle: ZvText.upper(Qt.rgba(1, 1, 1, 0.85), 11, 0.05, Font.DemiBold) }
        }
        ZvLabel { text: "-"; textStyle: ZvText.xxl("white", Font.Bold) }
        ZvLabel { objectName: "incomeMonthlyNote"; width: parent.width; wrapMode: Text.WordWrap; text: root.note; textStyle: ZvText.xs(Qt.rgba(1, 1, 1, 0.75)) }
    }
}
