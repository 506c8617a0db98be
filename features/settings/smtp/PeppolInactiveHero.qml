import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The banner of a shop without a Peppol identity: its request under review (with the date it was
// sent), or the invitation to request one, with a warning when the shop has no VAT number.
Rectangle {
    id: root

    property PeppolSectionState section

    objectName: "peppolInactiveHero"
    height: heroColumn.implicitHeight + 56
    radius: 20
    gradient: Gradient {
        GradientStop { position: 0; color: ZvTheme.isDark ? "#FF1F2937" : "#FFF9FAFB" }
        GradientStop { position: 1; color: ZvTheme.isDark ? "#FF111827" : "#FFF3F4F6" }
    }
    border.width: 1
    border.color: ZvTheme.border

    Column {
        id: heroColumn
        anchors.horizontalCenter: parent.horizontalCenter
        y: 28
        width: parent.width - 48
        spacing: 14

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 18
            color: ZvTheme.isDark ? "#FF374151" : "#FFE5E7EB"
            ZvPeppolIcon { anchors.centerIn: parent; size: 30; tint: ZvTheme.textMuted }
        }
        ZvLabel {
            objectName: "peppolHeroTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.section.reviewPending ? qsTr("Demande en cours de validation") : qsTr("Aucun identifiant Peppol configuré")
            textStyle: ZvText.lg(ZvTheme.textPrimary, 700)
        }
        ZvLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(448, parent.width)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.section.reviewPending ? qsTr("Votre demande est en cours de validation. Vous serez notifié une fois acceptée.")
                                             : qsTr("Générez votre identifiant pour activer les échanges sur Peppol.")
            textStyle: ZvText.sm(ZvTheme.textMuted)
        }
        Rectangle {
            objectName: "peppolReviewPill"
            visible: root.section.reviewPending
            anchors.horizontalCenter: parent.horizontalCenter
            width: reviewRow.implicitWidth + 24
            height: 30
            radius: 15
            color: ZvTheme.isDark ? Qt.rgba(0.39, 0.4, 0.95, 0.2) : "#FFEEF2FF"
            Row {
                id: reviewRow
                anchors.centerIn: parent
                spacing: 8
                ZvSpinner { anchors.verticalCenter: parent.verticalCenter; size: 12; strokeWidth: 2; color: "#FF4F46E5" }
                ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: qsTr("En cours de traitement"); textStyle: ZvText.xs("#FF4F46E5", 600) }
            }
        }
        ZvLabel {
            objectName: "peppolPendingSince"
            visible: root.section.reviewPending && text.length > 0
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.section.pendingSince
            textStyle: ZvText.xs(ZvTheme.textMuted)
        }
        Rectangle {
            objectName: "peppolMissingVat"
            visible: !root.section.reviewPending && root.section.missingVat
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, vatRow.implicitWidth + 24)
            height: vatRow.implicitHeight + 12
            radius: 14
            color: "#FFFEF3C7"
            Row {
                id: vatRow
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 24)
                spacing: 6
                ZvIcon { anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF071); size: 12; color: "#FFB45309" }
                ZvLabel { text: qsTr("Aucun numéro de TVA n'est renseigné dans vos paramètres."); wrapMode: Text.WordWrap; textStyle: ZvText.xs("#FFB45309", 600) }
            }
        }
        ZvButton {
            objectName: "peppolGenerate"
            visible: !root.section.reviewPending
            anchors.horizontalCenter: parent.horizontalCenter
            label: root.section.sending && root.section.sendProgress >= 0 ? qsTr("Envoi… %1 %").arg(Math.round(root.section.sendProgress * 100)) : qsTr("Générer mon identifiant Peppol")
            variant: ZvButtonVariant.Gradient
            icon: ZvIcons.solid(0xF067)
            loading: root.section.sending
            onClicked: root.section.generate()
        }
    }
}
