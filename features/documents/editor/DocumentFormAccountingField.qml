import QtQuick
import Orvantis.Ui
import Orvantis.Documents

// A line's accounting code (PCMN): digits only, at most eight; the help names the common account or
// the typed code; the suggestions menu offers the codes of earlier saves and the common accounts.
ZvTextField {
    id: root

    property LineDraft line: null
    property DocumentFormController controller: null

    function _set(code) {
        root.line.accountingCode = code;
        root._show(code);
        root.controller.touch();
    }

    objectName: "accountingCodeField"
    label: qsTr("Code comptable (PCMN)")
    labelTrailing: Component { DocumentFormNoticeApi {} }
    placeholder: "700000"
    prefixIcon: "fa-solid fa-book"
    inputMethodHints: Qt.ImhDigitsOnly
    tabStop: true
    maxLength: 8
    text: line ? line.accountingCode : ""
    helperText: DocumentFormLinesView.accountingHelp(text)
    onChanged: value => {
        const kept = DocumentFormLinesView.accountingInput(value);
        if (kept !== value) {
            const cursor = root.editor.cursorPosition - (value.length - kept.length);
            root._show(kept);
            root.editor.cursorPosition = Math.max(0, Math.min(cursor, kept.length));
        }
        root.line.accountingCode = kept;
        root.controller.touch();
    }
    suffix: Component {
        ZvDropdownMenu {
            id: menu
            menuWidth: 300
            alignRight: true
            entries: suggestions.entries
            ZvIconButton {
                objectName: "accountingSuggestionsButton"
                size: 24
                iconSize: 16
                icon: "expand_more"
                tooltip: qsTr("Suggestions")
                onClicked: {
                    suggestions.rebuild();
                    menu.open();
                }
            }
        }
    }

    // The menu's entries, built from the controller's recent codes each time the menu opens.
    QtObject {
        id: suggestions
        property list<ZvMenuEntry> entries
        function rebuild() {
            for (let i = 0; i < entries.length; ++i)
                entries[i].destroy();
            const list = [];
            const rows = DocumentFormLinesView.accountingSuggestions(root.controller ? root.controller.recentAccountingCodes : []);
            for (const row of rows) {
                if (row.section) {
                    list.push(sectionComponent.createObject(suggestions, { label: row.label }));
                } else {
                    const item = itemComponent.createObject(suggestions, { label: row.code, description: row.name, icon: row.recent ? "history" : "fa-solid fa-book" });
                    const code = row.code;
                    item.triggered.connect(() => root._set(code));
                    list.push(item);
                }
            }
            entries = list;
        }
    }
    Component { id: sectionComponent; ZvMenuSection {} }
    Component { id: itemComponent; ZvMenuItem {} }
}
