import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A section title line: the handle, the "Titre" badge, its title field (Enter inserts a product line
// right after the section), the web-only notice and the actions.
Item {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property int index: 0
    property Item dragSpace: null
    readonly property alias handle: handle
    readonly property alias field: field

    signal enterPressed

    objectName: "lineSectionRow"
    implicitHeight: Math.max(field.height, 36)

    Row {
        id: lead
        spacing: 6
        DocumentLineRowHandle {
            id: handle
            space: root.dragSpace
        }
        DocumentFormNoticeKindBadge {
            anchors.verticalCenter: parent.verticalCenter
            label: qsTr("Titre")
            textColor: ZvTheme.isDark ? "#FFA5B4FC" : "#FF4F46E5"
            backgroundColor: ZvTheme.isDark ? "#334F46E5" : "#FFEEF2FF"
            icon: ZvIcons.solid(0xF1DC)
        }
    }
    ZvTextField {
        id: field
        objectName: "lineSectionTitleField"
        x: lead.width + 8
        width: tail.x - x - 8
        dense: true
        tabStop: true
        placeholder: qsTr("Titre de section (ex. Main d'œuvre, Fournitures...)")
        text: root.line ? root.line.title : ""
        onChanged: value => { root.line.title = value; root.controller.touch(); }
        onSubmitted: root.enterPressed()
    }
    Row {
        id: tail
        x: root.width - width
        spacing: 8
        DocumentFormNoticeApi { anchors.verticalCenter: parent.verticalCenter }
        DocumentLineRowActions {
            controller: root.controller
            line: root.line
            index: root.index
            drawerButton: false
        }
    }
}
