import QtQuick
import Orvantis.Ui

// The collapsible panel that explains how to install the signature in the common mail programs.
Rectangle {
    id: root

    property bool open: false

    objectName: "signatureInstallHelp"
    implicitHeight: header.height + (open ? steps.implicitHeight + 12 : 0)
    radius: 12
    color: ZvTheme.surface
    border.width: 1
    border.color: ZvTheme.border
    clip: true

    Item {
        id: header
        width: parent.width
        height: Math.max(44, installTitle.implicitHeight + 16)
        ZvIcon { id: q; x: 12; anchors.verticalCenter: parent.verticalCenter; icon: ZvIcons.solid(0xF059); size: 14; color: "#FF6366F1" }
        ZvLabel {
            id: installTitle
            anchors.left: q.right
            anchors.leftMargin: 8
            anchors.right: chevron.left
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Installer la signature dans votre messagerie")
            textStyle: ZvText.sm(ZvTheme.textPrimary, 600)
            wrapMode: Text.WordWrap
        }
        ZvIcon {
            id: chevron
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            icon: ZvIcons.solid(0xF078)
            size: 12
            rotation: root.open ? 180 : 0
            Behavior on rotation { NumberAnimation { duration: 150 } }
        }
        ZvHover { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onTapped: root.open = !root.open }
    }
    Column {
        id: steps
        visible: root.open
        x: 12
        y: header.height
        width: parent.width - 24
        spacing: 6
        Repeater {
            model: [
                qsTr("Mail (Mac) : Mail › Réglages › Signatures › « + », puis collez (Cmd+V) dans la zone de droite. Décochez « Toujours utiliser ma police par défaut »."),
                qsTr("iPhone / iPad : ouvrez la page de copie dans Safari, touchez « Copier la signature », puis Réglages › Mail › Signature et collez. iOS conserve le texte et les liens, mais peut ignorer les images."),
                qsTr("Gmail : Paramètres › Voir tous les paramètres › Signature › « Créer », collez, puis choisissez-la comme signature par défaut."),
                qsTr("Outlook : Paramètres › Courrier › Rédiger et répondre › Signatures, collez, puis enregistrez.")
            ]
            Row {
                required property string modelData
                required property int index
                width: steps.width
                ZvLabel { width: 18; text: (parent.index + 1) + "."; textStyle: ZvText.xs(ZvTheme.textMuted, 600); verticalAlignment: Text.AlignTop }
                ZvLabel { width: parent.width - 18; text: parent.modelData; textStyle: ZvText.sans(ZvTheme.textSecondary, 12, -1, 1.6); wrapMode: Text.Wrap; verticalAlignment: Text.AlignTop }
            }
        }
    }
}
