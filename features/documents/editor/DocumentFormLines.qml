import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// The editor's lines card: the mode switch and the "Ajouter" menu, the lines issue, the column
// header (wide), the line rows (reordered by their drag handles), the buttons that add lines with
// the keyboard hints, the global discount bar (advanced mode) and, on narrow widths, the inline
// totals. It keeps nothing of its own: every action is a controller operation, and Ctrl+Enter in a
// row raises saveRequested() for the page.
ZvCard {
    id: root

    property DocumentFormController controller: null
    property var pageContext: AppServices.pageContext

    // Ctrl+Enter (Cmd+Enter) in a row: the page saves.
    signal saveRequested()

    readonly property string widthClass: DocumentFormLinesView.widthClass(width)
    readonly property bool narrow: widthClass === "narrow"
    readonly property bool compact: widthClass === "compact"
    readonly property bool advanced: controller !== null && controller.advancedMode
    readonly property string linesIssue: controller && controller.showIssues ? (void controller.issues, controller.issueFor("lines")) : ""

    // The uid of a line that takes the focus once its row exists.
    property int focusUid: -1
    // The row being dragged, where the pointer took it and where it is.
    property int dragIndex: -1
    property real dragStartY: 0
    property real dragY: 0

    function addWithFocus(kind) {
        const line = controller.addLine(kind);
        if (line)
            requestFocus(line.uid);
    }
    function requestFocus(uid) {
        focusUid = uid;
        focusTimer.restart();
    }
    objectName: "documentFormLines"
    title: qsTr("Lignes du document")
    icon: "fa-solid fa-list"
    padding: 0
    // The mode switch and the add menu: in the header, or under it on narrow widths.
    trailing: narrow ? null : headerTools
    Component {
        id: headerTools
        Row {
            spacing: 10
            DocumentFormLinesModeSwitch {
                anchors.verticalCenter: parent.verticalCenter
                advanced: root.advanced
                onChanged: on => root.controller.setAdvancedMode(on)
            }
            DocumentFormLinesAddMenu {
                anchors.verticalCenter: parent.verticalCenter
                controller: root.controller
            }
        }
    }

    // After the next frame the new row exists (brought into view first); its title takes the focus.
    Timer {
        id: focusTimer
        interval: 0
        onTriggered: {
            const line = root.controller ? root.controller.lines.lineByUid(root.focusUid) : null;
            const at = line ? root.controller.lines.indexOf(line) : -1;
            if (at >= 0) {
                rows.positionViewAtIndex(at);
                const item = rows.itemAt(at);
                if (item)
                    item.row.focusTitle();
            }
            root.focusUid = -1;
        }
    }

    Column {
        id: content
        width: parent.width

        Item {
            visible: root.narrow
            width: parent.width
            height: visible ? narrowTools.height + 16 : 0
            Loader {
                id: narrowTools
                anchors.right: parent.right
                anchors.rightMargin: 16
                y: 8
                sourceComponent: root.narrow ? headerTools : null
            }
        }

        Rectangle {
            objectName: "linesIssue"
            visible: root.linesIssue.length > 0
            width: parent.width
            height: visible ? issueRow.height + 16 : 0
            color: ZvTheme.isDark ? "#26EF4444" : "#FFFEF2F2"
            Row {
                id: issueRow
                x: 16
                y: 8
                spacing: 8
                ZvIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "fa-solid fa-circle-exclamation"
                    size: 14
                    color: "#FFDC2626"
                }
                ZvLabel {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.linesIssue
                    textStyle: ZvText.s13("#FFDC2626", 600)
                }
            }
        }

        DocumentFormLinesHeader {
            visible: root.widthClass === "wide"
            width: parent.width
            advanced: root.advanced
        }

        Item {
            id: list
            objectName: "linesList"
            x: 12
            width: parent.width - 24
            height: rows.height

            // Only the rows in view (and a margin) exist: a document of a thousand lines builds a screenful.
            ZvLazyColumn {
                id: rows
                objectName: "linesRows"
                width: parent.width
                model: root.controller ? root.controller.lines : null
                estimatedRowHeight: 64
                delegate: DocumentFormLinesAnimatedRow {
                    id: entry
                    required property LineDraft line
                    required property int index
                    readonly property alias row: lineRow
                    readonly property bool dragged: root.dragIndex === index
                    width: rows.width
                    z: dragged ? 10 : 0
                    raised: dragged
                    shiftY: dragged ? root.dragY - root.dragStartY : 0

                    DocumentLineRow {
                        id: lineRow
                        width: entry.width
                        controller: root.controller
                        line: entry.line
                        index: entry.index
                        narrow: root.narrow
                        compact: root.compact
                        advanced: root.advanced
                        pageContext: root.pageContext
                        onSaveRequested: root.saveRequested()
                        dragSpace: rows
                        onFocusRequested: uid => root.requestFocus(uid)
                        onDragStarted: y => {
                            root.dragIndex = entry.index;
                            root.dragStartY = y;
                            root.dragY = y;
                        }
                        onDragMoved: y => root.dragY = y
                        onDragEnded: y => {
                            const from = root.dragIndex;
                            root.dragIndex = -1;
                            if (from >= 0 && !isNaN(y))
                                root.controller.moveLine(from, rows.dropIndex(y));
                        }
                    }
                }
            }
            // Where the dragged row would land.
            Rectangle {
                objectName: "linesDropMarker"
                visible: root.dragIndex >= 0
                width: parent.width
                height: 2
                color: ZvTheme.accent
                y: (void rows.height, rows.rowY(rows.dropIndex(root.dragY))) - 1
            }
        }

        // The buttons that add lines, then the keyboard hints.
        Flow {
            id: actionBar
            objectName: "linesActionBar"
            x: 16
            width: parent.width - 32
            topPadding: 12
            bottomPadding: 12
            spacing: 8

            ZvDemoTarget {
                targetId: "documents.form.addLine"
                ZvButton {
                    objectName: "linesAddProduct"
                    label: qsTr("Ajouter une ligne")
                    icon: ZvIcons.solid(0xF067)
                    variant: ZvButtonVariant.Secondary
                    size: ZvButtonSize.Sm
                    onClicked: root.addWithFocus(LineDraft.Product)
                }
            }
            ZvButton {
                objectName: "linesAddSection"
                visible: root.advanced
                label: qsTr("Titre de section")
                icon: ZvIcons.solid(0xF1DC)
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onClicked: root.addWithFocus(LineDraft.Section)
            }
            ZvButton {
                objectName: "linesAddText"
                visible: root.advanced
                label: qsTr("Texte libre")
                icon: ZvIcons.solid(0xF1DD)
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onClicked: root.controller.addLine(LineDraft.Text)
            }
            ZvButton {
                objectName: "linesAddPageBreak"
                visible: root.advanced
                label: qsTr("Saut de page")
                icon: "fa-solid fa-scissors"
                variant: ZvButtonVariant.Ghost
                size: ZvButtonSize.Sm
                onClicked: root.controller.addLine(LineDraft.PageBreak)
            }
            Row {
                objectName: "linesKeyboardHints"
                visible: !root.narrow
                height: 32
                spacing: 12
                leftPadding: 8
                component Hint: Row {
                    property string key
                    property string caption
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    spacing: 5
                    ZvKbd { anchors.verticalCenter: parent.verticalCenter; text: parent.key }
                    ZvLabel { anchors.verticalCenter: parent.verticalCenter; text: parent.caption; textStyle: ZvText.xs11(ZvTheme.textMuted) }
                }
                Hint { key: qsTr("Tab"); caption: qsTr("cellule suivante") }
                Hint { key: "↵"; caption: qsTr("nouvelle ligne") }
                Hint { key: "⌘↵"; caption: qsTr("enregistrer") }
            }
        }

        DocumentFormDiscountBar {
            visible: root.advanced
            x: 16
            width: parent.width - 32
            controller: root.controller
        }
        Item { visible: root.advanced; width: 1; height: 14 }

        // The totals under the lines on narrow widths.
        Item {
            objectName: "linesInlineTotals"
            visible: root.narrow
            width: parent.width
            height: visible ? totalsRow.height + 24 : 0
            DocumentFormSummaryInline {
                id: totalsRow
                x: 16
                width: parent.width - 32
                y: 12
                totals: root.controller ? root.controller.totals : null
            }
        }
    }
}
