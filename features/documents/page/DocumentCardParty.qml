import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The document's customer or supplier: who, how to reach them and where, the values of the
// document first and then those of the full record once loaded, and a link to that record.
ZvCard {
    id: card

    property Item page
    readonly property var party: page ? page.pageState.party : ({})
    readonly property bool supplierMode: !!party.supplierMode
    readonly property string notGiven: qsTr("Non renseigné")

    objectName: "documentCardParty"
    title: supplierMode ? qsTr("Informations fournisseur") : qsTr("Informations client")
    icon: supplierMode ? "fa-solid fa-building" : "fa-solid fa-user"

    footer: party.hasParty ? linkFooter : null
    Component {
        id: linkFooter
        Item {
            implicitHeight: 44
            ZvLink {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                label: card.supplierMode ? qsTr("Voir la fiche fournisseur") : qsTr("Voir la fiche client")
                icon: ZvIcons.solid(0xF08E)
                onClicked: card.page.pageState.go(card.party.recordPath)
            }
        }
    }

    Column {
        width: parent.width
        spacing: 12

        ZvLabel {
            visible: !card.party.hasParty
            text: qsTr("Aucun client")
            textStyle: ZvText.sm(ZvTheme.textMuted)
            font.italic: true
        }

        Row {
            visible: !!card.party.hasParty
            width: parent.width
            spacing: 12
            Item {
                width: 40
                height: 40
                ZvAvatar {
                    visible: (card.party.logo || "").length > 0 || !card.supplierMode
                    size: 40
                    name: card.party.displayName || ""
                    imageUrl: card.party.logo || ""
                    background: Qt.rgba(0.231, 0.510, 0.965, 0.15)
                    gradient: null
                }
                ZvIconBox {
                    visible: (card.party.logo || "").length === 0 && card.supplierMode
                    size: 40
                    circle: true
                    icon: "fa-solid fa-building"
                    iconColor: "white"
                    backgroundColor: "#16A34A"
                }
            }
            Column {
                width: parent.width - 52
                spacing: 2
                ZvLabel {
                    width: parent.width
                    text: card.party.displayName || ""
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                    elide: Text.ElideRight
                }
                Row {
                    visible: (card.party.contact || "").length > 0
                    spacing: 6
                    ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: "fa-solid fa-user"; size: 10; color: ZvTheme.textMuted }
                    ZvLabel { text: card.party.contact || ""; textStyle: ZvText.xs(ZvTheme.textSecondary); elide: Text.ElideRight }
                }
                ZvLabel { objectName: "documentPartySince"; text: card.party.since || ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
            }
        }

        InfoField { visible: !!card.party.hasParty && (card.party.contact || "").length > 0; width: parent.width; label: qsTr("Contact"); value: card.party.contact || "" }
        InfoField { visible: !!card.party.hasParty; width: parent.width; label: qsTr("N° TVA"); value: card.party.vat || card.notGiven }
        InfoField { visible: !!card.party.hasParty; width: parent.width; label: qsTr("E-mail"); value: card.party.email || card.notGiven }
        InfoField { visible: !!card.party.hasParty; width: parent.width; label: qsTr("Téléphone"); value: card.party.phone || card.notGiven }
        InfoField {
            visible: !!card.party.hasParty
            width: parent.width
            label: qsTr("Adresse")
            value: card.party.address || card.notGiven
            flag: card.party.flag || ""
        }
    }
}
