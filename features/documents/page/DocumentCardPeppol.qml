import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// The document's Peppol state and the button that sends it through Peppol.
ZvCard {
    id: card

    property Item page
    readonly property var detail: page ? page.detail : undefined
    readonly property var verdict: page ? page.pageState.peppol : ({})
    readonly property string kind: verdict.kind || "unavailable"
    readonly property string reason: verdict.label || ""
    readonly property color verdictColor: kind === "sendable" ? "#4F46E5" : (verdict.color || ZvTheme.textMuted)

    objectName: "documentCardPeppol"
    title: "Peppol"
    leading: Component {
        Rectangle {
            width: 32
            height: 32
            radius: 16
            color: ZvTheme.accentSoft
            ZvPeppolIcon { anchors.centerIn: parent; size: 16; tint: ZvTheme.accent }
        }
    }

    Column {
        width: parent.width
        spacing: 12
        Flow {
            width: parent.width
            spacing: 8
            ZvPeppolIcon {
                size: 16
                tint: card.verdictColor
                HoverHandler { id: logoHover }
                ZvTooltip { visible: logoHover.hovered && card.reason.length > 0; text: card.reason }
            }
            ZvBadge {
                objectName: "documentPeppolBadge"
                size: ZvBadgeSize.Sm
                text: card.kind === "sent" ? ((card.detail !== undefined && card.detail.peppol.state) ? card.detail.peppol.state : qsTr("Envoyé via Peppol"))
                    : card.kind === "sendable" ? qsTr("Prêt à envoyer") : card.reason
                variant: card.kind === "sent" ? ZvBadgeVariant.Indigo : card.kind === "error" ? ZvBadgeVariant.Danger
                       : card.kind === "sendable" ? ZvBadgeVariant.Success : ZvBadgeVariant.Neutral
                icon: card.kind === "sent" ? "fa-solid fa-circle-check" : card.kind === "error" ? "fa-solid fa-triangle-exclamation" : "fa-solid fa-paper-plane"
            }
            ZvBadge {
                visible: card.detail !== undefined && !!card.detail.peppol.networkStatus && card.detail.peppol.networkStatus.length > 0
                size: ZvBadgeSize.Sm
                variant: ZvBadgeVariant.Outline
                text: card.detail !== undefined && card.detail.peppol.networkStatus ? card.detail.peppol.networkStatus : ""
            }
        }
        InfoField {
            visible: card.detail !== undefined && !!card.detail.peppol.certifiedCompany && card.detail.peppol.certifiedCompany.length > 0
            width: parent.width
            label: qsTr("Destinataire certifié")
            value: card.detail !== undefined && card.detail.peppol.certifiedCompany ? card.detail.peppol.certifiedCompany : ""
        }
        ZvButton {
            objectName: "documentPeppolSend"
            visible: card.kind !== "sent"
            size: ZvButtonSize.Sm
            color: "#4F46E5"
            icon: "fa-solid fa-paper-plane"
            label: qsTr("Envoyer via Peppol")
            enabled: card.kind === "sendable"
            tooltip: card.kind === "sendable" ? "" : card.reason
            onClicked: card.page.runAction("sendPeppol")
        }
    }
}
