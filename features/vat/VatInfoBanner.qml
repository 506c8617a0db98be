import QtQuick
import Orvantis.Ui
import Orvantis.Vat

// The amber notice that the VAT page is a follow-up only and files nothing, with "Aller sur Intervat". On a phone the
// button comes under the text.
Rectangle {
    id: root

    property bool mobile: false
    readonly property color ink: ZvTheme.isDark ? "#FCD34D" : "#92400E"

    signal openIntervat()

    objectName: "vatInfoBanner"
    implicitHeight: layout.implicitHeight + 32
    radius: 16
    color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFBEB"
    border.color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.35) : "#FDE68A"
    border.width: 1

    Item {
        id: layout
        x: 16
        y: 16
        width: parent.width - 32
        implicitHeight: root.mobile ? Math.max(icon.height, texts.implicitHeight) + 12 + button.height : Math.max(icon.height, texts.implicitHeight, button.height)

        ZvIconBox {
            id: icon
            size: 40
            icon: ZvIcons.solid(0xF05A)
            backgroundColor: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.2) : "#FEF3C7"
            iconColor: ZvTheme.isDark ? "#FCD34D" : "#D97706"
        }
        Column {
            id: texts
            x: icon.width + 12
            width: layout.width - x - (root.mobile ? 0 : button.width + 16)
            spacing: 4
            ZvLabel { width: parent.width; text: qsTr("Suivi informatif uniquement"); wrapMode: Text.WordWrap; textStyle: ZvText.sm(root.ink, Font.DemiBold) }
            Text {
                objectName: "vatInfoBannerText"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: 13
                font.family: ZvText.sm().family
                color: root.ink
                // Each fragment is translated by itself; the bold ones are marked after translation.
                text: VatNoticeText.boldOdd([qsTr("Cette page vous permet de suivre vos périodes TVA et de noter quand vous avez transmis vos documents à votre comptable. Elle n'envoie "),
                                     qsTr("aucune déclaration au SPF Finances"), qsTr(". La soumission directe depuis Orvantis est "), qsTr("prochainement disponible"),
                                     qsTr(" · cette fonctionnalité est en cours de développement. En attendant, pour introduire votre déclaration TVA officielle, rendez-vous sur Intervat :")])
            }
        }
        ZvButton {
            id: button
            objectName: "vatIntervatButton"
            x: root.mobile ? 0 : layout.width - width
            y: root.mobile ? Math.max(icon.height, texts.implicitHeight) + 12 : (layout.implicitHeight - height) / 2
            size: ZvButtonSize.Sm
            color: "#F59E0B"
            icon: ZvIcons.solid(0xF08E)
            label: qsTr("Aller sur Intervat")
            onClicked: root.openIntervat()
        }
    }
}
