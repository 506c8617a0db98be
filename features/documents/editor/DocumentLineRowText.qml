import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A free-text line: the handle, the "Texte" badge with its caption and the web-only notice, the
// paragraph's rich text editor (2 to 10 lines) and the actions.
Item {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property int index: 0
    property Item dragSpace: null
    readonly property alias handle: handle
    readonly property alias field: field

    objectName: "lineTextRow"
    implicitHeight: Math.max(column.height, 36)

    DocumentLineRowHandle {
        id: handle
        space: root.dragSpace
    }
    Column {
        id: column
        x: handle.width + 6
        width: actions.x - x - 8
        spacing: 6
        Row {
            width: parent.width
            spacing: 8
            DocumentFormNoticeKindBadge {
                id: badge
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Texte")
                textColor: ZvTheme.isDark ? "#FFC4B5FD" : "#FF7C3AED"
                backgroundColor: ZvTheme.isDark ? "#337C3AED" : "#FFF5F3FF"
                icon: ZvIcons.solid(0xF1DD)
            }
            ZvLabel {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - badge.width - notice.width - 16)
                elide: Text.ElideRight
                text: qsTr("Paragraphe libre imprimé entre les lignes")
                textStyle: ZvText.xs11(ZvTheme.textMuted)
            }
            DocumentFormNoticeApi {
                id: notice
                anchors.verticalCenter: parent.verticalCenter
            }
        }
        ZvRichTextEditor {
            id: field
            objectName: "lineTextField"
            width: parent.width
            controller: root.line ? root.line.textEditor : null
            placeholder: qsTr("Saisissez votre texte ici...")
            minLines: 2
            maxLines: 10
            onChanged: html => { root.line.textHtml = html; root.controller.touch(); }
        }
    }
    DocumentLineRowActions {
        id: actions
        x: root.width - width
        controller: root.controller
        line: root.line
        index: root.index
        drawerButton: false
    }
}
