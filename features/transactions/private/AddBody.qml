import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Transactions

// The body of "Nouveau mouvement de caisse": the direction cards, amount, date, description, payment method, optional
// bank account and card, then "Annuler" and "Enregistrer". Closes with true once saved.
Item {
    id: root

    objectName: "txAddBody"
    implicitWidth: 640
    implicitHeight: st.loading ? 120 : column.implicitHeight

    TransactionAddState {
        id: st
        objectName: "txAddState"
        context: AppServices.pageContext
        onSaved: root.ZvOverlay.close(true)
    }

    component DirectionCard: Rectangle {
        id: card
        property bool selected: false
        property var icon
        property string label
        property color accent
        property color background
        property color foreground
        signal picked
        height: 76
        radius: ZvRadius.rLg
        border.width: 2
        border.color: selected ? accent : (hover.hovered ? ZvTheme.borderStrong : ZvTheme.border)
        color: selected ? background : ZvTheme.surface
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Column {
            anchors.centerIn: parent
            spacing: 8
            ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: card.icon; size: 20; color: card.selected ? card.foreground : ZvTheme.textSecondary }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: card.label; textStyle: ZvText.sm(card.selected ? card.foreground : ZvTheme.textPrimary, 600) }
        }
        ZvHover { id: hover; anchors.fill: parent; onTapped: card.picked() }
    }

    ZvLoadingState {
        visible: st.loading
        anchors.fill: parent
        anchors.margins: 24
        text: qsTr("Chargement...")
    }

    Column {
        id: column
        visible: !st.loading
        width: root.width
        spacing: 16

        ZvFieldLabel { text: qsTr("Type de mouvement") }
        Row {
            width: parent.width
            spacing: 12
            DirectionCard {
                objectName: "txAddIn"
                width: (parent.width - 12) / 2
                selected: st.direction === "in"
                icon: ZvIcons.solid(0xF0AA)
                label: qsTr("Entrée (+)")
                accent: "#FF10B981"; background: "#FFECFDF5"; foreground: "#FF047857"
                onPicked: st.direction = "in"
            }
            DirectionCard {
                objectName: "txAddOut"
                width: (parent.width - 12) / 2
                selected: st.direction === "out"
                icon: ZvIcons.solid(0xF0AB)
                label: qsTr("Sortie (−)")
                accent: "#FFEF4444"; background: "#FFFEF2F2"; foreground: "#FFB91C1C"
                onPicked: st.direction = "out"
            }
        }
        Grid {
            width: parent.width
            columns: width >= 560 ? 2 : 1
            columnSpacing: 16
            rowSpacing: 16
            readonly property real cell: columns === 2 ? (width - 16) / 2 : width
            ZvTextField {
                objectName: "txAddAmount"
                width: parent.cell
                label: qsTr("Montant"); required: true; placeholder: "0,00"; suffixText: "€"
                inputMethodHints: Qt.ImhFormattedNumbersOnly
                inputFilters: [{ filter: (text) => text.replace(/[^0-9.,]/g, "") }]
                text: st.amountText
                errorText: st.amountError
                onChanged: (text) => st.amountText = text
            }
            OpsDateField {
                objectName: "txAddDate"
                width: parent.cell
                label: qsTr("Date"); required: true; placeholder: "jj-mm-aaaa"
                value: st.date
                onChanged: (day) => st.date = day
            }
        }
        ZvTextField {
            objectName: "txAddDescription"
            width: parent.width
            label: qsTr("Description"); required: true; placeholder: qsTr("Ex. Retrait, Dépôt caisse…"); maxLength: 500
            text: st.description
            errorText: st.descriptionError
            onChanged: (text) => st.description = text
        }
        ZvSelect {
            objectName: "txAddPaymentType"
            width: parent.width
            label: qsTr("Moyen de paiement")
            searchable: true
            items: st.paymentTypeItems
            value: st.paymentTypeId === undefined ? null : st.paymentTypeId
            onChanged: (value) => st.paymentTypeId = value
        }
        ZvSelect {
            width: parent.width
            label: qsTr("Compte bancaire (option)")
            placeholder: "—"
            searchable: true
            clearable: true
            // The accounts not read are said, never "none".
            emptyText: st.notRead.indexOf("accounts") >= 0 ? qsTr("Chargement impossible") : qsTr("Aucun résultat")
            items: st.bankAccountItems
            value: st.bankAccountId === undefined ? null : st.bankAccountId
            onChanged: (value) => st.bankAccountId = value
        }
        ZvSelect {
            width: parent.width
            label: qsTr("Carte (option)")
            placeholder: "—"
            searchable: true
            clearable: true
            emptyText: st.notRead.indexOf("cards") >= 0 ? qsTr("Chargement impossible") : qsTr("Aucun résultat")
            items: st.bankCardItems
            value: st.bankCardId === undefined ? null : st.bankCardId
            onChanged: (value) => st.bankCardId = value
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            ZvButton {
                objectName: "txAddCancel"
                variant: ZvButtonVariant.Secondary
                label: qsTr("Annuler")
                enabled: !st.saving
                onClicked: root.ZvOverlay.dismiss()
            }
            ZvButton {
                objectName: "txAddSave"
                variant: ZvButtonVariant.Gradient
                icon: ZvIcons.solid(0xF00C)
                label: qsTr("Enregistrer")
                loading: st.saving
                onClicked: st.save()
            }
        }
    }
}
