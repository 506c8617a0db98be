import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The request for a Peppol identity: the company data it is made for, the optional register extract
// as a PDF (chosen through the file dialog, at most 5 MB) and "Annuler" / "Soumettre". The modal ends
// with true on "Soumettre"; the file stays with the section's state.
Column {
    id: root

    property PeppolSectionState section
    property bool submitting: false

    objectName: "peppolGenerateForm"
    width: parent ? parent.width : 560
    spacing: 20

    Rectangle {
        width: parent.width
        height: infoColumn.implicitHeight + 32
        radius: 14
        color: "transparent"
        border.width: 1
        border.color: ZvTheme.border
        Column {
            id: infoColumn
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12
            ZvLabel { text: qsTr("Informations de l’entreprise"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
            ZvFormGrid {
                id: infoGrid
                readonly property var entries: root.section ? root.section.companyInfo : []
                width: parent.width
                PeppolInfoEntry { entry: infoGrid.entries[0] }
                PeppolInfoEntry { entry: infoGrid.entries[1] }
                ZvFormSpan { PeppolInfoEntry { width: parent.width; entry: infoGrid.entries[2] } }
                PeppolInfoEntry { entry: infoGrid.entries[3] }
                PeppolInfoEntry { entry: infoGrid.entries[4] }
            }
        }
    }

    Row {
        spacing: 6
        ZvLabel { text: qsTr("Envoyez votre Extrait Intégral"); textStyle: ZvText.sm(ZvTheme.textPrimary, 700) }
        ZvLabel { text: qsTr("(optionnel)"); textStyle: ZvText.sm(ZvTheme.textMuted) }
    }

    Rectangle {
        objectName: "peppolDropZone"
        visible: root.section && !root.section.hasFormFile
        width: parent.width
        height: 150
        radius: 14
        color: dropHover.hovered ? Qt.rgba(0.39, 0.4, 0.95, 0.06) : "transparent"
        border.width: dropHover.hovered ? 2 : 1
        border.color: dropHover.hovered ? "#FF6366F1" : ZvTheme.border
        Column {
            anchors.centerIn: parent
            spacing: 8
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 56
                height: 56
                radius: 14
                color: ZvTheme.surfaceAlt
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.regular(0xF1C1); size: 24; color: "#FFEF4444" }
            }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Déposez votre PDF ici..."); textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Cliquez ou glissez votre fichier ici"); textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
        ZvHover { id: dropHover; anchors.fill: parent; focusRadius: 14; onTapped: root.section.pickFile() }
    }

    Rectangle {
        objectName: "peppolChosenFile"
        visible: root.section && root.section.hasFormFile
        width: parent.width
        height: 64
        radius: 14
        color: ZvTheme.surfaceAlt
        border.width: 1
        border.color: ZvTheme.border
        Rectangle {
            id: pdfTile
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 10
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#FFEF4444" }
                GradientStop { position: 1; color: "#FFDC2626" }
            }
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF1C1); size: 18; color: "white" }
        }
        Column {
            anchors.left: pdfTile.right
            anchors.leftMargin: 12
            anchors.right: removeFile.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2
            ZvLabel { objectName: "peppolFileName"; width: parent.width; text: root.section ? root.section.formFileName : ""; textFormat: Text.PlainText; elide: Text.ElideRight; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            ZvLabel { objectName: "peppolFileSize"; text: root.section ? root.section.formFileSize : ""; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
        ZvIconButton {
            id: removeFile
            objectName: "peppolRemoveFile"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            icon: ZvIcons.solid(0xF00D)
            tooltip: qsTr("Supprimer")
            onClicked: root.section.clearFile()
        }
    }

    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        textFormat: Text.StyledText
        font.pixelSize: 12
        color: ZvTheme.textMuted
        linkColor: "#FF4F46E5"
        text: qsTr("Veuillez téléverser l’extrait intégral de rôle de votre entreprise.\n").replace("\n", "<br>")
              + qsTr("Ce document est disponible sur MyEnterprise : Votre numéro de TVA → Documents officiels → Extrait intégral → Télécharger le plus récent ")
              + "<a href=\"myenterprise\">MyEnterprise</a>"
        onLinkActivated: root.section.openMyEnterprise()
        HoverHandler { cursorShape: parent.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.ArrowCursor }
    }

    Row {
        width: parent.width
        spacing: 12
        ZvButton {
            objectName: "peppolGenerateCancel"
            width: (parent.width - 12) / 2
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: root.ZvOverlay.close(false)
        }
        ZvButton {
            objectName: "peppolGenerateSubmit"
            width: (parent.width - 12) / 2
            label: qsTr("Soumettre")
            variant: ZvButtonVariant.Gradient
            icon: ZvIcons.solid(0xF00C)
            loading: root.submitting
            onClicked: {
                root.submitting = true;
                root.ZvOverlay.close(true);
            }
        }
    }
}
