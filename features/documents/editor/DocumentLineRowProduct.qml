import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// A product line as a row: the handle, the title column (product picker and badges), the numeric
// cells and the actions. Wide: one level under the column header; compact: the cells on a second
// level, indented by the handle, with their labels.
Item {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property int index: 0
    property bool compact: false
    property bool advanced: false
    property var pageContext: AppServices.pageContext
    property var issue: null
    property Item dragSpace: null
    readonly property alias handle: handle
    readonly property alias picker: picker

    signal enterAdds

    objectName: "lineProductRow"
    implicitHeight: compact ? secondLevel.y + secondLevel.height : Math.max(titleColumn.height, cellsWide.height, 36)

    DocumentLineRowHandle {
        id: handle
        space: root.dragSpace
    }
    Column {
        id: titleColumn
        x: handle.width
        width: root.compact ? actionsBox.x - x - 8 : cellsWide.x - x - 8
        spacing: 4
        DocumentProductPicker {
            id: picker
            objectName: "lineTitlePicker"
            width: parent.width
            compact: true
            text: root.line ? root.line.title : ""
            products: root.controller ? root.controller.products : []
            pageContext: root.pageContext
            linked: root.line !== null && root.line.hasProduct
            errorText: root.issue ? root.issue("title") : ""
            onEdited: value => { root.line.title = value; root.controller.touch(); }
            onPicked: product => root.controller.pickProduct(root.line, product)
            onFreeText: text => root.controller.pickProduct(root.line, null, text)
            onSubmitted: root.enterAdds()
        }
        DocumentLineRowBadges {
            width: parent.width
            line: root.line
        }
    }
    // The cells are made once, on the level the width gives them.
    Loader {
        id: cellsWide
        active: !root.compact
        visible: active
        x: actionsBox.x - width - 8
        sourceComponent: DocumentLineRowCells {
            controller: root.controller
            line: root.line
            advanced: root.advanced
            issue: root.issue
        }
    }
    Item {
        id: actionsBox
        x: root.width - width
        width: 72
        height: 36
        DocumentLineRowActions {
            id: actions
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: 4
            controller: root.controller
            line: root.line
            index: root.index
        }
    }
    Item {
        id: secondLevel
        visible: root.compact
        x: handle.width
        y: titleColumn.height + 8
        width: root.width - x
        height: visible ? cellsCompact.height : 0
        Loader {
            id: cellsCompact
            width: parent.width
            active: root.compact
            sourceComponent: DocumentLineRowCells {
                labelled: true
                controller: root.controller
                line: root.line
                advanced: root.advanced
                issue: root.issue
            }
        }
    }
}
