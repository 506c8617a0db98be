import QtQuick
import Orvantis.Ui

// The export by period: the two dates, the delivery cards, then "Annuler" / "Exporter le ZIP"
// (closes with { startDate, endDate, delivery }). The dates are checked after it closes.
Column {
    id: root

    property var startDate: null
    property var endDate: null
    property string accountEmail
    property string delivery: "download"

    width: parent ? parent.width : 480
    spacing: 14

    ZvFormGrid {
        width: root.width
        columns: 2
        DateField { label: qsTr("Date de début"); value: root.startDate; onChanged: day => root.startDate = day }
        DateField { label: qsTr("Date de fin"); value: root.endDate; onChanged: day => root.endDate = day }
    }

    ZvLabel { text: qsTr("LIVRAISON"); textStyle: ZvText.s13(ZvTheme.textMuted) }

    component DeliveryCard: Rectangle {
        id: card
        property string value
        property string iconName
        property string title
        property string subtitle
        readonly property bool current: root.delivery === value
        objectName: "documentsExportDelivery_" + value
        width: (root.width - 12) / 2
        height: 64
        radius: 12
        border.width: current ? 2 : 1
        border.color: current ? ZvTheme.accent : ZvTheme.border
        color: current ? ZvTheme.accentSoft : "transparent"
        Row {
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 10
            ZvIcon { icon: card.iconName; anchors.verticalCenter: parent.verticalCenter }
            Column {
                width: card.width - 56
                ZvLabel { text: card.title; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
                ZvLabel { width: parent.width; elide: Text.ElideRight; textFormat: Text.PlainText; text: card.subtitle; textStyle: ZvText.s13(ZvTheme.textMuted) }
            }
        }
        ZvHover { anchors.fill: parent; focusRadius: card.radius; onTapped: root.delivery = card.value }
    }

    Row {
        spacing: 12
        DeliveryCard { value: "download"; iconName: "fa-solid fa-download"; title: qsTr("Télécharger"); subtitle: qsTr("Direct dans le navigateur") }
        DeliveryCard { value: "email"; iconName: "fa-solid fa-envelope"; title: qsTr("Par email"); subtitle: root.accountEmail.length > 0 ? root.accountEmail : qsTr("Adresse du compte") }
    }

    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton { label: qsTr("Annuler"); variant: ZvButtonVariant.Secondary; onClicked: ZvOverlay.close(false) }
        ZvButton {
            objectName: "documentsExportPeriodSubmit"
            label: qsTr("Exporter le ZIP")
            icon: "fa-solid fa-download"
            onClicked: ZvOverlay.close({ startDate: root.startDate, endDate: root.endDate, delivery: root.delivery })
        }
    }
}
