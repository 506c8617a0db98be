import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// A plan's kind: "Fournisseur" in blue with a building, else "Client" in green with a person.
SchedPill {
    property bool supplier: false

    objectName: "paymentPlansKind"
    label: supplier ? qsTr("Fournisseur") : qsTr("Client")
    tone: supplier ? SchedKit.tone("#DBEAFE", "#1D4ED8", "#3B82F6") : SchedKit.tone("#D1FAE5", "#047857", "#10B981")
    icon: supplier ? ZvIcons.regular(0xF1AD) : ZvIcons.regular(0xF007)
}
