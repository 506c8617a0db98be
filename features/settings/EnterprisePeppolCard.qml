import QtQuick
import Orvantis.Ui
import Orvantis.Settings

// The shop's Peppol identifier with a copy button, its network status and, once a lookup answered
// or failed, the details found, the document types, the check's time with "Revérifier", or the
// error with "Réessayer". Directory values are plain text.
Rectangle {
    id: root

    property EnterpriseSectionState section
    readonly property bool registered: section && section.peppolRegistered
    readonly property color accent: registered ? "#FF6366F1" : "#FF64748B"
    readonly property bool showsBody: section && !section.peppolLoading && section.peppolId.length > 0 && (section.hasPeppolStatus || section.peppolError.length > 0)

    objectName: "enterprisePeppolCard"
    color: ZvTheme.surface
    radius: 16
    border.width: 1
    border.color: ZvTheme.border
    implicitHeight: head.height + (showsBody ? body.implicitHeight + 16 : 0)
    height: implicitHeight

    Item {
        id: head
        width: parent.width
        height: 64
        Rectangle {
            id: logoTile
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 40
            height: 40
            radius: 10
            color: Qt.rgba(root.accent.r, root.accent.g, root.accent.b, 0.12)
            ZvPeppolIcon { anchors.centerIn: parent; size: 22 }
        }
        Column {
            anchors.left: logoTile.right
            anchors.leftMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            ZvLabel { text: "Peppol"; textStyle: ZvText.sm(ZvTheme.textPrimary, 600) }
            Row {
                spacing: 4
                TextEdit {
                    objectName: "enterprisePeppolId"
                    anchors.verticalCenter: parent.verticalCenter
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    text: root.section && root.section.peppolId.length > 0 ? root.section.peppolId : "-"
                    color: ZvTheme.textSecondary
                    font.family: ZvText.mono().family
                    font.pixelSize: 12
                }
                ZvIconButton {
                    objectName: "enterprisePeppolCopy"
                    visible: root.section && root.section.peppolId.length > 0
                    anchors.verticalCenter: parent.verticalCenter
                    size: 24
                    icon: ZvIcons.regular(0xF0C5)
                    tooltip: qsTr("Copier")
                    onClicked: root.section.copyPeppolId()
                }
            }
        }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            ZvSpinner { visible: root.section && root.section.peppolLoading && root.section.peppolId.length > 0; anchors.verticalCenter: parent.verticalCenter; size: 10; strokeWidth: 2; color: root.accent }
            Rectangle { visible: !(root.section && root.section.peppolLoading && root.section.peppolId.length > 0); anchors.verticalCenter: parent.verticalCenter; width: 7; height: 7; radius: 4; color: root.accent }
            ZvLabel { objectName: "enterprisePeppolStatus"; anchors.verticalCenter: parent.verticalCenter; text: root.section ? root.section.peppolStatusLabel : ""; textStyle: ZvText.xs(root.accent, 600) }
        }
    }
    Column {
        id: body
        visible: root.showsBody
        x: 12
        y: head.height
        width: parent.width - 24
        spacing: 8
        ZvLabel {
            objectName: "enterprisePeppolError"
            visible: root.section && root.section.peppolError.length > 0
            width: parent.width
            text: root.section ? root.section.peppolError : ""
            textStyle: ZvText.sm("#FFD97706")
            wrapMode: Text.Wrap
        }
        Repeater {
            model: root.section ? root.section.peppolRows : []
            delegate: Row {
                required property var modelData
                width: body.width
                ZvLabel { width: Math.min(190, body.width / 2); text: modelData.label; textStyle: ZvText.xs(ZvTheme.textMuted) }
                TextEdit {
                    width: body.width - Math.min(190, body.width / 2)
                    readOnly: true
                    selectByMouse: true
                    textFormat: TextEdit.PlainText
                    wrapMode: TextEdit.Wrap
                    text: modelData.value
                    color: ZvTheme.textPrimary
                    font.pixelSize: 13
                }
            }
        }
        Flow {
            visible: root.section && root.section.peppolDocumentTypes.length > 0
            width: parent.width
            spacing: 6
            Repeater {
                model: root.section ? root.section.peppolDocumentTypes : []
                delegate: ZvBadge { required property var modelData; text: modelData; variant: ZvBadgeVariant.Indigo; size: ZvBadgeSize.Sm; icon: ZvIcons.regular(0xF15C) }
            }
        }
        Item {
            width: parent.width
            height: 32
            ZvLabel {
                objectName: "enterprisePeppolChecked"
                visible: root.section && root.section.hasPeppolStatus
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - recheck.width - 8
                text: root.section ? root.section.peppolCheckedLine : ""
                textStyle: ZvText.xs(ZvTheme.textMuted)
                wrapMode: Text.Wrap
            }
            ZvButton {
                id: recheck
                objectName: "enterprisePeppolRecheck"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                label: root.section && root.section.hasPeppolStatus ? qsTr("Revérifier") : qsTr("Réessayer")
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                icon: ZvIcons.solid(0xF021)
                onClicked: root.section.recheckPeppol()
            }
        }
    }
}
