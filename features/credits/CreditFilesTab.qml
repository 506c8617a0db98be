import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The documents of a credit: the upload zone (a click opens the picker; its progress while it sends), then
// one row per document with its preview and download; deleting a document is web only.
Column {
    id: root

    property CreditDetailState detailState: null

    objectName: "creditFilesTab"
    spacing: 12

    Rectangle {
        objectName: "creditUploadZone"
        width: parent.width
        height: 110
        radius: ZvRadius.rLg
        border.width: 2
        border.color: zoneHover.hovered ? "#0D9488" : ZvTheme.border
        color: zoneHover.hovered ? (ZvTheme.isDark ? "#1F14B8A6" : "#F0FDFA") : "transparent"
        Behavior on color { enabled: !ZvTheme.switching; ColorAnimation { duration: 150 } }
        Column {
            id: dropColumn
            readonly property bool uploading: root.detailState.actions.indexOf("upload") >= 0
            anchors.centerIn: parent
            spacing: 6
            ZvIcon { visible: !dropColumn.uploading; anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.solid(0xF0EE); size: 22; color: "#0D9488" }
            ZvSpinner { visible: dropColumn.uploading; anchors.horizontalCenter: parent.horizontalCenter }
            ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Glissez vos fichiers ici ou parcourez"); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium) }
            ZvLabel {
                anchors.horizontalCenter: parent.horizontalCenter
                text: dropColumn.uploading ? Ops.integer(root.detailState.uploadProgress * 100) + " %" : qsTr("PDF, JPG, PNG - Max 50 Mo")
                textStyle: ZvText.xxs(ZvTheme.textMuted)
            }
        }
        ZvHover { id: zoneHover; anchors.fill: parent; focusRadius: parent.radius; onTapped: root.detailState.upload() }
    }

    Column {
        visible: root.detailState.files.length === 0
        width: parent.width
        spacing: 4
        ZvIcon { anchors.horizontalCenter: parent.horizontalCenter; icon: ZvIcons.regular(0xF15B); size: 20; color: ZvTheme.textMuted }
        ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Aucun document joint"); textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium) }
        ZvLabel { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Ajoutez un contrat ou document lié à ce crédit"); textStyle: ZvText.xxs(ZvTheme.textMuted) }
    }

    Repeater {
        model: root.detailState.files
        Rectangle {
            id: fileRow
            required property var modelData
            readonly property var look: root.detailState.fileIcon(modelData)
            readonly property bool hasUrl: !!modelData.url
            objectName: "creditFileRow"
            width: root.width
            height: 56
            radius: ZvRadius.rMd
            color: "transparent"
            border.color: ZvTheme.border
            Rectangle {
                id: iconBox
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                width: 34; height: 34; radius: 8
                color: ZvTheme.surfaceAlt
                ZvIcon { anchors.centerIn: parent; icon: fileRow.look.icon; size: 15; color: fileRow.look.color ? fileRow.look.color : ZvTheme.textMuted }
            }
            Column {
                anchors.left: iconBox.right
                anchors.leftMargin: 10
                anchors.right: actions.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                ZvLabel { width: parent.width; text: fileRow.modelData.fileName; elide: Text.ElideRight; maximumLineCount: 1; textStyle: ZvText.xs(ZvTheme.textPrimary, Font.Medium) }
                ZvLabel {
                    width: parent.width
                    text: [fileRow.modelData.sizeFormatted || "", fileRow.modelData.createdAt ? Ops.dateSlash(fileRow.modelData.createdAt) : ""].filter((t) => t.length > 0).join(" · ")
                    textStyle: ZvText.xxs(ZvTheme.textMuted)
                }
            }
            Row {
                id: actions
                anchors.right: parent.right
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                ZvScheduleAction {
                    icon: ZvIcons.regular(0xF06E); label: qsTr("Aperçu"); enabled: fileRow.hasUrl
                    onPressed: root.detailState.preview(fileRow.modelData.fileName, fileRow.modelData.url, fileRow.modelData.mime || "")
                }
                ZvScheduleAction {
                    icon: ZvIcons.solid(0xF019); label: qsTr("Télécharger"); enabled: fileRow.hasUrl
                    onPressed: Ops.openUrl(Ops.absUrl(fileRow.modelData.url))
                }
                ZvScheduleAction { icon: ZvIcons.regular(0xF2ED); label: qsTr("Supprimer"); hover: "#DC2626"; webOnly: true }
            }
        }
    }
}
