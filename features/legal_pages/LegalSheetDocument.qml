import QtQuick
import Orvantis.Ui

// One legal text inside the acceptance sheet, selectable, its links inactive.
TextEdit {
    id: document

    property string html
    property string plainText

    readOnly: true
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    text: plainText
    color: ZvTheme.textSecondary
    font.pixelSize: 14
}
