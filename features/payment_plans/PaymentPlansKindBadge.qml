import QtQuick
import Orvantis.Ui

// A plan's kind: "Fournisseur" in blue with a building, else "Client" in green with a person.
ZvSchedulePill {
    property bool supplier: false

    objectName: "paymentPlansKind"
    label: supplier ? qsTr("Fournisseur") : qsTr("Client")
    tone: supplier ? ZvSchedule.tone("#DBEAFE", "#1D4ED8", "#3B82F6") : ZvSchedule.tone("#D1FAE5", "#047857", "#10B981")
    icon: supplier ? ZvIcons.regular(0xF1AD) : ZvIcons.regular(0xF007)
}
