import QtQuick
import Orvantis.Ui

// The line under a form field: the error in red when there is one (an empty error is none), else
// the help text in the muted colour, 5 below the field; hidden when neither is given. French texts,
// translated when drawn.
ZvLabel {
    id: line

    property string errorText
    property string helperText
    readonly property bool hasError: errorText.length > 0

    visible: hasError || helperText.length > 0
    topPadding: 5
    text: hasError ? qsTr(errorText) : (helperText.length > 0 ? qsTr(helperText) : "")
    textStyle: hasError ? ZvText.xs("#FFDC2626") : ZvText.helper(ZvTheme.textMuted)
    wrapMode: Text.Wrap
}
