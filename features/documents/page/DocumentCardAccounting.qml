import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// How the document stands with the accountant: verified or not, its entry in the accountant's
// WinAuditor file, its booking in Brisquel, the copies sent, and the bank lines that cover it.
ZvCard {
    id: card

    property Item page
    readonly property var acc: page ? page.pageState.accounting : ({})

    objectName: "documentCardAccounting"
    title: qsTr("Comptabilité & synchronisation")
    icon: "fa-solid fa-book"
    // On a phone, or in a column too narrow for the title beside them, the header keeps its title and these go to
    // the top of the body.
    readonly property bool extrasBelow: (card.page && card.page.mobile) || card.width < 520
    trailing: card.extrasBelow ? null : headerExtras
    Component {
        id: headerExtras
        Row {
            spacing: 8
            AccChip {
                anchors.verticalCenter: parent.verticalCenter
                text: card.acc.verified ? qsTr("Vérifié comptable") : qsTr("Non vérifié")
                tint: card.acc.verified ? "#16A34A" : ZvTheme.textMuted
            }
            ZvButton {
                objectName: "documentReviewButton"
                visible: card.page && card.page.isPurchase
                anchors.verticalCenter: parent.verticalCenter
                size: ZvButtonSize.Sm
                color: "#F59E0B"
                icon: "fa-solid fa-pen-to-square"
                label: qsTr("Édition rapide")
                onClicked: card.page.runAction("review")
            }
        }
    }

    component AccChip: Rectangle {
        property string text
        property color tint
        height: 22
        width: chipText.implicitWidth + 12
        radius: 6
        color: Qt.rgba(tint.r, tint.g, tint.b, 0.12)
        ZvLabel { id: chipText; anchors.centerIn: parent; text: parent.text; textStyle: ZvText.xs(parent.tint, 600) }
    }
    component SectionTitle: Row {
        property var icon
        property string text
        property color tint
        spacing: 6
        ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: parent.icon; size: 11; color: parent.tint }
        ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.text.toUpperCase(); textStyle: ZvText.xs11(parent.tint, 700) }
    }
    component Kv: Item {
        property string label
        default property alias value: valueHolder.data
        width: parent ? parent.width : 0
        implicitHeight: Math.max(kvLabel.implicitHeight, valueHolder.childrenRect.height)
        ZvLabel { id: kvLabel; width: 130; text: parent.label; textStyle: ZvText.xs(ZvTheme.textSecondary); wrapMode: Text.Wrap }
        Item {
            id: valueHolder
            anchors.left: kvLabel.right
            anchors.right: parent.right
            height: childrenRect.height
        }
    }
    component KvText: ZvLabel {
        anchors.right: parent ? parent.right : undefined
        horizontalAlignment: Text.AlignRight
    }
    component Stat: Rectangle {
        property string label
        property string value
        property var bg
        property var fg
        width: (parent.width - 16) / 3
        height: 56
        radius: 8
        color: bg !== undefined ? bg : ZvTheme.surfaceAlt
        Column {
            anchors.centerIn: parent
            spacing: 2
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.label.toUpperCase(); textStyle: ZvText.xxs(parent.parent.fg !== undefined ? parent.parent.fg : ZvTheme.textMuted, 600) }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: parent.parent.value; textStyle: ZvText.sm(parent.parent.fg !== undefined ? parent.parent.fg : ZvTheme.textPrimary, 700) }
        }
    }

    Column {
        width: parent.width
        spacing: 12
        Loader {
            active: card.extrasBelow
            visible: active
            sourceComponent: headerExtras
        }
        Item { visible: card.extrasBelow; width: 1; height: 12 }

        SectionTitle { icon: "fa-solid fa-book-open"; text: "WinAuditor Connect"; tint: "#6366F1" }
        ZvLabel {
            visible: !card.acc.connected || !card.acc.hasLink
            width: parent.width
            wrapMode: Text.Wrap
            text: !card.acc.connected ? qsTr("Compte WinAuditor non connecté.") : qsTr("Pas encore reconnu dans le dossier du comptable.")
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        Column {
            visible: !!card.acc.connected && !!card.acc.hasLink
            width: parent.width
            spacing: 8
            Kv {
                label: qsTr("Pièce comptable")
                Row {
                    anchors.right: parent.right
                    spacing: 6
                    AccChip { text: card.acc.entry || ""; tint: "#6366F1" }
                    AccChip { text: card.acc.statusLabel || ""; tint: card.acc.statusColor || ZvTheme.textMuted }
                }
            }
            Kv { visible: !!card.acc.hasSupplierNumber; label: qsTr("N° chez le comptable"); KvText { text: card.acc.supplierNumber || ""; textStyle: ZvText.mono(ZvTheme.textPrimary, 12) } }
            Kv { label: qsTr("Chez le comptable"); KvText { text: card.acc.atAccountant || ""; textStyle: ZvText.xs(ZvTheme.textPrimary) } }
            Kv {
                label: qsTr("Compte du comptable")
                KvText { text: card.acc.hasAccount ? card.acc.account : qsTr("à lire"); textStyle: ZvText.xs(card.acc.hasAccount ? ZvTheme.textPrimary : ZvTheme.textMuted) }
            }
            Kv {
                label: qsTr("Compte Orvantis")
                KvText {
                    text: card.acc.hasOwnAccount ? card.acc.ownAccount : card.acc.hasAccount ? qsTr("aucun équivalent") : "—"
                    textStyle: ZvText.xs(card.acc.hasOwnAccount ? ZvTheme.textPrimary : "#EF4444")
                }
            }
            Kv { visible: (card.acc.syncedAt || "").length > 0; label: qsTr("Imputation appliquée"); KvText { text: card.acc.syncedAt || ""; textStyle: ZvText.xs("#16A34A", 600) } }
        }
        DocumentPageRule { width: parent.width }

        SectionTitle { icon: "fa-solid fa-circle-check"; text: "Brisquel"; tint: "#7C3AED" }
        ZvLabel { visible: !card.acc.booked; text: qsTr("Pas encore comptabilisé dans Brisquel."); textStyle: ZvText.xs(ZvTheme.textMuted) }
        Row {
            visible: !!card.acc.booked
            spacing: 8
            AccChip { text: qsTr("Comptabilisé"); tint: "#7C3AED" }
            ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: card.acc.bookedText || ""; textStyle: ZvText.xs(ZvTheme.textPrimary) }
        }
        ZvLabel { visible: !!card.acc.locked; text: qsTr("Verrouillé par le comptable"); textStyle: ZvText.xs("#F59E0B", 600) }
        DocumentPageRule { width: parent.width }

        SectionTitle { icon: "fa-solid fa-paper-plane"; text: qsTr("Envois au comptable"); tint: "#3B82F6" }
        ZvLabel { visible: !card.acc.sends || card.acc.sends.length === 0; text: qsTr("Aucun envoi enregistré."); textStyle: ZvText.xs(ZvTheme.textMuted) }
        Repeater {
            model: card.acc.sends || []
            delegate: ZvLabel { required property string modelData; width: parent ? parent.width : 0; elide: Text.ElideRight; text: modelData; textStyle: ZvText.xs(ZvTheme.textPrimary) }
        }
        DocumentPageRule { width: parent.width }

        SectionTitle { icon: "fa-solid fa-building-columns"; text: qsTr("Rapprochement bancaire"); tint: "#16A34A" }
        Row {
            width: parent.width
            spacing: 8
            Stat { label: qsTr("Paiements"); value: String(card.acc.payments || 0) }
            Stat { label: qsTr("Payé"); value: card.acc.paidText || "" }
            Stat {
                label: card.acc.isPaid ? qsTr("Soldé") : qsTr("Reste")
                value: card.acc.balanceText || ""
                bg: card.acc.isPaid ? Qt.rgba(0.086, 0.639, 0.290, 0.12) : Qt.rgba(0.961, 0.620, 0.043, 0.12)
                fg: card.acc.isPaid ? "#16A34A" : "#F59E0B"
            }
        }
    }
}
