import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Vat

// The body of "Confirmer la soumission": the reminder that a submission only marks the period as passed on to the
// accountant and files nothing, the link to Intervat, then "Annuler" and "Confirmer" (which close with false or true).
Column {
    id: root

    property PageContext context: null
    readonly property ZvOverlayRequest request: {
        for (let p = parent; p; p = p.parent)
            if (p.overlayRequest !== undefined && p.overlayRequest)
                return p.overlayRequest;
        return null;
    }
    readonly property color ink: ZvTheme.isDark ? "#FCD34D" : "#92400E"

    objectName: "vatSubmitNotice"
    width: parent ? parent.width : 420
    spacing: 20

    Rectangle {
        width: parent.width
        implicitHeight: notice.implicitHeight + 32
        radius: 14
        color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.12) : "#FFFBEB"
        border.color: ZvTheme.isDark ? Qt.rgba(0.96, 0.62, 0.04, 0.35) : "#FCD34D"
        border.width: 1
        Column {
            id: notice
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 10
            Row {
                spacing: 8
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF071); size: 14; color: ZvTheme.isDark ? "#FCD34D" : "#D97706" }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("Rappel important"); textStyle: ZvText.sm(root.ink, Font.Bold) }
            }
            Text {
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: 13
                font.family: ZvText.sm().family
                color: root.ink
                text: VatNoticeText.boldOdd([qsTr("Cette action marque simplement la période comme "), qsTr("transmise à votre comptable"), qsTr(". Elle "),
                                      qsTr("n'envoie aucune déclaration au SPF Finances"), qsTr(".")])
            }
            Text {
                objectName: "vatSubmitNoticeIntervat"
                width: parent.width
                wrapMode: Text.WordWrap
                textFormat: Text.StyledText
                font.pixelSize: 13
                font.family: ZvText.sm().family
                color: root.ink
                linkColor: root.ink
                text: VatNoticeText.boldOdd([qsTr("La soumission directe depuis Orvantis est "), qsTr("prochainement disponible"), qsTr(", en cours de développement.")])
                      + "<br><br>" + VatNoticeText.boldOdd([qsTr("En attendant, pour soumettre votre déclaration officielle, utilisez ")])
                      + "<a href=\"intervat\"><b>" + VatNoticeText.boldOdd([qsTr("Intervat")]) + "</b></a>" + VatNoticeText.boldOdd([qsTr(".")])
                onLinkActivated: if (root.context) root.context.openUrl(VatNoticeText.intervatUrl)
                HoverHandler { cursorShape: parent.hoveredLink ? Qt.PointingHandCursor : Qt.ArrowCursor }
            }
        }
    }

    Flow {
        width: parent.width
        spacing: 10
        layoutDirection: Qt.RightToLeft
        ZvButton {
            objectName: "vatSubmitConfirm"
            label: qsTr("Confirmer")
            icon: ZvIcons.regular(0xF1D8)
            onClicked: if (root.request) root.request.close(true)
        }
        ZvButton {
            objectName: "vatSubmitCancel"
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: if (root.request) root.request.close(false)
        }
    }
}
