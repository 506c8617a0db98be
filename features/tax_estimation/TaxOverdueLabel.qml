import QtQuick
import Orvantis.Ui

// The red note "{count} VA en retard"; shown by its users only from one overdue payment on.
Row {
    id: root

    property int count: 0

    objectName: "taxOverdueLabel"
    spacing: 4
    ZvIcon { icon: ZvIcons.solid(0xF071); size: 10; color: "#DC2626"; anchors.verticalCenter: parent.verticalCenter }
    ZvLabel { text: qsTr("{count} VA en retard").replace("{count}", root.count); textStyle: ZvText.xxs("#DC2626", Font.DemiBold) }
}
