import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// "Paiement bancaire": the bank transactions linked to a document under review, the backend's
// suggestions with their match score, and the manual payment. One action at a time; `paymentChanged`
// is raised after a link, an unlink or a recorded payment (and told to the editor's `page`).
ZvCard {
    id: card

    property Item page: null
    property var documentId: page && page.controller ? page.controller.documentId : 0
    property string typeSlug: page ? page.typeSlug : ""
    readonly property alias bankState: bank

    signal paymentChanged()

    objectName: "documentFormBankCard"
    title: qsTr("Paiement bancaire")
    icon: "fa-solid fa-building-columns"
    trailing: Component {
        Row {
            spacing: 8
            ZvBadge {
                objectName: "bankPaidBadge"
                anchors.verticalCenter: parent.verticalCenter
                visible: bank.paidBadge.length > 0
                text: bank.paidBadge
                variant: ZvBadgeVariant.Success
                size: ZvBadgeSize.Sm
                icon: "fa-solid fa-check"
            }
            ZvLabel {
                objectName: "bankRemaining"
                anchors.verticalCenter: parent.verticalCenter
                visible: text.length > 0
                text: bank.remainingText
                textStyle: ZvText.sm(ZvTheme.textSecondary, 600)
            }
            ZvIconButton {
                objectName: "bankRefresh"
                anchors.verticalCenter: parent.verticalCenter
                size: 30
                icon: "fa-solid fa-rotate"
                tooltip: qsTr("Actualiser")
                enabled: !bank.loading
                onClicked: bank.reload()
            }
        }
    }

    DocumentBankPaymentState {
        id: bank
        objectName: "documentBankState"
        context: AppServices.pageContext
        documentId: card.documentId
        onPaymentChanged: {
            card.paymentChanged();
            if (card.page)
                card.page.cardChanged(false);
        }
    }

    component TxRow: Rectangle {
        id: txRow
        property string title
        property string subtitle
        property string amount
        property bool linked: false
        property Component leading: null
        property Component trailingAction: null

        width: parent ? parent.width : 0
        height: Math.max(52, rowContent.implicitHeight + 20)
        radius: 12
        color: linked ? Qt.rgba(0.09, 0.64, 0.29, ZvTheme.isDark ? 0.14 : 0.07) : ZvTheme.surface
        border.color: linked ? Qt.rgba(0.09, 0.64, 0.29, 0.45) : ZvTheme.border

        Row {
            id: rowContent
            anchors.verticalCenter: parent.verticalCenter
            x: 12
            width: parent.width - 24
            spacing: 10
            Loader {
                id: lead
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: txRow.leading
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: rowContent.width - lead.width - amountText.width - action.width - 3 * rowContent.spacing
                spacing: 2
                ZvLabel {
                    width: parent.width
                    text: txRow.title
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
                }
                ZvLabel {
                    width: parent.width
                    visible: txRow.subtitle.length > 0
                    text: txRow.subtitle
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
            ZvLabel {
                id: amountText
                anchors.verticalCenter: parent.verticalCenter
                text: txRow.amount
                textStyle: ZvText.sm(ZvTheme.textPrimary, 700)
            }
            Loader {
                id: action
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: txRow.trailingAction
            }
        }
    }

    ZvSkeletonLines {
        objectName: "bankSkeleton"
        visible: bank.loading
        width: parent.width
        lines: 2
    }

    ZvLabel {
        objectName: "bankError"
        visible: !bank.loading && bank.hasError
        width: parent.width
        text: qsTr("Rapprochement indisponible")
        textStyle: ZvText.sm(ZvTheme.textMuted)
    }

    Column {
        visible: !bank.loading && !bank.hasError
        width: parent.width
        spacing: 8

        Repeater {
            model: bank.links
            delegate: TxRow {
                required property var modelData
                objectName: "bankLinkRow"
                linked: true
                title: modelData.title
                subtitle: modelData.subtitle
                amount: modelData.amount
                leading: Component { ZvIcon { icon: "fa-solid fa-link"; size: 14; color: "#16A34A" } }
                trailingAction: Component {
                    ZvIconButton {
                        objectName: "bankUnlink"
                        size: 30
                        icon: "fa-solid fa-link-slash"
                        tooltip: qsTr("Délier")
                        enabled: bank.idle
                        onClicked: bank.unlink(modelData.id)
                    }
                }
            }
        }

        Repeater {
            model: bank.suggestions
            delegate: TxRow {
                required property var modelData
                objectName: "bankSuggestionRow"
                title: modelData.title
                subtitle: modelData.subtitle
                amount: modelData.amount
                leading: Component {
                    ZvBadge {
                        objectName: "bankScore"
                        text: modelData.scoreText
                        size: ZvBadgeSize.Sm
                        variant: modelData.strong ? ZvBadgeVariant.Success : ZvBadgeVariant.Warning
                    }
                }
                trailingAction: Component {
                    ZvButton {
                        objectName: "bankLink"
                        size: ZvButtonSize.Sm
                        label: qsTr("Lier")
                        loading: bank.busy !== undefined && bank.busy === modelData.txId
                        enabled: bank.idle
                        onClicked: bank.link(modelData.txId, modelData.suggestedAmount)
                    }
                }
            }
        }

        ZvLabel {
            objectName: "bankEmpty"
            visible: bank.showEmpty
            width: parent.width
            wrapMode: Text.Wrap
            text: qsTr("Aucune transaction bancaire correspondante pour le moment (montant, date, communication).")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }

        Rectangle {
            objectName: "bankManualBox"
            visible: bank.showManual
            width: parent.width
            height: manualColumn.implicitHeight + 24
            radius: 12
            color: "transparent"
            border.color: ZvTheme.border
            Column {
                id: manualColumn
                x: 12
                y: 12
                width: parent.width - 24
                spacing: 6
                ZvLabel {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("Pas de paiement bancaire détecté ?")
                    textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
                }
                ZvLabel {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: qsTr("Enregistrer un paiement manuel : carte bancaire, compte bancaire, espèces…")
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
                ZvButton {
                    objectName: "bankManual"
                    size: ZvButtonSize.Sm
                    icon: "fa-solid fa-money-bill-wave"
                    label: qsTr("Paiement manuel")
                    loading: bank.busy !== undefined && bank.busy === 0
                    enabled: bank.idle
                    onClicked: bank.manual(card.typeSlug)
                }
            }
        }
    }
}
