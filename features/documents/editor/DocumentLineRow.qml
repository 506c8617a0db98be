import QtQuick
import Orvantis.App
import Orvantis.Ui
import Orvantis.Documents

// One line of the lines card, by kind: a product as a row (a card on narrow windows) with its
// advanced drawer, a section title, a free-text paragraph or a page break. Every edit goes into the
// line draft and ends with the controller's touch; structural changes are controller operations.
// Ctrl+Enter (Cmd+Enter) anywhere in the row raises saveRequested().
FocusScope {
    id: root

    property DocumentFormController controller: null
    property LineDraft line: null
    property int index: 0
    property bool narrow: false
    property bool compact: false
    property bool advanced: false
    property var pageContext: AppServices.pageContext
    // The item the drag handle reports its positions in (the card's list).
    property Item dragSpace: null
    readonly property bool isProduct: line !== null && line.kind === LineDraft.Product

    signal dragStarted(real y)
    signal dragMoved(real y)
    signal dragEnded(real y)
    // A line was inserted that should take the focus once its row exists.
    signal focusRequested(int uid)
    // Ctrl+Enter (Cmd+Enter) was pressed in the row.
    signal saveRequested()

    objectName: "lineRow"
    implicitHeight: body.height + 20
    activeFocusOnTab: false

    // The line's issue for a key while the last validation or save reported problems.
    function issue(key) {
        if (!root.controller || !root.line)
            return "";
        const shown = root.controller.showIssues || Object.keys(root.controller.fieldErrors).length > 0;
        void root.controller.issues;
        return shown ? root.controller.issueFor(key, root.line.uid) : "";
    }
    // The keyboard focus into the line's first field (its title, or its text).
    function focusTitle() {
        const item = loader.item;
        if (!item)
            return;
        if (item.picker)
            item.picker.focusField();
        else if (item.field)
            item.field.editor.forceActiveFocus();
    }
    // Enter in a product title with nothing to choose: on to the next field, and one more when another
    // product line follows; else a new product line right after this one.
    function enterAdds() {
        const title = loader.item.picker.field.editor;
        const next = title.nextItemInFocusChain(true);
        const lines = root.controller.lines;
        let productAfter = false;
        for (let i = root.index + 1; i < lines.count; ++i) {
            if (lines.lineAt(i).kind === LineDraft.Product) {
                productAfter = true;
                break;
            }
        }
        if (productAfter) {
            if (next)
                next.forceActiveFocus(Qt.TabFocusReason);
            const further = next ? next.nextItemInFocusChain(true) : null;
            if (further)
                further.forceActiveFocus(Qt.TabFocusReason);
            return;
        }
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
        const added = root.controller.addLine(LineDraft.Product, root.index + 1);
        if (added)
            root.focusRequested(added.uid);
    }

    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: root.activeFocus
        onActivated: root.saveRequested()
    }

    Column {
        id: body
        y: 10
        width: parent.width

        Loader {
            id: loader
            width: parent.width
            sourceComponent: !root.line ? null : root.line.kind === LineDraft.Section ? sectionRow
                : root.line.kind === LineDraft.Text ? textRow
                : root.line.kind === LineDraft.PageBreak ? pageBreakRow
                : root.narrow ? productCard : productRow
        }
        DocumentLineRowDrawer {
            width: parent.width
            controller: root.controller
            line: root.isProduct ? root.line : null
            issue: root.issue
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: ZvTheme.divider
    }

    Connections {
        target: loader.item ? loader.item.handle : null
        function onDragStarted(y) { root.dragStarted(y); }
        function onDragMoved(y) { root.dragMoved(y); }
        function onDragEnded(y) { root.dragEnded(y); }
    }

    Component {
        id: productRow
        DocumentLineRowProduct {
            controller: root.controller
            line: root.line
            index: root.index
            compact: root.compact
            advanced: root.advanced
            pageContext: root.pageContext
            issue: root.issue
            dragSpace: root.dragSpace
            onEnterAdds: root.enterAdds()
        }
    }
    Component {
        id: productCard
        DocumentLineRowCard {
            controller: root.controller
            line: root.line
            index: root.index
            advanced: root.advanced
            pageContext: root.pageContext
            issue: root.issue
            dragSpace: root.dragSpace
        }
    }
    Component {
        id: sectionRow
        DocumentLineRowSection {
            controller: root.controller
            line: root.line
            index: root.index
            dragSpace: root.dragSpace
            onEnterPressed: {
                const added = root.controller.addLine(LineDraft.Product, root.index + 1);
                if (added)
                    root.focusRequested(added.uid);
            }
        }
    }
    Component {
        id: textRow
        DocumentLineRowText {
            controller: root.controller
            line: root.line
            index: root.index
            dragSpace: root.dragSpace
        }
    }
    Component {
        id: pageBreakRow
        DocumentLineRowPageBreak {
            controller: root.controller
            line: root.line
            dragSpace: root.dragSpace
        }
    }
}
