import QtQuick
import Orvantis.Ui

// The red note "{count} VA en retard"; shown by its users only from one overdue payment on. Given a maximum width
// (its table cell's), a longer wording wraps inside it.
Row {
    id: root

    property int count: 0
    property real maximumWidth: Number.POSITIVE_INFINITY

    objectName: "taxOverdueLabel"
    spacing: 4
    ZvIcon { id: warning; icon: ZvIcons.solid(0xF071); size: 10; color: "#DC2626"; anchors.verticalCenter: parent.verticalCenter }
    ZvLabel {
        width: Math.min(implicitWidth, Math.max(0, root.maximumWidth - warning.implicitWidth - root.spacing))
        anchors.verticalCenter: parent.verticalCenter
        text: qsTr("{count} VA en retard").replace("{count}", root.count)
        wrapMode: Text.Wrap
        textStyle: ZvText.xxs("#DC2626", Font.DemiBold)
    }
}
