import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The e-mails sent about the document, one row each: the addressee, the status, the moment.
ZvCard {
    id: card

    property Item page
    readonly property ZvRowsModel rows: page ? page.pageState.emailRows : null
    readonly property int rowCount: rows ? rows.count : 0

    objectName: "documentCardEmailHistory"
    title: qsTr("Historique des e-mails")
    icon: "fa-solid fa-paper-plane"
    trailing: Component {
        Rectangle {
            implicitHeight: 22
            implicitWidth: Math.max(22, countText.implicitWidth + 14)
            radius: 11
            color: "#3B82F6"
            ZvLabel { id: countText; anchors.centerIn: parent; text: String(card.rowCount); textStyle: ZvText.xs("white", 700) }
        }
    }

    Column {
        width: parent.width
        spacing: 0
        Column {
            visible: card.rowCount === 0
            width: parent.width
            spacing: 8
            topPadding: 8
            bottomPadding: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: "fa-solid fa-envelope"; size: 22; color: ZvTheme.textMuted }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Aucun e-mail envoyé"); textStyle: ZvText.sm(ZvTheme.textMuted) }
        }
        Repeater {
            model: card.rows
            delegate: Column {
                id: entry
                required property var modelData
                required property int index
                width: parent ? parent.width : 0
                DocumentPageRule { visible: entry.index > 0; width: parent.width }
                Item {
                    width: parent.width
                    height: 56
                    ZvIconBox { id: box; anchors.left: parent.left; anchors.verticalCenter: parent.verticalCenter; size: 36; icon: "fa-solid fa-envelope"; iconColor: "#3B82F6"; backgroundColor: Qt.rgba(0.231, 0.510, 0.965, 0.12) }
                    Column {
                        anchors.left: box.right
                        anchors.leftMargin: 12
                        anchors.right: chevron.left
                        anchors.rightMargin: 8
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 2
                        Row {
                            width: parent.width
                            spacing: 8
                            ZvLabel { id: toText; width: Math.min(implicitWidth, parent.width - badge.width - 8); elide: Text.ElideRight; text: entry.modelData.to; textStyle: ZvText.sm(ZvTheme.textPrimary, 500) }
                            ZvStatusBadge { id: badge; status: entry.modelData.status; size: ZvBadgeSize.Sm }
                        }
                        ZvLabel { text: entry.modelData.moment; textStyle: ZvText.xs(ZvTheme.textMuted) }
                    }
                    ZvIcon { id: chevron; anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-chevron-right"; size: 12; color: ZvTheme.textMuted }
                }
            }
        }
    }
}
