import QtQuick
import Orvantis.Ui

// A numeric cell of a product line: a dense right-aligned field with the decimal keyboard that keeps
// exactly what is typed; Enter moves the focus on like Tab.
ZvTextField {
    id: field

    dense: true
    tabStop: true
    alignment: Text.AlignRight
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    onSubmitted: {
        const next = field.editor.nextItemInFocusChain(true);
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason);
    }
}
