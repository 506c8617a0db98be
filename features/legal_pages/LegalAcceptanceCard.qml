import QtQuick
import Orvantis.Ui
import Orvantis.LegalPages

// The user's acceptance of the general terms on a terms page: accepted (green), a newer version to
// sign (amber) or never accepted (violet), with the signed copy and the way to sign.
Rectangle {
    id: card

    required property LegalPageState pageState

    readonly property color tone: pageState.cardState === 0 ? "#FF059669" : (pageState.cardState === 1 ? "#FFD97706" : "#FF7C3AED")
    readonly property var glyph: pageState.cardState === 0 ? ZvIcons.regular(0xf058) : (pageState.cardState === 1 ? ZvIcons.solid(0xf071) : ZvIcons.solid(0xf573))

    height: visible ? body.height + 32 : 0
    radius: 16
    color: Qt.rgba(tone.r, tone.g, tone.b, ZvTheme.isDark ? 0.16 : 0.08)
    border.color: Qt.rgba(tone.r, tone.g, tone.b, 0.35)

    Flow {
        id: body
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        Row {
            spacing: 12
            width: Math.min(640, body.width)
            ZvIcon {
                icon: card.glyph
                size: 20
                color: card.tone
            }
            Column {
                width: parent.width - 32
                spacing: 2
                ZvLabel {
                    objectName: "legalCardTitle"
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: card.pageState.cardTitle
                    textStyle: ZvText.sm(ZvTheme.textPrimary, Font.DemiBold)
                }
                ZvLabel {
                    objectName: "legalCardText"
                    visible: text.length > 0
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: card.pageState.cardText
                    textStyle: ZvText.xs(ZvTheme.textMuted)
                }
            }
        }
        ZvButton {
            objectName: "legalSignedCopy"
            visible: card.pageState.hasAcceptance
            label: qsTr("Voir la copie signée")
            icon: ZvIcons.solid(0xf56d)
            size: ZvButtonSize.Sm
            variant: ZvButtonVariant.Secondary
            onClicked: card.pageState.openSignedCopy()
        }
        ZvButton {
            objectName: "legalSign"
            visible: card.pageState.cardState !== 0
            label: card.pageState.cardState === 1 ? "Signer la nouvelle version" : "Signer et accepter"
            icon: ZvIcons.solid(0xf5ad)
            size: ZvButtonSize.Sm
            onClicked: card.pageState.sign()
        }
    }
}
