import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The PDF upload form: a drop zone that opens the file dialog on a click, or the picked file's
// row with its size; the notice and a disabled "Enregistrer" (the file is stored on the web).
Column {
    id: root

    property string notice
    readonly property alias upload: upload

    objectName: "legalTermsUploadForm"
    width: parent ? parent.width : 400
    spacing: 16

    LegalTermsUploadState {
        id: upload
        objectName: "legalTermsUploadState"
    }

    Rectangle {
        objectName: "legalDropZone"
        visible: !upload.hasFile
        width: root.width
        height: dropColumn.implicitHeight + 48
        radius: 16
        color: "transparent"
        border.width: 2
        border.color: dropHover.hovered ? "#FFA5B4FC" : ZvTheme.border
        Column {
            id: dropColumn
            anchors.centerIn: parent
            width: parent.width - 32
            spacing: 8
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 48
                height: 48
                radius: 24
                color: ZvTheme.surfaceAlt
                ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF093); size: 18; color: ZvTheme.textMuted }
            }
            ZvLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("Déposez votre fichier PDF ici ou cliquez pour parcourir")
                textStyle: ZvText.sm(ZvTheme.textPrimary, 500)
            }
            ZvLabel {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("PDF uniquement, max 10 MB")
                textStyle: ZvText.xs(ZvTheme.textMuted)
            }
        }
        ZvHover {
            id: dropHover
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onTapped: upload.pick()
        }
    }
    Rectangle {
        objectName: "legalPickedFile"
        visible: upload.hasFile
        width: root.width
        height: 64
        radius: 12
        color: ZvTheme.surfaceAlt
        Rectangle {
            id: pdfTile
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 10
            color: ZvTheme.isDark ? Qt.rgba(0.94, 0.27, 0.27, 0.15) : "#FFFEE2E2"
            ZvIcon { anchors.centerIn: parent; icon: ZvIcons.solid(0xF1C1); size: 16; color: "#FFEF4444" }
        }
        Column {
            anchors.left: pdfTile.right
            anchors.leftMargin: 12
            anchors.right: removeButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel { objectName: "legalPickedName"; width: parent.width; text: upload.fileName; textStyle: ZvText.sm(ZvTheme.textPrimary, 500); elide: Text.ElideRight }
            ZvLabel { objectName: "legalPickedSize"; text: upload.sizeText; textStyle: ZvText.xs(ZvTheme.textMuted) }
        }
        ZvIconButton {
            id: removeButton
            objectName: "legalPickedRemove"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            size: 32
            icon: ZvIcons.solid(0xF1F8)
            tooltip: qsTr("Retirer")
            onClicked: upload.clear()
        }
    }
    ZvLabel {
        width: root.width
        text: root.notice
        textStyle: ZvText.xs("#FFD97706")
        wrapMode: Text.Wrap
    }
    Row {
        anchors.right: parent.right
        spacing: 8
        ZvButton {
            label: qsTr("Annuler")
            variant: ZvButtonVariant.Secondary
            onClicked: ZvOverlay.dismiss()
        }
        Item {
            width: uploadSave.implicitWidth
            height: uploadSave.implicitHeight
            ZvButton {
                id: uploadSave
                objectName: "legalUploadSave"
                label: qsTr("Enregistrer")
                icon: ZvIcons.solid(0xF093)
                enabled: false
            }
            ZvHover { anchors.fill: parent; cursorShape: Qt.ForbiddenCursor }
            ZvTooltip { text: root.notice }
        }
    }
}
